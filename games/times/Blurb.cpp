/*
 * Lays out one feed strip whose text, icons and marks are separate objects, so their positions
 * have to be rewritten on each visible update. The owner sets the story first and then calls
 * setVisible, which asks the story whether the icons appear. From then on update moves the text
 * and icons with the strip and turns the two marks on or off from the size fields.
 */
#include "times/Blurb.h"

#include "times/Assets.h"
#include "times/NewsItem.h"
#include "times/PaperSummary.h"

namespace times {

namespace {

// Offsets of the size icons on the strip's dark panel.
constexpr kit::FlxPoint kIconOffsetB{204, 4};
// With widths of 21, 14 and 9 the icons end at 225, 243 and 256, which leaves 4 pixels after each.
constexpr kit::FlxPoint kIconOffsetM{229, 4};
constexpr kit::FlxPoint kIconOffsetS{247, 4};

std::shared_ptr<kit::FlxSprite> hiddenSprite(rt::AssetClass graphic) {
    auto sprite = std::make_shared<kit::FlxSprite>(0, 0, graphic);
    sprite->visible = false;
    return sprite;
}

void placeAt(kit::FlxSprite& sprite, const kit::FlxSprite& strip, kit::FlxPoint offset) {
    sprite.x = strip.x + offset.x;
    sprite.y = strip.y + offset.y;
}

}  // namespace

Blurb::Blurb()
    : kit::FlxSprite(0, 0, Assets::blurb),
      text(std::make_shared<kit::FlxText>(0, 0, kTextWidth)),
      checkSprite(hiddenSprite(Assets::blurbCheck)),
      articleSpriteS(hiddenSprite(Assets::blurbArticleS)),
      articleSpriteM(hiddenSprite(Assets::blurbArticleM)),
      articleSpriteB(hiddenSprite(Assets::blurbArticleB)),
      draggingSprite(hiddenSprite(Assets::dragging)) {
    text->setFormat("FEED", 8, 0xFF000000, "left");
    setVisible(false);
}

void Blurb::setVisible(bool visible) {
    this->visible = visible;
    text->visible = visible;
    const bool withIcons = visible && newsItem && newsItem->hasArticleText();
    articleSpriteS->visible = withIcons;
    articleSpriteM->visible = withIcons;
    articleSpriteB->visible = withIcons;
    // Shown along with the icons for now; the next update hides it again if checkedArticleSize is
    // -1.
    checkSprite->visible = withIcons;
    draggingSprite->visible = false;
}

kit::FlxSprite* Blurb::iconForSize(int articleSize) const {
    switch (articleSize) {
        case PaperSummary::kArticleSizeS: return articleSpriteS.get();
        case PaperSummary::kArticleSizeM: return articleSpriteM.get();
        case PaperSummary::kArticleSizeB: return articleSpriteB.get();
        default: return nullptr;
    }
}

void Blurb::update() {
    kit::FlxSprite::update();
    if (!visible) return;
    text->x = x + kTextInset;
    text->y = y;
    placeAt(*articleSpriteB, *this, kIconOffsetB);
    placeAt(*articleSpriteM, *this, kIconOffsetM);
    placeAt(*articleSpriteS, *this, kIconOffsetS);
    // The marks take their positions from the icons, so the icons must be placed first.
    placeMark(*checkSprite, checkedArticleSize);
    placeMark(*draggingSprite, draggingArticleSize);
}

void Blurb::placeMark(kit::FlxSprite& mark, int articleSize) const {
    const kit::FlxSprite* icon = articleSize < 0 ? nullptr : iconForSize(articleSize);
    mark.visible = icon != nullptr;
    if (!icon) return;
    // The 11 x 15 dragging mark on the 21 x 23 big icon lands 5 pixels right of the icon's corner
    // and 4 below it.
    mark.x = icon->x + icon->width / 2 - mark.width / 2;
    mark.y = icon->y + icon->height / 2 - mark.height / 2;
}

}  // namespace times
