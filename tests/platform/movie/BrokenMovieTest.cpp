/*
 * Feeds damaged movies to the reader and checks that each is answered by a MovieError whose text
 * names the problem. The table holds functions that build the bytes, many of them by putting one
 * faulty record into an otherwise valid file from the fixture helpers, and a single parameterised
 * test runs them. The other tests cover what the reader tolerates and reading by path, where a
 * failure comes back as a null movie and an error text instead of an exception.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "MovieFixture.h"
#include "movie/ByteWriter.h"
#include "movie/MovieError.h"
#include "movie/MovieReader.h"
#include "movie/MovieWriter.h"
#include "movie/Zlib.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using moviefixture::file;
using moviefixture::minimalTags;
using moviefixture::tag;

Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// A zlib stream of `size` zero bytes, made in chunks so the test never holds them all.
Bytes zeroBomb(std::size_t size) {
    z_stream z{};
    deflateInit(&z, Z_BEST_COMPRESSION);
    Bytes chunk(1 << 20, 0), out;
    Bytes buffer(1 << 16);
    // Each round feeds up to 1 MiB from the same chunk, which deflate only reads. Z_FINISH goes
    // with the last round alone: for 64 MiB that is the 64th.
    for (std::size_t left = size; left > 0 || z.avail_in > 0;) {
        std::size_t n = std::min(left, chunk.size());
        left -= n;
        z.next_in = chunk.data();
        z.avail_in = static_cast<uInt>(n);
        int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        // A completely filled buffer means deflate may have more to give, so it is called again
        // with the same flush value until it leaves room. By then it has also used up the input
        // chunk, which makes it right to set next_in anew.
        do {
            z.next_out = buffer.data();
            z.avail_out = static_cast<uInt>(buffer.size());
            deflate(&z, flush);
            out.insert(out.end(), buffer.begin(), buffer.end() - z.avail_out);
        } while (z.avail_out == 0);
        if (left == 0) break;
    }
    deflateEnd(&z);
    return out;
}

// Size and stream are not compared here, so a case can make them disagree. The long form puts 6
// bytes in front of the record: the length starts at index 2, the id at 6 and the format byte at
// 8, which is where the cases patch it.
Bytes bitmapTag(std::uint16_t id, int width, int height, const Bytes& stream) {
    rt::ByteWriter b;
    b.u16(id);
    b.u8(5);
    b.u16(std::uint16_t(width));
    b.u16(std::uint16_t(height));
    b.bytes(stream);
    return tag(36, b.take(), true);
}

// Four bytes a pixel in the order alpha, red, green, blue: {0xFF, 1, 2, 3} reads back as
// 0xFF010203.
Bytes argbStream(const Bytes& argb) { return rt::Zlib::deflate(argb); }

// A DefineFont3 record with one glyph whose offsets and shape bytes are given as they stand.
Bytes fontTag(std::uint16_t count, std::initializer_list<std::uint16_t> offsets, const Bytes& afterOffsets) {
    rt::ByteWriter b;
    b.u16(1);
    b.u8(0x84);
    b.u8(1);
    // Length of the family name, which is the single letter after it.
    b.u8(1);
    b.u8('F');
    b.u16(count);
    // Offsets count from the start of this table, and the last one points to the code table. One
    // glyph means two 16-bit entries, 4 bytes, so {4, 6} fits kGlyphTail: the shape starts at 4,
    // directly behind the table, and its 2 bytes end at 6. The font cases move one of these
    // numbers at a time.
    for (std::uint16_t o : offsets) b.u16(o);
    b.bytes(afterOffsets);
    return tag(75, b.take(), true);
}

// One glyph: shape {0x10, end record}, code 0x41, layout, no kerning.
const Bytes kGlyphTail = {0x10, 0x00, 0x41, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x00, 0};

Bytes validFile() { return rt::MovieWriter::write(moviefixture::sampleMovie()); }

// Overwrites the header's little-endian length in bytes 4 to 7 and leaves the body alone. The
// cases that add 100 or subtract 10 read only the two low bytes of the old length, which is enough
// as long as the sample movie stays below 65,536 bytes uncompressed.
Bytes withLength(Bytes f, std::uint32_t length) {
    for (int i = 0; i < 4; ++i) f[4 + i] = std::uint8_t(length >> (8 * i));
    return f;
}

// make is called inside the test, so the table itself costs nothing to set up, and the large zero
// streams are compressed only when their own case runs.
struct BrokenCase {
    const char* name;
    std::function<Bytes()> make;
    const char* message;  // part of the one error
};

// Messages are matched as substrings, so a row carries just the part that tells its failure from
// others. Numbers in them follow from the input: the body bomb's length bytes 0, 4, 0, 0 mean
// 1,024, and without the 8-byte header 1,016 are left for the body; a bitmap of 2 x 2 pixels needs
// 16 bytes. Changing a row's input means working out its message again.
const BrokenCase kCases[] = {
    {"empty file", [] { return Bytes{}; }, "needs 3 more bytes"},
    {"truncated header", [] { Bytes f = validFile(); f.resize(5); return f; }, "movie header"},
    {"body cut short", [] { Bytes f = validFile(); f.resize(f.size() / 2); return f; }, "ends early"},
    {"wrong signature", [] { Bytes f = validFile(); f[0] = 'F'; return f; }, "signature is not CWS"},
    {"length below 8", [] { return withLength(validFile(), 7); }, "outside 8.."},
    {"length above 64 MiB", [] { return withLength(validFile(), (64u << 20) + 1); }, "outside 8.."},
    {"length beyond what the body can hold", [] { return withLength(validFile(), 40u << 20); }, "larger than its compressed body"},
    {"length longer than the body", [] { Bytes f = validFile(); return withLength(f, f[4] + (f[5] << 8) + 100); }, "expected"},
    {"length shorter than the body", [] { Bytes f = validFile(); return withLength(f, f[4] + (f[5] << 8) - 10); }, "more than"},
    {"body is not zlib", [] { Bytes f = validFile(); f[8] ^= 0xFF; f[9] ^= 0xFF; return f; }, "corrupt"},
    {"body bomb", [] { return concat({{'C', 'W', 'S', 14, 0, 4, 0, 0}, zeroBomb(256u << 20)}); }, "more than the 1016 bytes"},
    {"stage of no size", [] { Bytes b = {0x00, 0x00, 0x18, 0x01, 0x00, 0x00, 0x00}; return concat({{'C', 'W', 'S', 14, 15, 0, 0, 0}, rt::Zlib::deflate(b)}); }, "stage rectangle"},
    {"tag running past the end", [] {
         Bytes bmp = bitmapTag(1, 1, 1, argbStream({0xFF, 1, 2, 3}));
         // Byte 2 is the lowest byte of the 32-bit length. No End tag follows, because its 2 bytes
         // would be enough to satisfy the longer claim.
         bmp[2] += 1;  // the long length claims one byte more than the movie holds after it
         return file(concat({tag(43, {'D', 0}), bmp})); }, "runs past the end"},
    {"short tag longer than the body", [] { return file({0x08, 0x0B, 'D', 'o', 'c', 0}); }, "runs past the end"},
    {"long tag longer than the body", [] { return file({0xFF, 0x0A, 0xF0, 0xFF, 0xFF, 0xFF, 'x'}); }, "runs past the end"},
    {"no End tag", [] { return file(tag(43, {'D', 0})); }, "without an End tag"},
    {"string without its zero", [] { return file(concat({tag(43, {'D', 'o', 'c'}), tag(0, {})})); }, "terminating zero"},
    {"no document class", [] { return file(tag(0, {})); }, "names no document class"},
    {"class for an undefined id", [] { return file(minimalTags({}, {{7, "Assets_x"}})); }, "symbol id 7 that no tag defines"},
    {"symbol id defined twice", [] {
         // The record is valid by itself, so the repeated id 1 is the only thing left to refuse.
         Bytes bmp = bitmapTag(1, 1, 1, argbStream({0xFF, 1, 2, 3}));
         return file(minimalTags(concat({bmp, bmp}))); }, "defined twice"},
    {"bitmap red above alpha", [] { return file(minimalTags(bitmapTag(1, 1, 1, argbStream({0x10, 0x11, 0, 0})))); }, "pixel 0 has colour above its alpha"},
    {"bitmap green above alpha in its second pixel", [] {
         // The first pixel is valid. The faulty green value is byte 6 of the stream but belongs to
         // pixel 1, so the message has to count pixels.
         return file(minimalTags(bitmapTag(1, 2, 1, argbStream({0xFF, 1, 2, 3, 0x10, 0, 0x11, 0})))); }, "pixel 1 has colour above its alpha"},
    {"bitmap blue above alpha", [] { return file(minimalTags(bitmapTag(1, 1, 1, argbStream({0x10, 0, 0, 0x11})))); }, "pixel 0 has colour above its alpha"},
    {"bitmap wider than the cap", [] { return file(minimalTags(bitmapTag(1, 9000, 1, argbStream(Bytes(36000, 0))))); }, "out of range"},
    {"bitmap of no size", [] { return file(minimalTags(bitmapTag(1, 0, 5, argbStream({})))); }, "out of range"},
    {"bitmap larger than its data can hold", [] { return file(minimalTags(bitmapTag(1, 4000, 4000, argbStream({0, 0, 0, 0})))); }, "too short"},
    {"bitmap data shorter than its size", [] { return file(minimalTags(bitmapTag(1, 2, 2, argbStream(Bytes(12, 0))))); }, "holds 12 bytes, 16 expected"},
    {"bitmap bomb", [] { return file(minimalTags(bitmapTag(1, 2, 2, zeroBomb(64u << 20)))); }, "more than the 16 bytes"},
    {"bitmap not 32-bit", [] { Bytes t = bitmapTag(1, 1, 1, argbStream({0, 0, 0, 0})); t[8] = 3; return file(minimalTags(t)); }, "bitmap format 3"},
    {"sound sample count beyond its data", [] {
         // The count claims 4,294,967,295 samples while only 2 bytes of sound data follow the seek
         // field.
         return file(minimalTags(tag(14, {1, 0, 0x2E, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0xFF, 0xFB}))); }, "sample count"},
    {"sound not MP3", [] { return file(minimalTags(tag(14, {1, 0, 0x3E, 0, 0, 0, 0, 0, 0}))); }, "sound format 3"},
    {"font glyph offset outside the tag", [] { return file(minimalTags(fontTag(1, {4, 900}, kGlyphTail))); }, "outside the tag"},
    {"font glyph offset inside the offset table", [] { return file(minimalTags(fontTag(1, {2, 6}, kGlyphTail))); }, "outside the tag"},
    {"font code table before its glyph", [] { return file(minimalTags(fontTag(1, {5, 4}, kGlyphTail))); }, "outside the tag"},
    {"font glyph count beyond its offset table", [] { return file(minimalTags(fontTag(60000, {4, 6}, kGlyphTail))); }, "offset table"},
    {"font glyph without its end record", [] { return file(minimalTags(fontTag(1, {4, 5}, {0x10, 0x41, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x00, 0}))); }, "glyph 0"},
    {"font kerning beyond the tag", [] {
         Bytes tail = kGlyphTail;
         // The last two bytes are the kerning count, low byte first, so this claims 255 pairs with
         // nothing behind them.
         tail[tail.size() - 2] = 0xFF;
         return file(minimalTags(fontTag(1, {4, 6}, tail))); }, "code table"},
    {"font name for a bitmap", [] {
         // The name record refers to id 1, which the bitmap before it has already taken.
         return file(minimalTags(concat({bitmapTag(1, 1, 1, argbStream({0xFF, 1, 2, 3})), tag(88, {1, 0, 'n', 0, 0})}))); }, "is not a font"},
};

class BrokenMovie : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenMovie, YieldsOneClearError) {
    Bytes bytes = GetParam().make();
    // Only MovieError is caught. Any other exception, such as std::bad_alloc from a size that was
    // believed too early, reaches the test framework and fails the case, and FAIL() covers a read
    // that throws nothing.
    try {
        rt::MovieReader::read(bytes);
        FAIL() << "read a broken movie without an error";
    } catch (const rt::MovieError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    }
}

// Test names may hold only letters, digits and underscores, so "empty file" becomes "empty_file".
// Two case names that differ only in punctuation would end up the same, and the framework does not
// accept duplicates.
INSTANTIATE_TEST_SUITE_P(Table, BrokenMovie, testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

TEST(MovieReaderTolerance, UnknownTagsAreSkippedAndTrailingBytesIgnored) {
    // The bitmap comes last on purpose: it is found only if the reader steps over exactly 3 and
    // 100 bytes of unknown tag bodies.
    Bytes unknown = concat({tag(1000, {1, 2, 3}), tag(200, Bytes(100, 7)),
                            bitmapTag(3, 1, 1, argbStream({0xFF, 1, 2, 3}))});
    Bytes f = file(minimalTags(unknown, {{3, "Assets_dot"}}));
    // This byte lies behind the compressed body and is not counted in the header's length.
    f.push_back(0x42);
    std::shared_ptr<rt::Movie> movie = rt::MovieReader::read(f);
    EXPECT_EQ(movie->documentClass, "Doc");
    ASSERT_NE(movie->find("Assets_dot"), nullptr);
    EXPECT_EQ(movie->find("Assets_dot")->bitmap->getPixel32(0, 0), 0xFF010203u);
}

// A private folder below the temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "movie-tests-XXXXXX").string();
        // mkdtemp writes the final name over the X characters in place, so the pattern is copied
        // after the call. If it fails, path_ stays empty, which valid() reports and the destructor
        // takes as nothing to remove.
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempFolder() {
        // The overload with an error code reports a failed removal there instead of throwing out
        // of the destructor.
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    bool valid() const { return !path_.empty(); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

bool writeFile(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // A failed open or write leaves its mark on the stream, so this one test after the flush
    // covers all three steps.
    return bool(out.flush());
}

TEST(MovieReaderFile, MissingOrEmptyFileGivesAnErrorNotAMovie) {
    std::string error;
    EXPECT_EQ(rt::MovieReader::readFile("/nonexistent/folder/movie.swf", &error), nullptr);
    EXPECT_NE(error.find("cannot open"), std::string::npos);
    TempFolder dir;
    ASSERT_TRUE(dir.valid());
    ASSERT_TRUE(writeFile(dir.path() + "/empty.swf", {}));
    EXPECT_EQ(rt::MovieReader::readFile(dir.path() + "/empty.swf", &error), nullptr);
    EXPECT_NE(error.find("movie header"), std::string::npos);
}

// Only a regular file is read, also behind a symbolic link. Anything else of the movie's name is
// refused at once with a message naming the file and what it is: a named pipe without a writer
// would block a plain open for ever, a device would be read without end.
TEST(MovieReaderFile, OnlyARegularFileIsRead) {
    TempFolder dir;
    ASSERT_TRUE(dir.valid());
    const std::string folder = dir.path();
    const std::string regular = folder + "/regular.swf";
    ASSERT_TRUE(writeFile(regular, validFile()));
    const std::string fifo = folder + "/fifo.swf";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string socketPath = folder + "/socket.swf";
    int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The struct was zeroed and the copy stops one byte short of the array, so the path is always
    // terminated.
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof(address.sun_path) - 1);
    // bind() is what creates the socket's entry in the folder; nobody has to listen on it for the
    // test.
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    // Returns the path of the new link, so a table row can create its link while the table is
    // being built.
    auto link = [&](const std::string& name, const std::string& target) {
        const std::string path = folder + "/" + name;
        EXPECT_EQ(::symlink(target.c_str(), path.c_str()), 0);
        return path;
    };

    struct Case {
        std::string path;
        const char* what;  // empty: read as a movie
    };
    const Case cases[] = {
        {regular, ""},
        {link("link-to-regular.swf", regular), ""},
        {fifo, "is a named pipe"},
        {link("link-to-fifo.swf", fifo), "is a named pipe"},
        {folder, "is a folder"},
        {link("link-to-zero.swf", "/dev/zero"), "is a character device"},
        {"/dev/null", "is a character device"},
        {socketPath, "is a socket"},
    };
    for (const Case& c : cases) {
        std::string error;
        std::shared_ptr<rt::Movie> read = rt::MovieReader::readFile(c.path, &error);
        if (*c.what == 0) {
            EXPECT_NE(read, nullptr) << c.path << ": " << error;
            continue;
        }
        EXPECT_EQ(read, nullptr) << c.path;
        // Searching backwards from position 0 can match only at the very start. For a link the
        // message must therefore begin with the link's own path, not with its target.
        EXPECT_EQ(error.rfind(c.path, 0), 0u) << "the message names the file: " << error;
        EXPECT_NE(error.find(c.what), std::string::npos) << error;
    }
    ::close(sock);
}

TEST(MovieReaderFile, AFileLargerThanAnyMovieIsRefusedBeforeItIsRead) {
    TempFolder dir;
    ASSERT_TRUE(dir.valid());
    const std::string path = dir.path() + "/huge.swf";
    ASSERT_TRUE(writeFile(path, {}));
    // The file ends up 2 MiB over the limit and holds nothing but zeros, so a reader that looked
    // at the contents first would complain about the header instead.
    std::filesystem::resize_file(path, rt::MovieReader::kMaxFileLength + (2u << 20));  // sparse: no disk used
    std::string error;
    EXPECT_EQ(rt::MovieReader::readFile(path, &error), nullptr);
    EXPECT_NE(error.find("larger than a movie may be"), std::string::npos) << error;
}

}  // namespace
