#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace rt {

// Builds little-endian records and bit fields (most significant bit first). Byte writes first pad
// a partly written byte with zero bits.
class ByteWriter {
public:
    void u8(std::uint8_t v);
    void u16(std::uint16_t v);
    void s16(std::int16_t v) { u16(static_cast<std::uint16_t>(v)); }
    void u32(std::uint32_t v);
    void u64(std::uint64_t v);
    // Writes the text and a terminating zero; throws std::invalid_argument when the text holds one.
    void string(const std::string& s);
    void bytes(std::span<const std::uint8_t> data);

    void ub(int bits, std::uint32_t v);
    void sb(int bits, std::int32_t v);
    void alignToByte() { bitsUsed_ = 0; }

    // The fewest bits that hold v as a signed bit field.
    static int signedBits(std::int64_t v);

    std::size_t size() const { return data_.size(); }
    const std::vector<std::uint8_t>& data() const { return data_; }
    std::vector<std::uint8_t> take() { return std::move(data_); }

private:
    std::vector<std::uint8_t> data_;
    int bitsUsed_ = 0;  // bits already written into data_.back()
};

}  // namespace rt
