/*
 * Compares the bytes the writer produces for the sample movie with values spelled out by hand. A
 * mistake made alike in writer and reader would pass a round trip but shows here. The body is
 * inflated first, and where a record's place is needed it comes from the reader's listTags().
 */
#include <gtest/gtest.h>

#include "MovieFixture.h"
#include "movie/MovieReader.h"
#include "movie/MovieWriter.h"
#include "movie/Zlib.h"

namespace {

TEST(MovieLayout, HeaderBytesAreThoseOfTheFormat) {
    std::vector<std::uint8_t> file = rt::MovieWriter::write(moviefixture::sampleMovie());
    ASSERT_GT(file.size(), 8u);
    EXPECT_EQ(std::string(file.begin(), file.begin() + 3), "CWS");
    EXPECT_EQ(file[3], 14);
    // The stored length covers the uncompressed file with its 8 header bytes, hence the length - 8
    // below. The top byte is widened to unsigned before the shift because a value of 128 or more
    // would not fit a signed int.
    std::uint32_t length = file[4] | file[5] << 8 | file[6] << 16 | std::uint32_t(file[7]) << 24;

    std::vector<std::uint8_t> body(length - 8);
    rt::Zlib::inflateExact(std::span(file).subspan(8), body.data(), body.size(), "body");
    // RECT with 16-bit fields: 0, 21600, 0, 12800; then rate 24.0 and one frame.
    const std::vector<std::uint8_t> expected = {0x80, 0x00, 0x02, 0xA3, 0x00, 0x00, 0x01, 0x90, 0x00,
                                                0x00, 0x18, 0x01, 0x00};
    // The rectangle takes 5 + 4 * 16 = 69 bits, padded to 9 bytes; 2 bytes each for rate and frame
    // count make 13.
    EXPECT_EQ(std::vector<std::uint8_t>(body.begin(), body.begin() + 13), expected);
}

TEST(MovieLayout, TagsComeInTheOrderOfAPublishedMovie) {
    std::vector<std::uint8_t> file = rt::MovieWriter::write(moviefixture::sampleMovie());
    std::vector<std::uint16_t> codes;
    for (const auto& t : rt::MovieReader::listTags(file)) codes.push_back(t.code);
    // FileAttributes, Metadata, ScriptLimits, SetBackgroundColor, ProductInfo, FrameLabel,
    // the sound, a bitmap, the font's three records, a bitmap, ExportAssets, SymbolClass,
    // ShowFrame, End.
    const std::vector<std::uint16_t> expected = {69, 77, 65, 9, 41, 43, 14, 36, 75, 73, 88, 36, 56, 76, 1, 0};
    EXPECT_EQ(codes, expected);
}

TEST(MovieLayout, FixedRecordValues) {
    std::vector<std::uint8_t> file = rt::MovieWriter::write(moviefixture::sampleMovie());
    std::uint32_t length = file[4] | file[5] << 8 | file[6] << 16 | std::uint32_t(file[7]) << 24;
    // Eight filler bytes take the header's place, so offsets from listTags() index this buffer
    // directly.
    std::vector<std::uint8_t> inflated(8, 0);
    inflated.resize(length);
    rt::Zlib::inflateExact(std::span(file).subspan(8), inflated.data() + 8, length - 8, "body");
    // A tag's offset points at its own header, which has 2 bytes in the short form and 6 in the
    // long one. The caller has to pass the size that fits, or the copied range is shifted.
    auto bodyOf = [&](std::size_t index, std::size_t headerBytes) {
        const auto t = rt::MovieReader::listTags(file)[index];
        auto start = inflated.begin() + std::ptrdiff_t(t.offset + headerBytes);
        return std::vector<std::uint8_t>(start, start + std::ptrdiff_t(t.length));
    };
    EXPECT_EQ(bodyOf(0, 2), (std::vector<std::uint8_t>{0x19, 0, 0, 0}));
    // 0x03E8 is the recursion depth of 1000, followed by the timeout of 60 seconds.
    EXPECT_EQ(bodyOf(2, 2), (std::vector<std::uint8_t>{0xE8, 0x03, 60, 0}));
    EXPECT_EQ(bodyOf(3, 2), (std::vector<std::uint8_t>{0xFF, 0xFF, 0xFF}));
    // The MP3 sound is 44,100 Hz 16-bit stereo, 1152 samples, seek 0.
    std::vector<std::uint8_t> sound = bodyOf(6, 2);
    // The record opens with id 1, and the sample count 0x0480 is 1152, low byte first.
    EXPECT_EQ(std::vector<std::uint8_t>(sound.begin(), sound.begin() + 9),
              (std::vector<std::uint8_t>{1, 0, 0x2F, 0x80, 0x04, 0, 0, 0, 0}));
    // A bitmap record is in the long form even when short, format 5.
    const auto bitmap = rt::MovieReader::listTags(file)[7];
    // The upper 10 bits hold the code and the lower 6 the length, where 0x3F announces a 32-bit
    // length. With 6 header bytes and 2 for the id, the format byte is at 8.
    EXPECT_EQ(inflated[bitmap.offset] | inflated[bitmap.offset + 1] << 8, 36 << 6 | 0x3F);
    EXPECT_EQ(inflated[bitmap.offset + 8], 5);
    // The font: flags 0x84, Latin, family "FEED".
    std::vector<std::uint8_t> font = bodyOf(8, 6);
    // The first two bytes are the font's id and are left out.
    EXPECT_EQ(std::vector<std::uint8_t>(font.begin() + 2, font.begin() + 9),
              (std::vector<std::uint8_t>{0x84, 1, 4, 'F', 'E', 'E', 'D'}));
}

}  // namespace
