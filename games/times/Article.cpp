/*
 * Pairs a sprite with a separate headline text whose font follows from the article size. The
 * constructor leaves both hidden, setVisible switches them together, and update carries the
 * sprite's position over to the text on each visible step.
 */
#include "times/Article.h"

#include "times/PaperSummary.h"

namespace times {

namespace {

struct TextStyle {
    const char* font;
    double size;
};

// Each size writes its headline in its own face: the big one large, for the front-page lead.
TextStyle styleForSize(int articleSize) {
    switch (articleSize) {
        case PaperSummary::kArticleSizeS: return {"ARTICLES", 8};
        case PaperSummary::kArticleSizeM: return {"ARTICLEM", 8};
        // Any value other than the small and medium constants gets the big face.
        default: return {"ARTICLEB", 16};
    }
}

}  // namespace

Article::Article(rt::AssetClass graphic, int articleSize, kit::FlxPoint textOffset, int textWidth)
    : kit::FlxSprite(0, 0, graphic),
      text(std::make_shared<kit::FlxText>(0, 0, textWidth)),
      textOffset(textOffset),
      articleSize(articleSize) {
    visible = false;
    text->color = 0xFF000000;
    text->visible = false;
    text->smoothing = false;
    const TextStyle style = styleForSize(articleSize);
    text->setFont(style.font);
    text->setSize(style.size);
}

void Article::setVisible(bool visible) {
    this->visible = visible;
    text->visible = visible;
}

void Article::update() {
    kit::FlxSprite::update();
    if (!visible) return;
    // Done after the base update, so that a position change made there reaches the text in the
    // same step.
    text->x = x + textOffset.x;
    text->y = y + textOffset.y;
}

}  // namespace times
