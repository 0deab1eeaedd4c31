// The entry points a game's page calls (page/player.js). The page fetches the movie file and hands
// its bytes over; the movie is read by the same reader as in the Qt player, its sounds decoded by
// the browser (BrowserMp3), and its document class, linked into this program, played by a
// WebPlayer. Strings and buffers cross as pointers into the module's memory.
#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "BrowserMp3.h"
#include "DomKeyCodes.h"
#include "WebAudioStream.h"
#include "WebPlayer.h"
#include "movie/MovieError.h"
#include "movie/MovieReader.h"
#include "runtime/AudioMixer.h"
#include "runtime/Library.h"
#include "runtime/Random.h"
#include "runtime/StageRoot.h"

namespace {

struct Page {
    std::shared_ptr<rt::Movie> movie;
    std::vector<const rt::MovieSymbol*> sounds;
    rt::WebPlayer player;
    rt::WebAudioStream audio{rt::AudioMixer::instance()};
    std::string error;
};

Page& page() {
    static Page p;
    return p;
}

const rt::MovieSymbol* soundSymbol(int index) {
    const Page& p = page();
    return index >= 0 && std::size_t(index) < p.sounds.size() ? p.sounds[std::size_t(index)] : nullptr;
}

}  // namespace

extern "C" {

// The reason of the last failure, for the page to show.
EMSCRIPTEN_KEEPALIVE const char* web_error() { return page().error.c_str(); }

// Reads the movie file's bytes. 0 when read, 1 when the movie cannot be played (web_error says why).
EMSCRIPTEN_KEEPALIVE int web_read_movie(const std::uint8_t* data, std::size_t size) {
    Page& p = page();
    p.movie.reset();
    p.sounds.clear();
    rt::BrowserMp3::clear();
    try {
        p.movie = rt::MovieReader::read({data, size});
    } catch (const rt::MovieError& e) {
        p.error = std::string("This movie cannot be played.\n\n") + e.what();
        return 1;
    }
    for (const rt::MovieSymbol& symbol : p.movie->symbols)
        if (symbol.kind == rt::MovieSymbol::Kind::Sound && symbol.sound) p.sounds.push_back(&symbol);
    return 0;
}

EMSCRIPTEN_KEEPALIVE int web_stage_width() { return page().movie ? page().movie->stageWidth() : 0; }
EMSCRIPTEN_KEEPALIVE int web_stage_height() { return page().movie ? page().movie->stageHeight() : 0; }
EMSCRIPTEN_KEEPALIVE unsigned web_background() { return page().movie ? page().movie->backgroundRgb : 0xFFFFFF; }

// The movie's sounds, for the page to decode: count, then each one's class name and MP3 bytes.
EMSCRIPTEN_KEEPALIVE int web_sound_count() { return int(page().sounds.size()); }
EMSCRIPTEN_KEEPALIVE const char* web_sound_name(int i) { return soundSymbol(i) ? soundSymbol(i)->className.c_str() : ""; }
EMSCRIPTEN_KEEPALIVE const std::uint8_t* web_sound_data(int i) {
    return soundSymbol(i) ? soundSymbol(i)->sound->mp3.data() : nullptr;
}
EMSCRIPTEN_KEEPALIVE std::size_t web_sound_size(int i) { return soundSymbol(i) ? soundSymbol(i)->sound->mp3.size() : 0; }

// The browser's decode of sound i (right is null for one channel), or the reason it failed.
EMSCRIPTEN_KEEPALIVE void web_sound_decoded(int i, const float* left, const float* right, std::size_t frames) {
    if (soundSymbol(i)) rt::BrowserMp3::store(soundSymbol(i)->className, left, right, frames);
}
EMSCRIPTEN_KEEPALIVE void web_sound_failed(int i, const char* reason) {
    if (soundSymbol(i)) rt::BrowserMp3::fail(soundSymbol(i)->className, reason);
}

// Installs the movie's symbols and starts its document class on a stage of the movie's size; the
// first frame is drawn. `seeded` makes the random source repeatable from `seed` (scripted runs).
// 0 when playing, 1 when not (web_error says why).
EMSCRIPTEN_KEEPALIVE int web_start(int seeded, double seed) {
    Page& p = page();
    if (!p.movie) {
        p.error = "No movie was read.";
        return 1;
    }
    const std::string& name = p.movie->documentClass;
    if (!rt::DocumentClasses::has(name)) {
        p.error = "This movie needs the program \"" + name + "\", which this player does not have.";
        return 1;
    }
    rt::Library::install(p.movie);
    if (seeded) rt::Random::seed(std::uint64_t(seed));
    std::unique_ptr<rt::StageRoot> root = rt::DocumentClasses::create(name);
    if (!root) {
        p.error = "This movie's program \"" + name + "\" could not be started.";
        return 1;
    }
    p.player.play(std::move(root), p.movie->stageWidth(), p.movie->stageHeight());
    return 0;
}

// The page's animation frame at `now` ms; 1 when a new picture was drawn.
EMSCRIPTEN_KEEPALIVE int web_animation_frame(double now) { return page().player.animationFrame(now) ? 1 : 0; }
// Scripted runs: logic steps without drawing; frames of the frame rate's length, drawn.
EMSCRIPTEN_KEEPALIVE void web_step(int count) { page().player.step(count); }
EMSCRIPTEN_KEEPALIVE void web_frames(int count) {
    rt::WebPlayer& player = page().player;
    for (int i = 0; i < count && player.root(); ++i) player.frame(1000.0 / std::max(1, player.root()->frameRate()));
}

// The last drawn picture: RGBA bytes, web_picture_width() x web_picture_height().
EMSCRIPTEN_KEEPALIVE const std::uint8_t* web_picture() { return page().player.picture(); }
EMSCRIPTEN_KEEPALIVE int web_picture_width() { return page().player.width(); }
EMSCRIPTEN_KEEPALIVE int web_picture_height() { return page().player.height(); }
EMSCRIPTEN_KEEPALIVE double web_frames_drawn() { return double(page().player.framesDrawn()); }
EMSCRIPTEN_KEEPALIVE int web_zoom() { return page().player.root() ? page().player.root()->zoom() : 1; }

// Pointer events in stage pixels: 0 move, 1 press, 2 release; `button` as MouseEvent.button.
EMSCRIPTEN_KEEPALIVE void web_pointer(int kind, double x, double y, int button) {
    rt::WebPlayer& player = page().player;
    if (kind == 0) player.pointerMove(x, y);
    else if (kind == 1) player.pointerDown(x, y, button);
    else if (kind == 2) player.pointerUp(x, y, button);
}

// A key pressed (down 1) or released (down 0), as KeyboardEvent.key and .location; 1 when the
// stage took it.
EMSCRIPTEN_KEEPALIVE int web_key(int down, const char* key, int location) {
    rt::WebPlayer& player = page().player;
    const int code = rt::DomKeyCodes::fromDom(key ? key : "", location);
    return (down ? player.keyDown(code) : player.keyUp(code)) ? 1 : 0;
}

// The page gained (1) or lost (0) the focus.
EMSCRIPTEN_KEEPALIVE void web_focus(int focused) { page().player.setPaused(!focused); }
EMSCRIPTEN_KEEPALIVE int web_paused() { return page().player.paused() ? 1 : 0; }

// The next `frames` stereo frames of the mixer, interleaved floats.
EMSCRIPTEN_KEEPALIVE const float* web_mix(int frames) { return page().audio.pull(std::size_t(std::max(0, frames))); }

}  // extern "C"
