#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "runtime/BitmapData.h"

namespace kit {

// The logical screen: the buffer sprites draw into (presented enlarged by zoom) and its fade.
// Everything drawn into it goes through the calls below. Between beginFrame() and endFrame() they
// are also written down; while a frame repeats the last one call for call, with the same pictures
// (BitmapData::generation) and an untouched buffer, nothing is drawn and the buffer keeps its generation.
// At the first difference the calls held back are drawn and drawing goes on as usual.
//
// A large picture copied over the buffer (a backdrop with a window cut out) hides whatever was
// drawn before it under its opaque pixels. The camera notes such a cover as it draws, and in the
// next frame draws the calls before it only inside the part the cover leaves open. When the calls
// after the cover came unchanged twice, the next frame draws nothing but the open part: outside it
// the buffer already shows the cover and those calls. When the cover does not come again at its
// place, or a call after it changes, endFrame() asks for the frame to be drawn again.
class FlxCamera {
public:
    FlxCamera(int width, int height, int zoom);

    rt::BitmapData buffer;
    int zoom;

    void beginFrame();
    // False when a picture held back changed before it could be drawn: the frame must be drawn
    // again from its start (beginFrame(false) draws every call at once).
    bool endFrame();
    void beginFrame(bool holdBack);

    void fill(std::uint32_t color);
    // Paints a rectangle blended over the buffer (0xAARRGGBB).
    void drawRect(const rt::IntRect& rect, std::uint32_t color);
    // The whole of `source` blended over the buffer at (x, y).
    void copyPixels(const rt::BitmapData& source, int x, int y);
    // `source` through `matrix` with a blend mode, nearest pixel or smoothed.
    void draw(const rt::BitmapData& source, const rt::Matrix& matrix, rt::BlendMode blend, bool smoothing);
    void fade(std::uint32_t color, double duration, std::function<void()> onComplete, bool force);
    // Advances the effects by FlxG::elapsed; a fade that completes calls its callback once.
    void update();
    // Covers the buffer with the effects.
    void drawFX();
    void stopFX();
    bool fading() const { return fadeAlpha_ > 0; }

private:
    struct DrawCall {
        enum class Kind { Fill, Rect, Copy, Draw } kind;
        const rt::BitmapData* source = nullptr;
        std::uint64_t stamp = 0;  // the source's generation when the call was made
        rt::IntRect rect;         // Rect: the rectangle; Copy: x, y
        std::uint32_t color = 0;
        rt::Matrix matrix;
        rt::BlendMode blend = rt::BlendMode::Normal;
        bool smoothing = false;
        bool operator==(const DrawCall& o) const;
    };
    // A copy that hides what lies under its opaque pixels: the call at `index` of a frame, and the
    // smallest rectangle holding every pixel of the buffer it leaves uncovered.
    struct Cover {
        std::size_t index = 0;
        DrawCall call{};
        rt::IntRect open;
        bool valid = false;
    };
    void add(const DrawCall& call);
    // Draws the call at `index` of the frame (npos outside a frame).
    void run(const DrawCall& call, std::size_t index);
    void noteCover(const DrawCall& call, std::size_t index);
    // Whether this frame's calls after `index` are the last frame's, and none is smoothed.
    bool steadyAfter(std::size_t index) const;

    static constexpr std::size_t npos = std::size_t(-1);

    std::vector<DrawCall> calls_, lastCalls_;
    bool inFrame_ = false;
    bool holding_ = false;   // every call so far repeats the last frame's and was held back
    bool broken_ = false;
    std::uint64_t drawnStamp_ = 0;  // the buffer's generation after the last frame drawn
    Cover cover_;     // the cover of the frame drawn last
    Cover expected_;  // the cover this frame is drawn for
    bool tailSteady_ = false;  // the last frame's calls after its cover were those of the frame before
    bool openOnly_ = false;    // this frame draws only the cover's open part
    int coverRest_ = 0;        // frames still to draw without a cover
    static constexpr int kCoverRest = 8;
    std::uint32_t fadeColor_ = 0;
    double fadeDuration_ = 0;
    double fadeAlpha_ = 0;
    std::function<void()> fadeComplete_;
};

}  // namespace kit
