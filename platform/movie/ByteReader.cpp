/*
 * Reads integers, strings and bit fields through one cursor, pos_, and a count of unread bits in
 * the byte just before it. Byte-wise reads drop those bits first, while ub uses them up before it
 * takes a new byte.
 */
#include "movie/ByteReader.h"

#include <cstring>

#include "movie/MovieError.h"

namespace rt {

ByteReader::ByteReader(std::span<const std::uint8_t> data, std::string what)
    : data_(data), what_(std::move(what)) {}

void ByteReader::fail(std::string_view pattern, std::initializer_list<MovieError::Value> values) const {
    MovieError::raise("{}: {} (at byte {})", {what_, MovieError::format(pattern, values), pos_});
}

void ByteReader::require(std::size_t count) {
    alignToByte();
    // Compared with what is left instead of added to pos_, so a huge count cannot wrap round and
    // pass.
    if (count > remaining())
        fail("needs {} more bytes but only {} are left", {count, remaining()});
}

std::uint8_t ByteReader::u8() {
    require(1);
    return data_[pos_++];
}

std::uint16_t ByteReader::u16() {
    require(2);
    std::uint16_t v = std::uint16_t(data_[pos_] | data_[pos_ + 1] << 8);
    pos_ += 2;
    return v;
}

std::int16_t ByteReader::s16() { return static_cast<std::int16_t>(u16()); }

std::uint32_t ByteReader::u32() {
    require(4);
    std::uint32_t v = 0;
    // Runs from the last byte to the first, so the bytes 78 56 34 12 give 0x12345678.
    for (int i = 3; i >= 0; --i) v = v << 8 | data_[pos_ + i];
    pos_ += 4;
    return v;
}

std::uint64_t ByteReader::u64() {
    std::uint64_t low = u32();
    std::uint64_t high = u32();
    return high << 32 | low;
}

std::string ByteReader::string() {
    alignToByte();
    const std::uint8_t* start = data_.data() + pos_;
    const void* zero = std::memchr(start, 0, remaining());
    if (!zero) fail("string without its terminating zero");
    std::size_t length = static_cast<const std::uint8_t*>(zero) - start;
    std::string s(reinterpret_cast<const char*>(start), length);
    pos_ += length + 1;
    return s;
}

std::span<const std::uint8_t> ByteReader::bytes(std::size_t count) {
    require(count);
    std::span<const std::uint8_t> s = data_.subspan(pos_, count);
    pos_ += count;
    return s;
}

std::span<const std::uint8_t> ByteReader::rest() { return bytes(remaining()); }

ByteReader ByteReader::slice(std::size_t count, std::string what) {
    // This reader moves past the whole slice at once, however much of it the new one reads.
    // Offsets in the new reader's errors count from the start of the slice.
    return ByteReader(bytes(count), std::move(what));
}

std::uint32_t ByteReader::ub(int bits) {
    if (bits < 0 || bits > 32) fail("bit field of {} bits", {bits});
    std::uint64_t v = 0;
    for (int i = 0; i < bits; ++i) {
        if (bitsLeft_ == 0) {
            if (atEnd()) fail("bit field runs past the end");
            // pos_ moves on with a byte's first bit, so aligning only has to forget the leftover
            // bits.
            ++pos_;
            bitsLeft_ = 8;
        }
        --bitsLeft_;
        v = v << 1 | ((data_[pos_ - 1] >> bitsLeft_) & 1u);
    }
    return static_cast<std::uint32_t>(v);
}

std::int32_t ByteReader::sb(int bits) {
    std::uint32_t v = ub(bits);
    if (bits == 0) return 0;
    // Copies the sign into the bits above the field: 101 in 3 bits is 5, becomes 0xFFFFFFFD and so
    // -3. Widths 0 and 32 are kept away from these shifts, which would be undefined for them.
    if (bits < 32 && (v >> (bits - 1) & 1u)) v |= ~0u << bits;
    return static_cast<std::int32_t>(v);
}

}  // namespace rt
