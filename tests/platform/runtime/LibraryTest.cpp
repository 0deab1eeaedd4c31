/*
 * Checks how the library serves a movie's bitmaps, fonts and sounds by class name, and how long
 * decoded sounds stay in memory. Before each test the fixture builds a small movie, with real MP3
 * data encoded on the spot, and installs it into a fresh context. The tests then ask `Library` for
 * symbols and compare the results with the fixture's own pointers. Sound lifetimes are watched
 * through weak pointers and the library's held count, so a test must drop its own references
 * before it waits for a sound to go.
 */
#include <gtest/gtest.h>
#include <lame/lame.h>

#include <chrono>
#include <thread>

#include "runtime/AssetLibrary.h"
#include "runtime/Movie.h"
#include "runtime/Font.h"
#include "runtime/Library.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Sound.h"

namespace rt {
namespace {

// Mono silence as MP3.
std::vector<std::uint8_t> silentMp3(double seconds = 0.1) {
    lame_global_flags* lame = lame_init();
    lame_set_num_channels(lame, 1);
    lame_set_in_samplerate(lame, Sound::kSampleRate);
    lame_set_mode(lame, MONO);
    // Must follow the setters and precede encoding: it fixes the settings made so far.
    lame_init_params(lame);
    const std::vector<short> pcm(std::size_t(seconds * Sound::kSampleRate), 0);
    // Room for a poorly compressing input plus the flush: 1000 samples would get 1250 + 16384 =
    // 17634 bytes.
    std::vector<std::uint8_t> out(pcm.size() * 5 / 4 + 16384);
    int n = lame_encode_buffer(lame, pcm.data(), pcm.data(), int(pcm.size()), out.data(), int(out.size()));
    // The encoder holds back its last samples until flushed; they are appended after the n bytes
    // already written.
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
        MovieSymbol picture{.kind = MovieSymbol::Kind::Bitmap, .id = 1, .className = "Assets_mute",
                            .bitmap = {}, .sound = {}, .font = {}};
        picture.bitmap = std::make_shared<BitmapData>(24, 12, 0xFF00FF00);
        MovieSymbol noise{.kind = MovieSymbol::Kind::Sound, .id = 2, .className = "Assets_click",
                          .bitmap = {}, .sound = {}, .font = {}};
        noise.sound = std::make_shared<SoundAsset>();
        noise.sound->mp3 = {0x00, 0x01, 0x02, 0x03};  // not MP3 data
        MovieSymbol music{.kind = MovieSymbol::Kind::Sound, .id = 4, .className = "Assets_music",
                          .bitmap = {}, .sound = {}, .font = {}};
        music.sound = std::make_shared<SoundAsset>();
        music.sound->mp3 = silentMp3();
        MovieSymbol longMusic{.kind = MovieSymbol::Kind::Sound, .id = 5, .className = "Assets_longMusic",
                              .bitmap = {}, .sound = {}, .font = {}};
        longMusic.sound = std::make_shared<SoundAsset>();
        longMusic.sound->mp3 = silentMp3(6);
        longMusic.sound->sampleCount = 6 * Sound::kSampleRate;
        // Shorter, but as large once decoded: two channels.
        MovieSymbol jingle{.kind = MovieSymbol::Kind::Sound, .id = 6, .className = "Assets_jingle",
                           .bitmap = {}, .sound = {}, .font = {}};
        jingle.sound = std::make_shared<SoundAsset>();
        jingle.sound->mp3 = silentMp3(1.5);
        // The MP3 data itself is mono, since `silentMp3` encodes one channel; only this flag says
        // two.
        jingle.sound->stereo = true;
        jingle.sound->sampleCount = std::uint32_t(1.5 * Sound::kSampleRate);
        MovieSymbol face{.kind = MovieSymbol::Kind::Font, .id = 3, .className = "Assets_feedFont",
                         .bitmap = {}, .sound = {}, .font = {}};
        face.font = std::make_shared<FontData>();
        face.font->family = "FEED";
        // Tests index into this order, which is not that of the ids: `symbols[0]` is the noise and
        // `symbols[4]` the font. Append new symbols at the end.
        movie->symbols = {noise, music, longMusic, picture, face, jingle};
        movie_ = movie;
        Library::install(movie_);
    }
    std::shared_ptr<const Movie> movie_;
};

TEST_F(LibraryTest, LooksUpSymbolsByClassNameAndKind) {
    const auto bitmap = Library::bitmap(AssetClass{"Assets_mute"});
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->width(), 24);
    EXPECT_EQ(Library::font("Assets_feedFont"), movie_->symbols[4].font);
    // The right name of the wrong kind finds nothing, as does an unknown name.
    EXPECT_EQ(Library::bitmap("Assets_feedFont"), nullptr);
    EXPECT_EQ(Library::font("Assets_mute"), nullptr);
    EXPECT_EQ(Library::sound("Assets_mute"), nullptr);
    EXPECT_EQ(Library::bitmap("Assets_nothing"), nullptr);
    // The movie's own search takes no kind and returns the address of its element, so even the
    // undecodable sound is found here.
    EXPECT_EQ(movie_->find("Assets_click"), &movie_->symbols[0]);
    EXPECT_EQ(movie_->find("Assets_nothing"), nullptr);
}

TEST_F(LibraryTest, InstallingRegistersTheMoviesFontsByFamily) {
    EXPECT_EQ(Font::find("FEED"), movie_->symbols[4].font);
    EXPECT_EQ(Font::find("Assets_feedFont"), nullptr);
}

TEST_F(LibraryTest, SoundIsDecodedOnceAndShared) {
    const auto first = Library::sound(AssetClass{"Assets_music"});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "Assets_music");
    EXPECT_GT(first->frames(), 0u);
    EXPECT_EQ(Library::sound("Assets_music"), first);
}

// Long by its length (music) or by its size once decoded (a jingle in stereo).
TEST_F(LibraryTest, LongSoundsAreFreedOnceNothingPlaysThemAndShortOnesAreKept) {
    // Polls for at most 500 x 10 ms, about 5 seconds, and returns as soon as the sound is gone.
    // Taking a weak pointer keeps the wait itself from holding the sound alive.
    const auto waitUntilFreed = [](const std::weak_ptr<const Sound>& left) {
        for (int i = 0; i < 500 && !left.expired(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return left.expired();
    };
    for (const char* name : {"Assets_longMusic", "Assets_jingle"}) {
        SCOPED_TRACE(name);
        auto music = Library::sound(name);
        ASSERT_NE(music, nullptr);
        const std::size_t frames = music->frames();
        // 1.5 seconds is the jingle's whole length and a lower bound for the 6 second music, so
        // one check serves both passes.
        EXPECT_GE(frames, std::size_t(1.5 * Sound::kSampleRate));
        EXPECT_EQ(Library::sound(name), music) << "shared while it plays";
        auto effect = Library::sound("Assets_music");
        const std::weak_ptr<const Sound> musicLeft = music, effectLeft = effect;
        // Read while `effect` is still held; it is the exact total expected once the long sound
        // has gone.
        const std::size_t effectBytes = effect->bytes();
        const AssetLibrary::HeldSounds whilePlaying = RuntimeContext::current().library().heldSounds();
        EXPECT_EQ(whilePlaying.count, 2);
        EXPECT_GT(whilePlaying.bytes, effectBytes);
        music.reset();
        effect.reset();
        // The long one is decoded on a thread of its own, which lets go of it as it ends.
        EXPECT_TRUE(waitUntilFreed(musicLeft)) << "the long sound stayed in memory";
        // Checked after the wait, so the short sound has had no owner in the test for just as
        // long.
        EXPECT_FALSE(effectLeft.expired()) << "the short sound was dropped";
        const AssetLibrary::HeldSounds afterwards = RuntimeContext::current().library().heldSounds();
        EXPECT_EQ(afterwards.count, 1) << "only the kept effect";
        EXPECT_EQ(afterwards.bytes, effectBytes);
        auto again = Library::sound(name);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->frames(), frames);
        const std::weak_ptr<const Sound> againLeft = again;
        again.reset();
        // Has to be gone before the next pass: the short effect stays held from this one, and a
        // leftover long sound would make the count 3 instead of 2.
        ASSERT_TRUE(waitUntilFreed(againLeft));
    }
}

TEST_F(LibraryTest, UndecodableSoundIsRefusedWithoutFailing) {
    // Asked twice, so that a failed first decode must not leave something behind for the second
    // call to return.
    EXPECT_EQ(Library::sound("Assets_click"), nullptr);
    EXPECT_EQ(Library::sound("Assets_click"), nullptr);
}

TEST_F(LibraryTest, ClearedLibraryFindsNothing) {
    // `movie_` still owns the symbols, so a null result comes from the library letting go, not
    // from the movie being destroyed.
    Library::clear();
    EXPECT_EQ(Library::bitmap("Assets_mute"), nullptr);
    EXPECT_EQ(Library::sound("Assets_click"), nullptr);
}

}  // namespace
}  // namespace rt
