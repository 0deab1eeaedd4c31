/*
 * Measures, renders and draws a block of text. The constructor and setters measure the height at
 * once through relayout, while rendering waits for refreshPicture, which compares the current
 * field() with what the picture was last made from. Fields written directly, such as shadow,
 * outline or angle, are therefore picked up at the next refresh. Then draw either leaves the
 * placing to FlxSprite or copies a picture that already holds the turn.
 */
#include "kit/FlxText.h"

#include <cmath>
#include <memory>

#include "kit/FlxCamera.h"
#include "kit/FlxG.h"
#include "kit/TextPicture.h"

namespace kit {

namespace {

rt::TextField::Align alignFromName(const std::string& name) {
    if (name == "center") return rt::TextField::Align::Center;
    if (name == "right") return rt::TextField::Align::Right;
    return rt::TextField::Align::Left;
}

bool sameLayout(const rt::TextField& a, const rt::TextField& b) {
    return a.text == b.text && a.font == b.font && a.size == b.size && a.color == b.color &&
           a.align == b.align && a.width == b.width && a.shadow == b.shadow && a.smooth == b.smooth;
}

}  // namespace

FlxText::FlxText(double x, double y, int width, const std::string& text)
    : FlxSprite(x, y, NoGraphic{}), text_(text) {
    // Must be set before relayout, since field() takes its wrapping width from here.
    this->width = width;
    color = 0xFFFFFF;
    relayout();
}

void FlxText::setText(const std::string& text) {
    text_ = text;
    relayout();
}

void FlxText::setFont(const std::string& family) {
    font_ = family.empty() ? "system" : family;
    relayout();
}

void FlxText::setSize(double size) {
    size_ = size;
    relayout();
}

void FlxText::setAlignment(const std::string& alignment) {
    alignment_ = alignment.empty() ? "left" : alignment;
    relayout();
}

FlxText& FlxText::setFormat(const std::string& font, double size, std::uint32_t color,
                            const std::string& alignment, std::uint32_t shadowColor) {
    font_ = font.empty() ? "system" : font;
    size_ = size;
    this->color = color;
    alignment_ = alignment.empty() ? "left" : alignment;
    shadow = shadowColor;
    relayout();
    return *this;
}

rt::TextField FlxText::field() const {
    rt::TextField f;
    f.text = text_;
    f.font = font_;
    f.size = size_;
    f.color = color & 0xFFFFFF;
    f.align = alignFromName(alignment_);
    f.width = static_cast<int>(width);
    f.wordWrap = true;
    // The test sees all 32 bits, the mask drops the top byte: 0xFF000000 gives a black shadow, 0
    // none.
    if (shadow != 0) f.shadow = shadow & 0xFFFFFF;
    f.smooth = smoothing;
    return f;
}

void FlxText::relayout() {
    const rt::TextField f = field();
    height = f.height();
}

bool FlxText::turnsInPicture() const { return angle != 0 && !antialiasing && scale.x == 1 && scale.y == 1; }

void FlxText::refreshPicture() {
    const rt::TextField f = field();
    const bool turned = turnsInPicture();
    // The angle counts only while the turn is in the picture, so a text turned by its transform is
    // not rendered again for each new angle.
    if (renderedOnce_ && sameLayout(f, rendered_) && outline == renderedOutline_ && turned == renderedTurned_ &&
        (!turned || angle == renderedAngle_))
        return;
    const double w = width;
    rt::BitmapData picture = f.render();
    lift_ = 0;
    if (turned) {
        // At 100 wide and 5 degrees the rise is 5 rows, or 6 with an outline, which needs one more
        // row beyond the furthest step.
        lift_ = TextPicture::rise(picture.width(), angle) + (outline != 0 ? 1 : 0);
        picture = TextPicture::stepped(picture, angle, lift_);
    }
    // Outlining follows stepping: outlined first, neighbouring letters could touch and would move
    // as one run.
    if (outline != 0) picture = TextPicture::outlined(picture, outline);
    setPicture(std::make_shared<rt::BitmapData>(std::move(picture)));
    width = w;
    // Leaves out the lift rows above and below, so height and origin describe the unturned text.
    height = frameHeight() - 2 * lift_;
    origin.make(w * 0.5, height * 0.5);
    rendered_ = f;
    renderedOutline_ = outline;
    renderedTurned_ = turned;
    renderedAngle_ = angle;
    renderedOnce_ = true;
}

void FlxText::draw() {
    if (!turnsInPicture()) {
        FlxSprite::draw();
        return;
    }
    if (!FlxG::camera) return;
    const rt::BitmapData& source = framePixels();
    if (source.isNull()) return;
    FlxG::camera->copyPixels(source, int(std::floor(x - offset.x)), int(std::floor(y - offset.y)) - lift_);
}

}  // namespace kit
