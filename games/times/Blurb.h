#pragma once
#include <memory>

#include "kit/FlxSprite.h"
#include "kit/FlxText.h"

namespace times {

class NewsItem;

// One entry of the news feed: a 260 x 30 strip with the story's blurb text and, for a story with
// an article text, three size icons on the dark panel, a check mark on the icon of the size at
// which the story lies on the page and a dragging mark on the size being dragged.
class Blurb : public kit::FlxSprite {
public:
    static constexpr int kTextInset = 10;  // the text starts this far right of the strip's corner
    static constexpr int kTextWidth = 180;

    // At (0, 0), everything hidden, both size fields -1.
    Blurb();

    // Shows or hides the strip and its text; the icons and check mark only show for a story
    // with an article text; the dragging mark is always hidden here.
    void setVisible(bool visible);
    // While visible: places the text and icons on the strip and the marks on their icons.
    void update() override;

    // The icon of a size constant, or nullptr for another value.
    kit::FlxSprite* iconForSize(int articleSize) const;

    std::shared_ptr<kit::FlxText> text;
    NewsItem* newsItem = nullptr;  // the story; none until first used
    std::shared_ptr<kit::FlxSprite> checkSprite;
    std::shared_ptr<kit::FlxSprite> articleSpriteS;
    std::shared_ptr<kit::FlxSprite> articleSpriteM;
    std::shared_ptr<kit::FlxSprite> articleSpriteB;
    int checkedArticleSize = -1;   // size at which the story lies on the page, or -1
    int draggingArticleSize = -1;  // size at which the story is being dragged, or -1
    std::shared_ptr<kit::FlxSprite> draggingSprite;

private:
    // Shows the mark centred on the icon of the size, or hides it for -1.
    void placeMark(kit::FlxSprite& mark, int articleSize) const;
};

}  // namespace times
