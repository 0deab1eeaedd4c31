#pragma once
#include <memory>

#include "kit/FlxPoint.h"
#include "kit/FlxSprite.h"
#include "kit/FlxText.h"
#include "runtime/Library.h"

namespace times {

class NewsItem;

// One article of the page's pool: the size's article block with the story's headline written on
// it. Free while invisible; the page shows, moves and hides it. The text is a separate object
// (the page draws it right after the block) and is never tinted.
class Article : public kit::FlxSprite {
public:
    // Invisible at (0, 0) with the graphic; the text black, left-aligned, wrapped at textWidth,
    // in the size's article font, invisible.
    Article(rt::AssetClass graphic, int articleSize, kit::FlxPoint textOffset, int textWidth);

    // Shows or hides the block and its text together.
    void setVisible(bool visible);
    // While visible, keeps the text at the block's corner plus textOffset.
    void update() override;

    NewsItem* newsItem = nullptr;  // the story shown; none until first used
    std::shared_ptr<kit::FlxText> text;
    kit::FlxPoint textOffset;
    int articleSize;
};

}  // namespace times
