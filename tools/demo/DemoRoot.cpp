/*
 * Builds the demo's pictures, texts and sound once, then composes them into one 320 x 240 screen
 * for each render. Stepping only advances a counter and the ripples' ages; rendering derives every
 * position from that counter, so drawing twice without a step gives the same picture. A press on
 * the stage adds a ripple, starts the tone and redraws the counter text. Later drawing goes on
 * top, and the blended discs rely on that order.
 */
#include "DemoRoot.h"

#include <cmath>
#include <numbers>

#include "DemoAssets.h"
#include "fontfile/FontFile.h"
#include "runtime/AudioMixer.h"
#include "runtime/Font.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"

namespace demo {

namespace {

constexpr const char* kOutlineFamily = "DemoSans";
constexpr const char* kPixelFamily = "DemoFixed";
// At 16 ms a step, a ripple lasts 40 x 16 = 640 ms.
constexpr int kRippleSteps = 40;
constexpr int kFloorTop = 186;

constexpr std::uint32_t kTints[] = {0xFF6060, 0xFFD040, 0x70E070, 0x60D0FF, 0xE070E0, 0xFFA050};

struct Blended {
    const char* name;
    rt::BlendMode mode;
    std::uint32_t tint;
};
// The number of entries must stay at three: labels_ and the loops over it use that count.
constexpr Blended kBlended[] = {
    {"screen", rt::BlendMode::Screen, 0xFFC080},
    {"multiply", rt::BlendMode::Multiply, 0x80C0FF},
    {"overlay", rt::BlendMode::Overlay, 0xFFFFFF},
};

}  // namespace

DemoRoot::DemoRoot()
    : backdrop_(DemoAssets::backdrop(kWidth, kHeight)),
      propeller_(DemoAssets::propeller()),
      disc_(DemoAssets::disc()),
      checker_(DemoAssets::checker()),
      tone_(DemoAssets::tone(660, 0.3)) {
    // Fonts must be registered first, because the texts below are rendered at once and look their
    // font up by family name.
    loadFonts();
    title_ = text("Runtime demo", kOutlineFamily, 20, 0xFFFFFF, kWidth, true);
    paragraph_ = text("Click anywhere to play a tone. The propellers turn and take tints; the discs "
                      "below blend with what lies beneath them.",
                      kPixelFamily, 10, 0xE8F0FF, 200, false);
    for (int i = 0; i < 3; ++i) labels_[i] = text(kBlended[i].name, kPixelFamily, 10, 0xFFFFFF, 60, true);
    counter_ = text("Tones played: 0", kOutlineFamily, 10, 0xFFFFFF, 120, true);
}

void DemoRoot::loadFonts() {
    const std::vector<rt::CodeRange> printable = {{32, 126}};
    struct File {
        const char* path;
        const char* family;
        int designSize;
    } files[] = {{kOutlineFontFile, kOutlineFamily, 20}, {kPixelFontFile, kPixelFamily, 10}};
    // A font that fails to load doesn't stop the others; its path and error are kept for the
    // caller to report.
    for (const File& f : files) {
        std::string error;
        if (auto font = rt::FontFile::load(f.path, f.family, printable, f.designSize, &error))
            rt::Font::registerFont(font);
        else
            fontErrors_.push_back(std::string(f.path) + ": " + error);
    }
}

rt::BitmapData DemoRoot::text(const std::string& content, const char* font, double size, std::uint32_t colour,
                              int width, bool shadow) const {
    rt::TextField field;
    field.text = content;
    field.font = font;
    field.size = size;
    field.color = colour;
    field.width = width;
    if (shadow) field.shadow = 0x000000;
    return field.render();
}

void DemoRoot::addedToStage(rt::Stage& stage) {
    // The listener holds a bare pointer to this root, so the root must outlive any dispatch of the
    // event by the stage.
    stage.addEventListener(rt::Stage::EventType::MouseDown,
                           [this](const rt::StageEvent& e) { onMouseDown(e.stageX, e.stageY); });
}

void DemoRoot::onMouseDown(double stageX, double stageY) {
    ++clicks_;
    // Stage coordinates are in zoomed pixels, while ripples live in screen pixels: a press at
    // 300,200 is stored as 150,100.
    ripples_.push_back({stageX / kZoom, stageY / kZoom, 0});
    rt::AudioMixer::instance().play(tone_, 0.8, false);
    counter_ = text("Tones played: " + std::to_string(clicks_), kOutlineFamily, 10, 0xFFFFFF, 120, true);
}

void DemoRoot::step() {
    ++steps_;
    for (Ripple& r : ripples_) ++r.age;
    // Ageing comes before removal, so render meets ages 0 to 39 and the fade below never goes past
    // its end.
    std::erase_if(ripples_, [](const Ripple& r) { return r.age >= kRippleSteps; });
}

void DemoRoot::drawCentred(const rt::BitmapData& picture, double x, double y, double scale, double angle,
                           const rt::ColorTransform& colour, rt::BlendMode blend) {
    rt::Matrix m;
    // The picture's middle goes to the origin first, so that scaling and turning happen around it;
    // moving to x,y earlier would swing the picture around the screen's corner instead.
    m.translate(-picture.width() / 2.0, -picture.height() / 2.0);
    m.scale(scale, scale);
    m.rotate(angle);
    m.translate(x, y);
    screen_.draw(picture, m, colour, blend);
}

void DemoRoot::render() {
    // Time comes from the step count and not from a clock, so a given number of steps always gives
    // the same scene.
    const double t = steps_ * stepMilliseconds() / 1000.0;
    // The backdrop covers the whole screen and so also wipes the previous frame.
    screen_.copyPixels(backdrop_, {0, 0, kWidth, kHeight}, 0, 0);

    // A floor of checker tiles, enlarged twice, nearest pixel.
    for (int x = 0; x < kWidth; x += 32) {
        rt::Matrix m;
        m.scale(2, 2);
        m.translate(x, kFloorTop);
        screen_.draw(checker_, m);
    }

    screen_.copyPixels(title_, {0, 0, title_.width(), title_.height()}, 8, 6, true);
    screen_.copyPixels(paragraph_, {0, 0, paragraph_.width(), paragraph_.height()}, 8, 34, true);
    screen_.copyPixels(counter_, {0, 0, counter_.width(), counter_.height()}, kWidth - 96, 10, true);

    // Six tinted propellers on a circle, each turning at its own pace.
    const double cx = 250, cy = 105;
    for (int i = 0; i < 6; ++i) {
        // The six stand 60 degrees apart and circle together at 0.6 radians a second, while spin
        // turns odd ones the other way: i = 1 turns at -1.9 radians a second.
        const double a = t * 0.6 + i * std::numbers::pi / 3;
        const double spin = t * (1.5 + 0.4 * i) * (i % 2 ? -1 : 1);
        drawCentred(propeller_, cx + 42 * std::cos(a), cy + 42 * std::sin(a), 1.0 + 0.1 * i, spin,
                    rt::ColorTransform::fromTint(kTints[i], 1.0), rt::BlendMode::Normal);
    }
    drawCentred(propeller_, cx, cy, 2.0, -t, rt::ColorTransform::fromTint(0xFFFFFF, 0.6), rt::BlendMode::Normal);

    // Three discs gliding over the floor and a stripe of propellers, each in a blend mode.
    for (int i = 0; i < 4; ++i)
        drawCentred(propeller_, 40 + i * 80, 150, 1.5, t + i, rt::ColorTransform::fromTint(kTints[i], 1.0),
                    rt::BlendMode::Normal);
    for (int i = 0; i < 3; ++i) {
        const double x = 60 + i * 100 + 20 * std::sin(t * 1.2 + i);
        // Drawn after the floor and the stripe because blending needs them beneath: 40 x 1.4 = 56
        // pixels around y = 178 reaches from 150 to 206, over both.
        drawCentred(disc_, x, kFloorTop - 8, 1.4, 0, rt::ColorTransform::fromTint(kBlended[i].tint, 1.0), kBlended[i].mode);
        screen_.copyPixels(labels_[i], {0, 0, labels_[i].width(), labels_[i].height()},
                           int(x) - 20, kFloorTop + 36, true);
    }

    // Ripples where the pointer was pressed: a growing, fading disc.
    for (const Ripple& r : ripples_) {
        // At age 20 life is 0.5, so the disc is drawn at scale 0.9 with strength 0.35.
        const double life = double(r.age) / kRippleSteps;
        drawCentred(disc_, r.x, r.y, 0.3 + 1.2 * life, 0, rt::ColorTransform::fromTint(0xFFFFFF, 0.7 * (1 - life)),
                    rt::BlendMode::Screen);
    }
}

}  // namespace demo
