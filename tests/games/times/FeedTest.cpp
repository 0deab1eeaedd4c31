// The news feed: blurbs arriving and sliding in, their size icons starting drags on the page,
// the check and dragging marks, and the disabled feed, with the real movie's pictures and fonts.
#include <gtest/gtest.h>

#include "PageFixture.h"
#include "times/Const.h"

namespace times {
namespace {

// Drives the feed as a player would: a story is added, the list slides for a number of steps, and
// the mouse presses an icon. settle() divides the full height by the distance covered in one step
// and adds two steps, which covers the truncated division and the blurbs following the list's top
// a step later.
class FeedTest : public PageFixture {
protected:
    // Lets the list slide until it rests.
    void settle() { step(static_cast<int>(Const::feedH / (Feed::kSlideSpeed * kit::FlxG::elapsed)) + 2); }

    // The press goes to where the icon is now, so let the list settle first; during a slide the
    // icons are still moving.
    void pressIcon(const Blurb& blurb, int size) {
        const auto [x, y] = iconCentre(blurb, size);
        press(x, y);
    }

    // Built without article text, which is why its blurb is expected to carry no size icons.
    static NewsItem rebelMessage() { return NewsItem(3, -1, NewsItem::kLoyaltyNone, false, "*** Meet me at the old mill."); }
};

TEST_F(FeedTest, PoolOfTenBlurbsWithTheirPartsInDrawingOrder) {
    ASSERT_EQ(feed->blurbs->length(), Feed::kPoolSize);
    // Each blurb takes seven consecutive slots: itself, its text, three icons and two marks. Part
    // k of blurb i sits at 7 * i + k, so the check mark of blurb 2 is member 19. The marks come
    // after the icons they have to cover.
    ASSERT_EQ(feed->subObjects->length(), 7 * Feed::kPoolSize);
    for (int i = 0; i < Feed::kPoolSize; ++i) {
        const Blurb& b = feed->blurbAt(i);
        const auto& m = feed->subObjects->members;
        EXPECT_EQ(m[7 * i].get(), &b);
        EXPECT_EQ(m[7 * i + 1], b.text);
        EXPECT_EQ(m[7 * i + 2], b.articleSpriteS);
        EXPECT_EQ(m[7 * i + 3], b.articleSpriteM);
        EXPECT_EQ(m[7 * i + 4], b.articleSpriteB);
        EXPECT_EQ(m[7 * i + 5], b.checkSprite);
        EXPECT_EQ(m[7 * i + 6], b.draggingSprite);
        EXPECT_FALSE(b.visible || b.text->visible || b.articleSpriteS->visible || b.checkSprite->visible);
        // -1 stands for no size: the story is neither on the page nor being dragged.
        EXPECT_EQ(b.checkedArticleSize, -1);
        EXPECT_EQ(b.draggingArticleSize, -1);
    }
    // The empty list waits at 320, and each story shown lifts the target by 30.
    EXPECT_EQ(feed->blurbsTop, 320);
    EXPECT_EQ(feed->blurbsTopTarget, 320);
    EXPECT_EQ(feed->x, 60);
    EXPECT_EQ(feed->width, 260);
    EXPECT_EQ(feed->height, 320);
}

TEST_F(FeedTest, ArrivingStoryFillsTheNextBlurbAndSlidesIn) {
    // The feed keeps a pointer to the story, not a copy, so these locals have to outlive its use
    // in the test.
    NewsItem harvest = story("Record harvest");
    NewsItem rebel = rebelMessage();
    EXPECT_FALSE(feed->hasBlurb(&harvest));
    feed->addBlurb(&harvest);
    feed->addBlurb(&rebel);

    const Blurb& first = feed->blurbAt(0);
    const Blurb& second = feed->blurbAt(1);
    EXPECT_TRUE(feed->hasBlurb(&harvest));
    EXPECT_TRUE(feed->hasBlurb(&rebel));
    EXPECT_EQ(first.newsItem, &harvest);
    EXPECT_EQ(first.text->getText(), "Blurb of Record harvest");
    EXPECT_EQ(first.text->color & 0xFFFFFF, 0x000000u);
    EXPECT_TRUE(first.articleSpriteS->visible && first.articleSpriteM->visible && first.articleSpriteB->visible);
    EXPECT_EQ(second.text->color & 0xFFFFFF, 0xFF0000u) << "a rebel leader's message is red";
    EXPECT_FALSE(second.articleSpriteS->visible || second.articleSpriteM->visible || second.articleSpriteB->visible)
        << "a story without an article carries no icons";
    EXPECT_FALSE(feed->blurbAt(2).visible);
    // Two blurbs of 30 pixels: 320 - 60 = 260. The target jumps at once, while blurbsTop only
    // moves in later steps.
    EXPECT_EQ(feed->blurbsTopTarget, 260);

    const auto started = rt::AudioMixer::instance().startedLog();
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[0].name, "Assets_feedSound");
    EXPECT_DOUBLE_EQ(started[0].volume, 0.25 * kit::FlxG::volume);

    // 60 pixels at 100 pixels a second of 0.016 s steps: 38 steps.
    step(37);
    EXPECT_GT(feed->blurbsTop, 260);
    step();
    EXPECT_EQ(feed->blurbsTop, 260);
    // One more step lets the blurbs and their parts take over the final position of the top.
    step();
    EXPECT_EQ(first.y, 260);
    EXPECT_EQ(second.y, 290);
    EXPECT_EQ(first.x, 60);
    EXPECT_EQ(first.text->x, 70);
    EXPECT_EQ(first.text->y, 260);
    // On screen the icons run from big to small, the reverse of their order among the members.
    EXPECT_EQ(first.articleSpriteB->x, 264);
    EXPECT_EQ(first.articleSpriteM->x, 289);
    EXPECT_EQ(first.articleSpriteS->x, 307);
    EXPECT_EQ(first.articleSpriteS->y, 264);
}

TEST_F(FeedTest, TenBlurbsRestAtTheTopAndAnEleventhIsNotShown) {
    std::vector<NewsItem> items;
    // All stories are added before any address is taken, because a growing vector moves its
    // elements and would leave the feed with dangling pointers.
    for (int i = 0; i < 11; ++i) items.push_back(story("Story " + std::to_string(i)));
    for (int i = 0; i < 10; ++i) feed->addBlurb(&items[i]);
    // Drops the sounds of the ten arrivals, so the empty list below speaks for the eleventh story
    // alone.
    forgetSounds();
    feed->addBlurb(&items[10]);
    EXPECT_FALSE(feed->hasBlurb(&items[10]));
    EXPECT_TRUE(soundsStarted().empty());
    // 320 - 10 * 30 = 20. Counting the eleventh story would have given -10.
    EXPECT_EQ(feed->blurbsTopTarget, 20);
    settle();
    EXPECT_EQ(feed->blurbsTop, 20);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(feed->blurbAt(i).y, 20 + 30 * i) << i;
}

TEST_F(FeedTest, SizeIconsStartADragOfTheStoryAtTheirSize) {
    NewsItem item = story("Bridge opened");
    feed->addBlurb(&item);
    settle();
    const Blurb& blurb = feed->blurbAt(0);
    const struct {
        int size;
        rt::AssetClass bitmap;
    } cases[] = {{Paper::kArticleSizeS, Assets::articleS},
                 {Paper::kArticleSizeM, Assets::articleM},
                 {Paper::kArticleSizeB, Assets::articleB}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        forgetSounds();
        pressIcon(blurb, c.size);
        Article* held = paper->draggingArticle;
        ASSERT_NE(held, nullptr);
        EXPECT_EQ(held->articleSize, c.size);
        EXPECT_EQ(held->newsItem, &item);
        EXPECT_EQ(held->text->getText(), "Bridge opened");
        EXPECT_TRUE(held->pixels() == *rt::Library::bitmap(c.bitmap));
        EXPECT_EQ(soundsStarted(), std::vector<std::string>{"Assets_dragSound"});
        EXPECT_EQ(visibleArticles(), 1) << "one press starts one drag";
        // The first step brings the dragged size to the blurb, and the mark is checked after the
        // second.
        step();
        EXPECT_EQ(blurb.draggingArticleSize, c.size);
        step();
        EXPECT_TRUE(blurb.draggingSprite->visible);
        const kit::FlxSprite& icon = *blurb.iconForSize(c.size);
        EXPECT_DOUBLE_EQ(blurb.draggingSprite->x + blurb.draggingSprite->width / 2, icon.x + icon.width / 2);
        EXPECT_DOUBLE_EQ(blurb.draggingSprite->y + blurb.draggingSprite->height / 2, icon.y + icon.height / 2);
        // Ends the drag away from the page. The next round expects exactly one visible article, so
        // nothing of this one may remain.
        release(100, 100);
    }
}

TEST_F(FeedTest, PressesOutsideTheIconsDoNothing) {
    NewsItem item = story("Weather fine");
    NewsItem rebel = rebelMessage();
    feed->addBlurb(&item);
    feed->addBlurb(&rebel);
    // The table below copies coordinates from the blurbs, so they must be at rest first, at 260
    // and 290.
    settle();
    const Blurb& plain = feed->blurbAt(0);
    const Blurb& red = feed->blurbAt(1);
    const struct {
        const char* what;
        double x, y;
    } cases[] = {
        {"on the blurb's text", 120, plain.y + 15},
        {"on the dark panel between icons", 287, plain.y + 15},
        {"on an icon's edge", plain.articleSpriteS->x, plain.y + 12},
        {"where a red blurb would have its small icon", 311, red.y + 12},
        {"where a red blurb would have its big icon", 274, red.y + 15},
        {"above the list", 311, 100},
    };
    // The points sit close to the icons on purpose. The panel point at 287 lies just left of the
    // medium icon at 289, and the edge point uses the small icon's own x, so a press exactly on
    // the border must miss.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        press(c.x, c.y);
        EXPECT_EQ(paper->draggingArticle, nullptr);
        EXPECT_EQ(visibleArticles(), 0);
    }
}

TEST_F(FeedTest, MarksShowWhereTheStoryIsAndWhereItIsGoing) {
    NewsItem item = story("Dam holds");
    feed->addBlurb(&item);
    settle();
    const Blurb& blurb = feed->blurbAt(0);

    pressIcon(blurb, Paper::kArticleSizeM);
    // The feed spans x from 60 to 320, so 380 lies beyond it, on the page, and the drop places the
    // article there.
    release(380, 90);
    step();
    EXPECT_EQ(blurb.checkedArticleSize, Paper::kArticleSizeM);
    EXPECT_EQ(blurb.draggingArticleSize, -1);
    step();
    EXPECT_TRUE(blurb.checkSprite->visible);
    EXPECT_FALSE(blurb.draggingSprite->visible);
    const kit::FlxSprite& medium = *blurb.articleSpriteM;
    // The mark is centred on the icon, so its corner is the icon's centre minus half the mark's
    // own size.
    EXPECT_DOUBLE_EQ(blurb.checkSprite->x, medium.x + medium.width / 2 - blurb.checkSprite->width / 2);
    EXPECT_DOUBLE_EQ(blurb.checkSprite->y, medium.y + medium.height / 2 - blurb.checkSprite->height / 2);

    // Picked up from the page: the mark turns from check to dragging on the same icon.
    press(380, 90);
    step();
    EXPECT_FALSE(blurb.checkSprite->visible);
    EXPECT_TRUE(blurb.draggingSprite->visible);
    EXPECT_EQ(blurb.draggingArticleSize, Paper::kArticleSizeM);
    release(380, 90);
    step(2);
    EXPECT_TRUE(blurb.checkSprite->visible);
    EXPECT_FALSE(blurb.draggingSprite->visible);

    // The small icon pressed while the story lies on the page at medium size.
    pressIcon(blurb, Paper::kArticleSizeS);
    // Checked with no step in between: the press itself must remove the placed article, or the
    // story would be on the page and in the hand together.
    EXPECT_EQ(paper->getArticleSizeWithNewsItem(&item), -1) << "the medium article left the page at once";
    step(2);
    EXPECT_FALSE(blurb.checkSprite->visible);
    EXPECT_TRUE(blurb.draggingSprite->visible);
    EXPECT_EQ(blurb.draggingArticleSize, Paper::kArticleSizeS);
    // This drop misses the page. The medium article went when the icon was pressed and does not
    // come back, so both marks vanish and the story can be picked again.
    release(200, 200);
    step(2);
    EXPECT_FALSE(blurb.checkSprite->visible || blurb.draggingSprite->visible);
    EXPECT_EQ(visibleArticles(), 0);
}

TEST_F(FeedTest, DisabledFeedIgnoresPressesButStoriesStillArriveAndSlide) {
    NewsItem early = story("Early"), late = story("Late");
    feed->addBlurb(&early);
    settle();
    // Disabling blocks only the mouse; arrivals and sliding go on.
    feed->enabled = false;
    pressIcon(feed->blurbAt(0), Paper::kArticleSizeB);
    EXPECT_EQ(paper->draggingArticle, nullptr);

    feed->addBlurb(&late);
    EXPECT_TRUE(feed->hasBlurb(&late));
    settle();
    EXPECT_EQ(feed->blurbsTop, 260);
    EXPECT_EQ(feed->blurbAt(1).y, 290);
    // This story arrived after the feed was disabled, so its icons must be dead too, not just
    // those that were already there.
    pressIcon(feed->blurbAt(1), Paper::kArticleSizeS);
    EXPECT_EQ(paper->draggingArticle, nullptr);
}

}  // namespace
}  // namespace times
