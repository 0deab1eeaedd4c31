/*
 * Holds a sprite's picture, picks the frame to show and draws it into the current camera's buffer.
 * The picture may be shared, so drawing on it goes through mutablePixels(), which makes a private
 * copy first. Replacing or drawing on the picture raises pixelsVersion_, part of the key that
 * tells framePixels() whether its kept frame still fits. Animation only changes frame, after each
 * update; draw() then takes the cut-out from framePixels() and places it with computeMatrix().
 */
#include "kit/FlxSprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "kit/FlxCamera.h"
#include "kit/FlxG.h"
#include "kit/SharedFrames.h"

namespace kit {

namespace {

constexpr const char* kDefaultGraphic = "FlxSprite_ImgDefault";
constexpr int kDefaultSide = 16;

const rt::BitmapData& noPicture() {
    static const rt::BitmapData empty;
    return empty;
}

// Reverses each row of the whole sheet, so the order of the frames along a row is reversed too;
// framePixels() allows for this.
rt::BitmapData mirrored(const rt::BitmapData& src) {
    rt::BitmapData out(src.width(), src.height());
    for (int y = 0; y < src.height(); ++y) {
        const std::uint32_t* in = src.scanLine(y);
        std::uint32_t* o = out.scanLine(y);
        std::reverse_copy(in, in + src.width(), o);
    }
    return out;
}

}  // namespace

FlxSprite::FlxSprite(double x, double y) : FlxObject(x, y) {
    auto picture = rt::Library::bitmap(kDefaultGraphic);
    if (!picture) picture = std::make_shared<rt::BitmapData>(kDefaultSide, kDefaultSide);
    loadPicture(std::move(picture), false, false, 0, 0);
}

FlxSprite::FlxSprite(double x, double y, rt::AssetClass graphic) : FlxObject(x, y) {
    loadGraphic(graphic);
}

FlxSprite::FlxSprite(double x, double y, NoGraphic) : FlxObject(x, y) {}

FlxSprite& FlxSprite::loadGraphic(rt::AssetClass graphic, bool animated, bool reverse, int width,
                                  int height, bool unique) {
    std::shared_ptr<const rt::BitmapData> picture;
    if (graphic.name) picture = rt::Library::bitmap(graphic);
    if (!picture) {
        FlxG::log(std::string("missing picture ") + (graphic.name ? graphic.name : "(none)"));
        const int w = width > 0 ? width : kDefaultSide;
        picture = std::make_shared<rt::BitmapData>(w, height > 0 ? height : w);
    }
    return loadGraphic(std::move(picture), animated, reverse, width, height, unique);
}

FlxSprite& FlxSprite::loadGraphic(std::shared_ptr<const rt::BitmapData> graphic, bool animated,
                                  bool reverse, int width, int height, bool /*unique*/) {
    if (!graphic) graphic = std::make_shared<rt::BitmapData>(kDefaultSide, kDefaultSide);
    loadPicture(std::move(graphic), animated, reverse, width, height);
    return *this;
}

void FlxSprite::loadPicture(std::shared_ptr<const rt::BitmapData> picture, bool animated, bool reverse,
                            int width, int height) {
    pixels_ = std::move(picture);
    ownPixels_.reset();
    flipped_ = reverse ? std::make_shared<rt::BitmapData>(mirrored(*pixels_)) : nullptr;
    // Width must be settled before height, which may be taken from it. An animated 96 x 32 sheet
    // with no size given gets 32 x 32 frames, three in all; a still picture is one frame of its
    // full size.
    if (width <= 0) width = animated ? pixels_->height() : pixels_->width();
    if (height <= 0) height = animated ? width : pixels_->height();
    frameWidth_ = std::max(1, width);
    frameHeight_ = std::max(1, height);
    resetHelpers();
}

FlxSprite& FlxSprite::makeGraphic(int width, int height, std::uint32_t color, bool /*unique*/) {
    pixels_ = SharedFrames::solid(width, height, color);  // copied when the sprite draws on it
    ownPixels_.reset();
    flipped_.reset();
    frameWidth_ = std::max(1, pixels_->width());
    frameHeight_ = std::max(1, pixels_->height());
    resetHelpers();
    return *this;
}

// Unlike loadPicture, this keeps origin, frame and the running animation. The picture must not be
// null.
void FlxSprite::setPicture(std::shared_ptr<const rt::BitmapData> picture) {
    pixels_ = std::move(picture);
    ownPixels_.reset();
    flipped_.reset();
    frameWidth_ = std::max(1, pixels_->width());
    frameHeight_ = std::max(1, pixels_->height());
    width = frameWidth_;
    height = frameHeight_;
    ++pixelsVersion_;
}

void FlxSprite::resetHelpers() {
    width = frameWidth_;
    height = frameHeight_;
    origin.make(frameWidth_ * 0.5, frameHeight_ * 0.5);
    frame = 0;
    // Set together with frame, or updateAnimation() would take the reset for a frame set by hand
    // and stop the animation.
    animFrameShown_ = 0;
    ++pixelsVersion_;
}

// Needs a loaded picture. The version goes up at each call, so call this again for every change:
// drawing later through a kept reference would leave framePixels() returning the old frame.
rt::BitmapData& FlxSprite::mutablePixels() {
    if (!ownPixels_) {
        ownPixels_ = std::make_shared<rt::BitmapData>(*pixels_);
        pixels_ = ownPixels_;
    }
    ++pixelsVersion_;
    return *ownPixels_;
}

void FlxSprite::drawLine(double startX, double startY, double endX, double endY, std::uint32_t color,
                         int thickness) {
    rt::BitmapData& bmp = mutablePixels();
    const int t = std::max(1, thickness);
    // The line is drawn once for each cell of a t x t brush: thickness 3 uses offsets -1 to 1,
    // thickness 2 uses -1 and 0.
    const int first = -(t / 2);
    const auto x0 = int(std::floor(startX)), y0 = int(std::floor(startY));
    const auto x1 = int(std::floor(endX)), y1 = int(std::floor(endY));
    for (int dy = first; dy < first + t; ++dy)
        for (int dx = first; dx < first + t; ++dx) bmp.drawLine(x0 + dx, y0 + dy, x1 + dx, y1 + dy, color);
    // The mirrored copy is separate, so it is rebuilt to show the change when the sprite faces
    // left.
    if (flipped_) flipped_ = std::make_shared<rt::BitmapData>(mirrored(bmp));
}

void FlxSprite::fill(std::uint32_t color) {
    rt::BitmapData& bmp = mutablePixels();
    bmp.fillRect({0, 0, bmp.width(), bmp.height()}, color);
    if (flipped_) flipped_ = std::make_shared<rt::BitmapData>(mirrored(bmp));
}

int FlxSprite::frames() const {
    if (!pixels_) return 0;
    // Leftover pixels do not make a frame: a width of 100 with 32-pixel frames gives 3 columns. A
    // picture smaller than a frame still counts as one.
    return std::max(1, pixels_->width() / frameWidth_) * std::max(1, pixels_->height() / frameHeight_);
}

void FlxSprite::addAnimation(const std::string& name, std::vector<int> frames, double frameRate,
                             bool looped) {
    // Stored as seconds per frame, so a rate of 10 becomes 0.1; a delay of 0 marks an animation
    // that never advances.
    animations_.push_back({name, std::move(frames), frameRate > 0 ? 1.0 / frameRate : 0, looped});
}

void FlxSprite::play(const std::string& name, bool force) {
    // Asking for the running animation again does not rewind it, so play() can be called at every
    // step. A one-shot that has finished does start over.
    if (!force && curAnim_ >= 0 && animations_[curAnim_].name == name &&
        (animations_[curAnim_].looped || !finished))
        return;
    curFrame_ = 0;
    frameTimer_ = 0;
    for (std::size_t i = 0; i < animations_.size(); ++i) {
        const FlxAnim& anim = animations_[i];
        if (anim.name != name) continue;
        curAnim_ = int(i);
        finished = anim.delay <= 0;
        frame = anim.frames.empty() ? 0 : anim.frames[0];
        animFrameShown_ = frame;
        return;
    }
}

void FlxSprite::updateAnimation() {
    if (curAnim_ < 0) return;
    if (frame != animFrameShown_) {  // set by hand: the animation stops
        curAnim_ = -1;
        return;
    }
    const FlxAnim& anim = animations_[curAnim_];
    if (anim.delay <= 0 || anim.frames.empty() || (!anim.looped && finished)) return;
    frameTimer_ += FlxG::elapsed;
    // With delay 0.1 and steps of 0.016 the seventh step reaches 0.112, moves on one frame and
    // carries 0.012 over. The loop catches up when a step is longer than the delay.
    while (frameTimer_ > anim.delay) {
        frameTimer_ -= anim.delay;
        if (curFrame_ == int(anim.frames.size()) - 1) {
            if (anim.looped) curFrame_ = 0;
            // Set for looped animations as well, where it means at least one full round is done. A
            // one-shot stays on its last frame, which is held for a full delay before this.
            finished = true;
        } else {
            ++curFrame_;
        }
        frame = anim.frames[curFrame_];
    }
    animFrameShown_ = frame;
}

void FlxSprite::postUpdate() { updateAnimation(); }

const rt::BitmapData& FlxSprite::pixels() {
    refreshPicture();
    return pixels_ ? *pixels_ : noPicture();
}

const rt::BitmapData& FlxSprite::framePixels() {
    refreshPicture();
    if (!pixels_) return noPicture();
    // Everything that alters the cut-out has to be in this key, or a stale frame is returned. The
    // top byte of the tint is dropped because alpha is passed separately.
    const FrameKey key{frame, facing, drawTint() & 0xFFFFFF, alpha, pixelsVersion_};
    if (key == frameKey_ && frame_) return *frame_;
    frameKey_ = key;
    const std::shared_ptr<const rt::BitmapData>& source = (facing == LEFT && flipped_) ? flipped_ : pixels_;
    // A frame past the picture shows the last one: a one-frame button stays visible when
    // highlighted or pressed.
    const int shown = std::clamp(frame, 0, frames() - 1);
    const int cols = std::max(1, pixels_->width() / frameWidth_);
    int fx = (shown % cols) * frameWidth_;
    const int fy = (shown / cols) * frameHeight_;
    // Counts from the right edge, as the sheet is mirrored: in a 96-pixel row of 32-pixel frames,
    // frame 0 sits at 96 - 0 - 32 = 64.
    if (source == flipped_) fx = pixels_->width() - fx - frameWidth_;
    frame_ = SharedFrames::frame(source, {fx, fy, frameWidth_, frameHeight_}, key.tint, alpha);
    return *frame_;
}

rt::Matrix FlxSprite::computeMatrix() const {
    const double px = x - offset.x, py = y - offset.y;
    // An unscaled, unrotated sprite snaps to whole pixels; the general path below keeps fractions.
    if (angle == 0 && scale.x == 1 && scale.y == 1) return {1, 0, 0, 1, std::floor(px), std::floor(py)};
    rt::Matrix m;
    // Moving the origin to zero first makes scaling and rotation turn about it. At px 100 with
    // origin 8 and scale 2, a 16-pixel frame covers 92 to 124 and its centre stays at 108.
    m.translate(-origin.x, -origin.y);
    m.scale(scale.x, scale.y);
    if (angle != 0) m.rotate(angle * std::numbers::pi / 180.0);
    m.translate(px + origin.x, py + origin.y);
    return m;
}

// Once drawn, the sprite reports where it was last drawn, so a later move shows here only after
// the next draw().
rt::Matrix FlxSprite::getMatrix() const { return drawn_ ? lastMatrix_ : computeMatrix(); }

void FlxSprite::draw() {
    if (!FlxG::camera) return;
    const rt::BitmapData& source = framePixels();
    if (source.isNull()) return;
    lastMatrix_ = computeMatrix();
    drawn_ = true;
    const rt::BlendMode mode = rt::blendModeFromName(blend.c_str());
    // Matches the snapping case in computeMatrix(), so tx and ty are already whole and the casts
    // to int drop no fraction.
    const bool simple = angle == 0 && scale.x == 1 && scale.y == 1 && mode == rt::BlendMode::Normal;
    if (simple)
        FlxG::camera->copyPixels(source, int(lastMatrix_.tx), int(lastMatrix_.ty));
    else
        FlxG::camera->draw(source, lastMatrix_, mode, antialiasing);
}

void FlxSprite::destroy() {
    animations_.clear();
    // curAnim_ indexes animations_, so it must be cleared along with the list. The picture is
    // kept.
    curAnim_ = -1;
}

}  // namespace kit
