/*
 * Builds a small media library in memory and runs games on it without a window. The symbol helpers
 * paint bitmaps, encode tones and load a font, and testMovie() gathers their results into one
 * movie that SetUp() installs before each test. A test then calls start() to get a runner, steps
 * it, and may ask soundNames() what was played; TearDown() ends the game.
 */
#include "KitFixture.h"

#include "common/Mp3Encoder.h"
#include "common/SampleBuffer.h"
#include "fontfile/FontFile.h"
#include "kit/FlxG.h"
#include "runtime/Movie.h"
#include "runtime/AudioMixer.h"
#include "runtime/Font.h"
#include "runtime/Library.h"
#include "runtime/Random.h"

namespace kittest {

namespace {

// The font is read from the system's X11 fonts; if it cannot be loaded, fontSymbol() throws and
// SetUp() fails with it.
constexpr const char* kPixelFont = "/usr/share/fonts/X11/misc/5x8.pcf.gz";

rt::MovieSymbol bitmapSymbol(std::uint16_t id, const std::string& name, int w, int h,
                             const std::function<std::uint32_t(int, int)>& colourAt) {
    auto bmp = std::make_shared<rt::BitmapData>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) bmp->setPixel32(x, y, colourAt(x, y));
    rt::MovieSymbol s{rt::MovieSymbol::Kind::Bitmap, id, name};
    s.bitmap = bmp;
    return s;
}

rt::MovieSymbol soundSymbol(std::uint16_t id, const std::string& name, double seconds) {
    const auto buffer = assets::SampleBuffer::generate(1, seconds, [](double t) { return float(0.3 * std::sin(t * 2 * 3.14159 * 440)); });
    rt::MovieSymbol s{rt::MovieSymbol::Kind::Sound, id, name};
    s.sound = std::make_shared<rt::SoundAsset>();
    s.sound->mp3 = assets::Mp3Encoder::encode(buffer);
    // Counted on the source buffer, since MP3 stores sound in blocks of fixed size and may pad the
    // end.
    s.sound->sampleCount = std::uint32_t(buffer.frames());
    return s;
}

rt::MovieSymbol fontSymbol(std::uint16_t id, const std::string& name, const std::string& family) {
    std::string error;
    auto font = rt::FontFile::load(kPixelFont, family, {{0x20, 0x7E}}, 8, &error);
    if (!font) throw std::runtime_error("test font: " + error);
    rt::MovieSymbol s{rt::MovieSymbol::Kind::Font, id, name};
    s.font = font;
    return s;
}

std::shared_ptr<const rt::Movie> testMovie() {
    // Built on the first call and shared by later tests as const. If building throws, the static
    // stays unset and the next call tries again.
    static std::shared_ptr<const rt::Movie> movie = [] {
        auto m = std::make_shared<rt::Movie>();
        m->documentClass = "KitTest";
        auto& s = m->symbols;
        s.push_back(soundSymbol(1, "Assets_buttonDownSound", 0.1));
        s.push_back(soundSymbol(2, "Assets_buttonUpSound", 0.1));
        s.push_back(soundSymbol(3, "Assets_beep", 0.1));
        s.push_back(soundSymbol(4, "Assets_music", 1.0));
        // Three frames of 80 x 20 stacked from top to bottom: rows 0 to 19, 20 to 39 and 40 to 59.
        s.push_back(bitmapSymbol(10, "FlxButton_ImgDefaultButton", 80, 60, [](int, int y) {
            return y < 20 ? kButtonNormal : y < 40 ? kButtonHighlight : kButtonPressed;
        }));
        s.push_back(bitmapSymbol(11, "FlxSprite_ImgDefault", 16, 16, [](int, int) { return 0xFFFFFFFFu; }));
        s.push_back(bitmapSymbol(12, "Assets_mute", 24, 12, [](int x, int) { return x < 12 ? kMuteOff : kMuteOn; }));
        s.push_back(bitmapSymbol(13, "Assets_nextButtonImage", 70, 25, [](int, int) { return 0xFF2B211Cu; }));
        s.push_back(bitmapSymbol(14, "Assets_prevButtonImage", 70, 25, [](int, int) { return 0xFF2B211Cu; }));
        s.push_back(fontSymbol(20, "FlxText_system", "system"));
        s.push_back(fontSymbol(21, "Assets_headFont", "HEAD"));
        return m;
    }();
    return movie;
}

}  // namespace

void KitFixture::SetUp() {
    // A fixed seed gives each test the same random sequence, whatever ran before it.
    rt::Random::seed(7);
    rt::Library::install(testMovie());
}

void KitFixture::TearDown() {
    runner_.reset();
}

rt::HeadlessRunner& KitFixture::start(std::unique_ptr<kit::FlxState> first, int width, int height, bool debug) {
    // The previous game is destroyed before the next is built, so a reference from an earlier
    // start() is no longer valid.
    runner_.reset();
    // The shared holder keeps the lambda copyable, which a captured unique_ptr would not. The
    // state is moved out on the first call; a second call would return null.
    auto holder = std::make_shared<std::unique_ptr<kit::FlxState>>(std::move(first));
    auto game = std::make_unique<kit::FlxGame>(width, height, [holder] { return std::move(*holder); }, 2, 60, 30, true);
    kit::FlxG::debug = debug;
    runner_ = std::make_unique<rt::HeadlessRunner>(std::move(game));
    return *runner_;
}

// Needs a start() first, as runner_ is null until then.
std::vector<std::string> KitFixture::soundNames() const {
    std::vector<std::string> names;
    for (const auto& s : runner_->soundsStarted()) names.push_back(s.name);
    return names;
}

}  // namespace kittest
