/*
 * Appends values to a byte vector in the layout ByteReader reads. ub opens a zero byte when none
 * is partly used and sets bits from the top down, so the padding is already there when alignToByte
 * resets the count.
 */
#include "movie/ByteWriter.h"

#include <stdexcept>

namespace rt {

void ByteWriter::u8(std::uint8_t v) {
    alignToByte();
    data_.push_back(v);
}

void ByteWriter::u16(std::uint16_t v) {
    u8(v & 0xFF);
    u8(v >> 8);
}

void ByteWriter::u32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) u8(std::uint8_t(v >> (8 * i)));
}

void ByteWriter::u64(std::uint64_t v) {
    u32(std::uint32_t(v));
    u32(std::uint32_t(v >> 32));
}

void ByteWriter::string(const std::string& s) {
    if (s.find('\0') != std::string::npos) throw std::invalid_argument("text holds a zero byte");
    alignToByte();
    data_.insert(data_.end(), s.begin(), s.end());
    data_.push_back(0);
}

void ByteWriter::bytes(std::span<const std::uint8_t> data) {
    alignToByte();
    data_.insert(data_.end(), data.begin(), data.end());
}

void ByteWriter::ub(int bits, std::uint32_t v) {
    for (int i = bits - 1; i >= 0; --i) {
        if (bitsUsed_ == 0) data_.push_back(0);
        // The eighth bit brings the count back to 0. The shift below then maps a count of 1 to bit
        // 7 and of 0 to bit 0.
        bitsUsed_ = (bitsUsed_ + 1) % 8;
        if (v >> i & 1u) data_.back() |= std::uint8_t(1u << ((8 - bitsUsed_) % 8));
    }
}

void ByteWriter::sb(int bits, std::int32_t v) {
    if (bits < 32 && signedBits(v) > bits) throw std::invalid_argument("value does not fit its bit field");
    ub(bits, static_cast<std::uint32_t>(v));
}

int ByteWriter::signedBits(std::int64_t v) {
    // Widens until v fits: 5 is outside the 3-bit range of -4 to 3, so it takes 4 bits.
    int bits = 1;
    while (v < -(std::int64_t(1) << (bits - 1)) || v >= (std::int64_t(1) << (bits - 1))) ++bits;
    return bits;
}

}  // namespace rt
