/*
 * Packs the test manifest into a movie once, reads the written bytes back, and checks the symbols
 * against the source files, loaded here separately. The first fixture keeps the bytes and the
 * parsed movie in statics that its tests only read. The second fixture writes throwaway manifests
 * and expects std::runtime_error with the line number in its message. The last test calls the MP3
 * header reader directly, with and without a tag in front of the data.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "Manifest.h"
#include "MoviePacker.h"
#include "Mp3Info.h"
#include "fontfile/FontFile.h"
#include "movie/MovieDump.h"
#include "movie/MovieReader.h"
#include "movie/MovieWriter.h"
#include "runtime/Sound.h"

namespace {

namespace fs = std::filesystem;

// Relative asset names are looked up beside the manifest, so the tests open the source files from
// the same folder.
const fs::path kAssets = fs::path(TEST_MANIFEST).parent_path();

class MoviePackerTest : public testing::Test {
protected:
    // Runs once for the suite. movie_ is read from the written bytes and not taken from pack(), so
    // a symbol that the writer or reader damages fails these tests too.
    static void SetUpTestSuite() {
        file_ = rt::MovieWriter::write(packer::MoviePacker::pack({TEST_MANIFEST}, "LauncherTestGame", 320, 200));
        movie_ = rt::MovieReader::read(file_);
    }
    static inline std::vector<std::uint8_t> file_;
    static inline std::shared_ptr<rt::Movie> movie_;
};

TEST_F(MoviePackerTest, SoundsCarryTheirChannelsAndTheSampleCountTheyDecodeTo) {
    for (const char* name : {"Assets_beep", "Assets_chord"}) {
        SCOPED_TRACE(name);
        const rt::MovieSymbol* s = movie_->find(name);
        ASSERT_NE(s, nullptr);
        // Decoding the stored bytes again gives a separate count to compare with; it has to match
        // exactly.
        std::shared_ptr<rt::Sound> decoded = rt::Sound::decodeMp3(s->sound->mp3.data(), s->sound->mp3.size(), name);
        ASSERT_NE(decoded, nullptr);
        EXPECT_EQ(s->sound->sampleCount, decoded->frames());
    }
    // These lookups cannot be null here, because a failed ASSERT in the loop has already ended the
    // test.
    EXPECT_FALSE(movie_->find("Assets_beep")->sound->stereo);
    EXPECT_TRUE(movie_->find("Assets_chord")->sound->stereo);
    // A quarter second is 11,025 samples. The tolerance is one MP3 frame of 1152 samples, so 9,873
    // to 12,177 pass.
    EXPECT_NEAR(movie_->find("Assets_beep")->sound->sampleCount, 0.25 * 44100, 1152);
}

TEST_F(MoviePackerTest, BitmapIsThePictureInPremultipliedPixels) {
    QImage png = QImage(QString::fromStdString((kAssets / "Assets_tile.png").string()))
                     .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const rt::MovieSymbol* s = movie_->find("Assets_tile");
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->bitmap->width(), png.width());
    ASSERT_EQ(s->bitmap->height(), png.height());
    // Premultiplying changes only partly transparent pixels that have colour: 0x80FF0000 becomes
    // 0x80800000, while opaque ones stay the same. Without such pixels the comparison could not
    // tell the two formats apart.
    int translucent = 0;
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x) {
            std::uint32_t p = reinterpret_cast<const std::uint32_t*>(png.constScanLine(y))[x];
            ASSERT_EQ(s->bitmap->scanLine(y)[x], p) << x << "," << y;
            translucent += (p >> 24) > 0 && (p >> 24) < 255;
        }
    EXPECT_GT(translucent, 0) << "the tile should hold half-transparent pixels";
}

TEST_F(MoviePackerTest, FontIsTheFontFileAsLoaded) {
    const rt::MovieSymbol* s = movie_->find("Assets_label");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->font->family, "LABEL");
    // Codes 0x20 to 0x7E, both ends included, make 126 - 32 + 1 = 95 glyphs.
    ASSERT_EQ(s->font->glyphs.size(), 95u);
    EXPECT_EQ(s->font->glyphs.front().code, 0x20);
    EXPECT_EQ(s->font->glyphs.back().code, 0x7E);
    EXPECT_FALSE(s->font->displayName.empty());
    const rt::FontData::Glyph& a = s->font->glyphs[s->font->glyphIndex('A')];
    EXPECT_GT(a.advance, 0);
    EXPECT_FALSE(a.path.empty());
    EXPECT_LT(a.bounds.yMin, 0) << "ascenders have negative y";
}

TEST_F(MoviePackerTest, DumpListsHeaderAndSymbols) {
    std::string dump = rt::MovieDump::describe(file_);
    // A pixel is 20 twips, so 320 x 200 becomes 6400 x 4000. The literals are wrapped in
    // std::string because a braced list in a range-for needs a single element type.
    for (const std::string& line : {std::string("stage 6400 x 4000 twips (320 x 200 px)"), std::string("frame rate 24.0"),
                                    std::string("document class LauncherTestGame"),
                                    "Assets_beep sound mono " + std::to_string(movie_->find("Assets_beep")->sound->sampleCount) + " samples",
                                    std::string("Assets_tile bitmap 24 x 24"), std::string("Assets_label font LABEL 95 glyphs")})
        EXPECT_NE(dump.find(line), std::string::npos) << line << "\n" << dump;
}

class ManifestErrors : public testing::Test {
protected:
    // The process id keeps test processes running side by side apart. Calls within one process
    // share the path, and each overwrites the text before it. The temporary stream closes at the
    // end of its statement, so the file is complete when the path is returned.
    std::string write(const std::string& text) {
        fs::path path = fs::temp_directory_path() / ("manifest-test-" + std::to_string(::getpid()) + ".txt");
        std::ofstream(path) << text;
        paths_.push_back(path);
        return path.string();
    }
    // The same path may be listed several times; fs::remove just returns false once the file is
    // gone.
    ~ManifestErrors() override {
        for (const fs::path& p : paths_) fs::remove(p);
    }
    std::vector<fs::path> paths_;
};

TEST_F(ManifestErrors, BadLinesAreNamedByLine) {
    struct Case {
        const char* text;
        const char* says;
    } cases[] = {
        {"# comment\n\nmovie Assets_x x.mov\n", ":3: unknown kind 'movie'"},
        {"bitmap Assets_x\n", ":1: wrong number of fields"},
        {"sound Assets_x a.mp3 extra\n", ":1: wrong number of fields"},
        {"font Assets_f FEED /f.ttf 0 7E-20\n", ":1: bad code range"},
        {"font Assets_f FEED /f.ttf 0 zz\n", ":1:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            packer::Manifest::read(write(c.text));
            // Reached only if nothing was thrown. ADD_FAILURE records the failure without leaving
            // the loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

TEST_F(ManifestErrors, UnreadableAssetsNameTheirLine) {
    // These lines are well formed, so the error has to come from loading the asset, which is why
    // they go through pack(). The sound case passes a PNG as MP3 data.
    struct Case {
        std::string text;
        const char* says;
    } cases[] = {
        {"bitmap Assets_x /nonexistent.png\n", ":1: cannot read picture"},
        {"sound Assets_x " + (kAssets / "Assets_tile.png").string() + "\n", ":1:"},
        {"font Assets_f F /nonexistent.ttf 0 20-7E\n", ":1:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            packer::MoviePacker::pack({write(c.text)}, "Doc", 100, 100);
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

TEST(Mp3Info, Id3TagsAreLeftOutOfTheFrames) {
    std::ifstream in(kAssets / "Assets_beep.mp3", std::ios::binary);
    std::vector<std::uint8_t> mp3{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(mp3.empty());
    // An ID3v2 header is ten bytes: the letters, two version bytes, flags, and a size in four
    // 7-bit bytes that leaves out the header itself. Size 5 covers the five bytes that follow, so
    // 15 bytes must be skipped.
    std::vector<std::uint8_t> tagged = {'I', 'D', '3', 4, 0, 0, 0, 0, 0, 5, 1, 2, 3, 4, 5};
    tagged.insert(tagged.end(), mp3.begin(), mp3.end());
    packer::Mp3Info plain = packer::Mp3Info::read(mp3, "plain");
    packer::Mp3Info withTag = packer::Mp3Info::read(tagged, "tagged");
    EXPECT_EQ(withTag.frames, plain.frames);
    EXPECT_EQ(withTag.sampleCount, plain.sampleCount);
}

}  // namespace
