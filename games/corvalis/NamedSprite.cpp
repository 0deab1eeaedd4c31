/*
 * Builds a person's card from a picture and two centred texts and keeps them aligned. The setters
 * for position, scale and texts store their value and then call layout, which recomputes all three
 * places from pos and the picture's scale. setFrame skips that step because a new frame moves
 * nothing.
 */
#include "corvalis/NamedSprite.h"

#include "corvalis/Assets.h"
#include "kit/Util.h"
#include "runtime/Random.h"

namespace corvalis {

namespace {

constexpr int kFrameWidth = 25;
constexpr int kFrameHeight = 40;
// The name starts this far above the feet of the picture, in unscaled pixels.
constexpr int kNameRise = 10;
constexpr int kVerdictDrop = 16;
constexpr double kMaxTilt = 5;
constexpr std::uint32_t kVerdictOutline = 0xFF140F0C;

std::shared_ptr<kit::FlxText> makeCardText() {
    auto text = std::make_shared<kit::FlxText>(0, 0, NamedSprite::kTextWidth);
    text->setFormat("MAIN", 8, NamedSprite::kTextGrey, "center");
    return text;
}

}  // namespace

NamedSprite::NamedSprite() {
    sprite = add(std::make_shared<kit::FlxSprite>());
    sprite->loadGraphic(Assets::personImage, true, false, kFrameWidth, kFrameHeight);
    nameText = add(makeCardText());
    verdictText = add(makeCardText());
    // A dark rim keeps the stamp readable over any costume and background.
    verdictText->outline = kVerdictOutline;
    // A draw of 0 gives -5 degrees and 0.5 gives none. Each new card takes one number from the
    // shared random sequence, which shifts the draws made after it.
    verdictText->angle = kit::Util::lerp(-kMaxTilt, kMaxTilt, rt::Random::next());
    layout();
}

NamedSprite& NamedSprite::setPos(int x, int y) {
    pos.make(x, y);
    layout();
    return *this;
}

NamedSprite& NamedSprite::setScale(double scale) {
    sprite->scale.make(scale, scale);
    layout();
    return *this;
}

NamedSprite& NamedSprite::setFrame(int frame) {
    sprite->frame = frame;
    return *this;
}

NamedSprite& NamedSprite::setName(const std::string& name) {
    nameText->setText(name);
    layout();
    return *this;
}

NamedSprite& NamedSprite::setVerdict(const std::string& verdict, std::uint32_t color) {
    verdictText->setText(verdict);
    verdictText->color = color;
    layout();
    return *this;
}

// Reads the scale back from the picture, so there is no second copy to keep in step. At scale 2
// the name lies 2 * (40 - 10) = 60 below pos.y and the verdict 32 below.
void NamedSprite::layout() {
    const double s = sprite->scale.x;
    sprite->x = pos.x - kFrameWidth / 2.0;
    sprite->y = pos.y;
    nameText->x = pos.x - kTextWidth / 2.0;
    nameText->y = pos.y + s * (kFrameHeight - kNameRise);
    verdictText->x = pos.x - kTextWidth / 2.0;
    verdictText->y = pos.y + kVerdictDrop * s;
}

}  // namespace corvalis
