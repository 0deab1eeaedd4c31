/*
 * Manages a fixed pool of blurbs as a list that grows downwards while its top slides up. addBlurb
 * fills a free blurb and raises the target, and update moves the top towards that target and
 * stacks the visible blurbs below it. In the other direction, update asks the page at which size
 * each story lies or is being dragged and stores the answers in the blurb for its marks. Presses
 * arrive through the stage listener, outside update, and are passed to the page.
 */
#include "times/Feed.h"

#include "kit/FlxG.h"
#include "times/Assets.h"
#include "times/Blurb.h"
#include "times/Const.h"
#include "times/NewsItem.h"
#include "times/Paper.h"

namespace times {

Feed::Feed(std::shared_ptr<Paper> paper)
    : kit::FlxSprite(Const::feedX, Const::feedY, NoGraphic{}),
      blurbs(std::make_shared<kit::FlxGroup>()),
      subObjects(std::make_shared<kit::FlxGroup>()),
      blurbsTop(Const::feedH),
      blurbsTopTarget(Const::feedH),
      paper(std::move(paper)) {
    makeGraphic(Const::feedW, Const::feedH, 0);
    for (int i = 0; i < kPoolSize; ++i) {
        auto blurb = blurbs->add(std::make_shared<Blurb>());
        subObjects->add(blurb);
        subObjects->add(blurb->text);
        subObjects->add(blurb->articleSpriteS);
        subObjects->add(blurb->articleSpriteM);
        subObjects->add(blurb->articleSpriteB);
        subObjects->add(blurb->checkSprite);
        subObjects->add(blurb->draggingSprite);
    }
    // The callback holds this, so the feed must stay at the same address while it listens.
    mouseDownListener_ =
        kit::StageListener(rt::Stage::EventType::MouseDown, [this](const rt::StageEvent&) { onMouseDown(); });
}

// The cast is unchecked: the group must hold nothing but Blurb objects, and the index must be
// within it.
Blurb& Feed::blurbAt(int index) const { return static_cast<Blurb&>(*blurbs->members[index]); }

bool Feed::hasBlurb(const NewsItem* item) const {
    for (int i = 0; i < blurbs->length(); ++i)
        if (blurbAt(i).visible && blurbAt(i).newsItem == item) return true;
    return false;
}

void Feed::addBlurb(NewsItem* item) {
    if (!item) return;
    for (int i = 0; i < blurbs->length(); ++i) {
        Blurb& blurb = blurbAt(i);
        // Visibility doubles as the in-use flag of the pool.
        if (blurb.visible) continue;
        // The story must be set before setVisible, which reads it to decide on the icons.
        blurb.newsItem = item;
        blurb.text->setText(item->getBlurbText());
        blurb.text->color = item->isRebelLeader() ? 0xFFFF0000 : 0xFF000000;
        blurb.setVisible(true);
        // Makes room for one more strip: at a height of 30 the first story moves the target from
        // 320 to 290, and a full pool of ten brings it to 20.
        blurbsTopTarget -= blurb.height;
        kit::FlxG::play(Assets::feedSound, 0.25);
        return;
    }
}

void Feed::onMouseDown() {
    const kit::FlxPoint pointer{kit::FlxG::mouse.x, kit::FlxG::mouse.y};
    if (!enabled || !overlapsPoint(pointer)) return;
    for (int i = 0; i < blurbs->length(); ++i) {
        Blurb& blurb = blurbAt(i);
        if (!blurb.visible || !blurb.newsItem || !blurb.newsItem->hasArticleText() || !blurb.overlapsPoint(pointer))
            continue;
        if (blurb.articleSpriteS->overlapsPoint(pointer))
            paper->spawnArticleAtMouse(Paper::kArticleSizeS, Assets::articleS, blurb.newsItem);
        if (blurb.articleSpriteM->overlapsPoint(pointer))
            paper->spawnArticleAtMouse(Paper::kArticleSizeM, Assets::articleM, blurb.newsItem);
        if (blurb.articleSpriteB->overlapsPoint(pointer))
            paper->spawnArticleAtMouse(Paper::kArticleSizeB, Assets::articleB, blurb.newsItem);
    }
}

void Feed::update() {
    // Rows sit on whole pixels, while blurbsTop keeps its fraction so that slow steps still add
    // up.
    int rowY = static_cast<int>(blurbsTop);
    for (int i = 0; i < blurbs->length(); ++i) {
        Blurb& blurb = blurbAt(i);
        if (!blurb.visible) continue;
        blurb.x = x;
        blurb.y = rowY;
        rowY = static_cast<int>(rowY + blurb.height);
        blurb.checkedArticleSize = paper->getArticleSizeWithNewsItem(blurb.newsItem);
        blurb.draggingArticleSize = paper->getDraggingArticleSizeWithNewsItem(blurb.newsItem);
    }
    if (blurbsTop > blurbsTopTarget) {
        blurbsTop -= kSlideSpeed * kit::FlxG::elapsed;
        // Stops a long step from carrying the list past its target. A 30-pixel strip takes 0.3
        // seconds to slide in.
        if (blurbsTop < blurbsTopTarget) blurbsTop = blurbsTopTarget;
    }
    kit::FlxSprite::update();
}

}  // namespace times
