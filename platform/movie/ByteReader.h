#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "movie/MovieError.h"

namespace rt {

// A checked cursor over untrusted bytes: every read that would go past the end throws MovieError
// naming `what` and the offset; nothing is ever read outside the span. Little-endian integers,
// zero-terminated strings, and bit fields read most significant bit first. Byte reads first drop
// the unread bits of a partly read byte (bit-packed structures end on a byte boundary).
class ByteReader {
public:
    ByteReader(std::span<const std::uint8_t> data, std::string what);

    std::size_t position() const { return pos_; }
    std::size_t remaining() const { return data_.size() - pos_; }
    bool atEnd() const { return pos_ == data_.size(); }
    const std::string& what() const { return what_; }

    // Throws unless `count` more bytes are there; consumes nothing.
    void require(std::size_t count);

    std::uint8_t u8();
    std::uint16_t u16();
    std::int16_t s16();
    std::uint32_t u32();
    std::uint64_t u64();
    // A zero-terminated UTF-8 string; the terminator must lie inside the span.
    std::string string();
    std::span<const std::uint8_t> bytes(std::size_t count);
    std::span<const std::uint8_t> rest();
    // The next `count` bytes as a reader of their own.
    ByteReader slice(std::size_t count, std::string what);

    std::uint32_t ub(int bits);  // bits 0..32
    std::int32_t sb(int bits);   // bits 0..32, sign-extended
    void alignToByte() { bitsLeft_ = 0; }

    // Throws MovieError: `what`, the message (a MovieError::format pattern and its values) and the offset.
    [[noreturn]] [[gnu::cold]] void fail(std::string_view pattern, std::initializer_list<MovieError::Value> values = {}) const;

private:

    std::span<const std::uint8_t> data_;
    std::string what_;
    std::size_t pos_ = 0;
    int bitsLeft_ = 0;          // unread bits of data_[pos_ - 1]
};

}  // namespace rt
