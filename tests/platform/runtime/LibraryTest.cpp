#include <gtest/gtest.h>
#include <lame/lame.h>

#include "runtime/Movie.h"
#include "runtime/Font.h"
#include "runtime/Library.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Sound.h"

namespace rt {
namespace {

// A tenth of a second of mono silence as MP3.
std::vector<std::uint8_t> silentMp3() {
    lame_global_flags* lame = lame_init();
    lame_set_num_channels(lame, 1);
    lame_set_in_samplerate(lame, Sound::kSampleRate);
    lame_set_mode(lame, MONO);
    lame_init_params(lame);
    const std::vector<short> pcm(4410, 0);
    std::vector<std::uint8_t> out(16384);
    int n = lame_encode_buffer(lame, pcm.data(), pcm.data(), int(pcm.size()), out.data(), int(out.size()));
    n += lame_encode_flush(lame, out.data() + n, int(out.size()) - n);
    lame_close(lame);
    out.resize(std::size_t(std::max(n, 0)));
    return out;
}

class LibraryTest : public ::testing::Test {
protected:
    RuntimeContext context_;  // fresh per test; declared first, so it outlives every other member
    void SetUp() override {
        auto movie = std::make_shared<Movie>();
        MovieSymbol picture{MovieSymbol::Kind::Bitmap, 1, "Assets_mute"};
        picture.bitmap = std::make_shared<BitmapData>(24, 12, 0xFF00FF00);
        MovieSymbol noise{MovieSymbol::Kind::Sound, 2, "Assets_click"};
        noise.sound = std::make_shared<SoundAsset>();
        noise.sound->mp3 = {0x00, 0x01, 0x02, 0x03};  // not MP3 data
        MovieSymbol music{MovieSymbol::Kind::Sound, 4, "Assets_music"};
        music.sound = std::make_shared<SoundAsset>();
        music.sound->mp3 = silentMp3();
        MovieSymbol face{MovieSymbol::Kind::Font, 3, "Assets_feedFont"};
        face.font = std::make_shared<FontData>();
        face.font->family = "FEED";
        movie->symbols = {noise, music, picture, face};
        movie_ = movie;
        Library::install(movie_);
    }
    std::shared_ptr<const Movie> movie_;
};

TEST_F(LibraryTest, LooksUpSymbolsByClassNameAndKind) {
    const auto bitmap = Library::bitmap(AssetClass{"Assets_mute"});
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->width(), 24);
    EXPECT_EQ(Library::font("Assets_feedFont"), movie_->symbols[3].font);
    // The right name of the wrong kind finds nothing, as does an unknown name.
    EXPECT_EQ(Library::bitmap("Assets_feedFont"), nullptr);
    EXPECT_EQ(Library::font("Assets_mute"), nullptr);
    EXPECT_EQ(Library::sound("Assets_mute"), nullptr);
    EXPECT_EQ(Library::bitmap("Assets_nothing"), nullptr);
    EXPECT_EQ(movie_->find("Assets_click"), &movie_->symbols[0]);
    EXPECT_EQ(movie_->find("Assets_nothing"), nullptr);
}

TEST_F(LibraryTest, InstallingRegistersTheMoviesFontsByFamily) {
    EXPECT_EQ(Font::find("FEED"), movie_->symbols[3].font);
    EXPECT_EQ(Font::find("Assets_feedFont"), nullptr);
}

TEST_F(LibraryTest, SoundIsDecodedOnceAndShared) {
    const auto first = Library::sound(AssetClass{"Assets_music"});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "Assets_music");
    EXPECT_GT(first->frames(), 0u);
    EXPECT_EQ(Library::sound("Assets_music"), first);
}

TEST_F(LibraryTest, UndecodableSoundIsRefusedWithoutFailing) {
    EXPECT_EQ(Library::sound("Assets_click"), nullptr);
    EXPECT_EQ(Library::sound("Assets_click"), nullptr);
}

TEST_F(LibraryTest, ClearedLibraryFindsNothing) {
    Library::clear();
    EXPECT_EQ(Library::bitmap("Assets_mute"), nullptr);
    EXPECT_EQ(Library::sound("Assets_click"), nullptr);
}

}  // namespace
}  // namespace rt
