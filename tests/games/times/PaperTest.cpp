// The front page: the article pool, dragging and dropping onto the grid, refusals, the marks the
// feed reads and the tally, with the real movie's pictures and fonts.
#include <gtest/gtest.h>

#include "PageFixture.h"
#include "times/Const.h"
#include "times/PaperSummary.h"

namespace times {
namespace {

using PaperTest = PageFixture;

// The articles exist from the start and are reused, so a drag takes a free one of the wanted size.
// The size repeats every three indexes, which gives ten of each.
TEST_F(PaperTest, PoolHoldsTenRoundsOfBigMediumSmallAllFree) {
    ASSERT_EQ(paper->articleCount(), 30);
    for (int i = 0; i < 30; ++i) {
        const Article& a = paper->articleAt(i);
        const int expected[] = {Paper::kArticleSizeB, Paper::kArticleSizeM, Paper::kArticleSizeS};
        EXPECT_EQ(a.articleSize, expected[i % 3]) << i;
        EXPECT_FALSE(a.visible);
        EXPECT_FALSE(a.text->visible);
    }
    // Nameplate first, then every article followed by its own text.
    ASSERT_EQ(paper->subObjects->length(), 61);
    EXPECT_EQ(paper->subObjects->members[0], paper->logoSprite);
    // Article i sits at 1 + 2i and its text at 2 + 2i, so the last text, for i = 29, is at 60. A
    // group draws its members in order, which puts a text above its own article but below the
    // articles that follow.
    EXPECT_EQ(paper->subObjects->members[1].get(), &paper->articleAt(0));
    EXPECT_EQ(paper->subObjects->members[2], paper->articleAt(0).text);
    EXPECT_EQ(paper->subObjects->members[60], paper->articleAt(29).text);
    EXPECT_EQ(paper->x, Const::paperX);
    EXPECT_EQ(paper->y, Const::paperY);
    EXPECT_EQ(paper->width, Const::paperW);
    EXPECT_EQ(paper->height, Const::paperH);
}

TEST_F(PaperTest, NameplateFollowsTheGovernmentInControl) {
    EXPECT_EQ(paper->logoSprite->x, 360);
    EXPECT_EQ(paper->logoSprite->y, 10);
    const auto varkovia = paper->logoSprite->framePixels();
    // SetUp built its page before this flag changed, so a new page is built to show the other
    // nameplate.
    status->stateInControl = false;
    build();
    EXPECT_EQ(paper->logoSprite->x, 360);
    EXPECT_EQ(paper->logoSprite->width, 140);
    EXPECT_FALSE(paper->logoSprite->framePixels() == varkovia);
    EXPECT_TRUE(paper->logoSprite->framePixels() == *rt::Library::bitmap(Assets::logoSmall2));
}

// The article's corner is the pointer less half the article's size. Each axis then rounds to the
// nearest 50 px line counted from (330, 40). The medium let go at (431, 166) has its corner at
// (381, 116), which is 51 and 76 px in; these round to 50 and 100, so it lands at (380, 140).
TEST_F(PaperTest, DropSnapsToTheNearestCellInsideThePage) {
    // Half a cell rounds up: a small article is 50 x 100, so the pointer at (380, 115) puts its
    // corner at (355, 65), 25 px past a line on both axes, and it goes on to (380, 90). The result
    // also has to keep the whole article on the page, which ends at (530, 290): the medium at the
    // right edge would round to (480, 240) but lands at (430, 190).
    struct Case {
        const char* what;
        int size;
        double pointerX, pointerY;  // where the pointer lets go; the article is centred on it
        double x, y;                // where the article lands
    } cases[] = {
        {"small near the top-left cell", Paper::kArticleSizeS, 356, 91, 330, 40},
        {"small 25 px past a boundary rounds on", Paper::kArticleSizeS, 380, 115, 380, 90},
        {"small 24 px past a boundary rounds back", Paper::kArticleSizeS, 379, 114, 330, 40},
        {"medium in the middle", Paper::kArticleSizeM, 431, 166, 380, 140},
        {"big just inside the top-left corner is clamped", Paper::kArticleSizeB, 331, 41, 330, 40},
        {"big just inside the bottom-right corner is clamped", Paper::kArticleSizeB, 529, 289, 380, 140},
        {"medium at the right edge", Paper::kArticleSizeM, 520, 280, 430, 190},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without a fresh page the article of the previous case would still lie there, and an
        // overlapping drop would be refused.
        build();
        NewsItem item = story("Harvest record");
        forgetSounds();
        Article* a = placeAt(item, c.size, c.pointerX, c.pointerY);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->articleSize, c.size);
        EXPECT_TRUE(a->visible);
        EXPECT_EQ(a->x, c.x);
        EXPECT_EQ(a->y, c.y);
        EXPECT_EQ(paper->draggingArticle, nullptr);
        EXPECT_EQ(paper->getArticleSizeWithNewsItem(&item), c.size);
        EXPECT_EQ(soundsStarted(), (std::vector<std::string>{"Assets_dragSound", "Assets_dropSound"}));
        // The drop happens inside the stage event, between steps, so the text is checked only
        // after one more step.
        step();
        EXPECT_EQ(a->text->x, a->x + a->textOffset.x);
        EXPECT_EQ(a->text->y, a->y + a->textOffset.y);
        EXPECT_TRUE(a->text->visible);
        EXPECT_EQ(a->text->getText(), "Harvest record");
    }
}

// While held, a story answers to the dragging query and the placed query gives -1; after a drop on
// the page it is the other way round.
TEST_F(PaperTest, HeldArticleFollowsThePointerUnsnapped) {
    NewsItem item = story("Minister opens bridge");
    paper->spawnArticleAtMouse(Paper::kArticleSizeM, Assets::articleM, &item);
    Article* held = paper->draggingArticle;
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(paper->getDraggingArticleSizeWithNewsItem(&item), Paper::kArticleSizeM);
    EXPECT_EQ(paper->getArticleSizeWithNewsItem(&item), -1);
    moveTo(203, 77);
    // A medium article is 100 x 100, so its corner is (203 - 50, 77 - 50). That is off the page
    // and on no grid line: neither snapping nor clamping applies until the release. The text keeps
    // its 10 px offset in the same step.
    EXPECT_EQ(held->x, 153);
    EXPECT_EQ(held->y, 27);
    EXPECT_EQ(held->text->x, 163);
}

// The pointer must be strictly inside the page for a drop to count, so x = 330 or 530 and y = 40
// or 290 are already outside. The snapping cases show that one pixel further in, at (331, 41) or
// (529, 289), is accepted.
TEST_F(PaperTest, ReleasesOffThePageOrOnItsBorderTakeTheStoryAway) {
    const struct {
        const char* what;
        double x, y;
    } cases[] = {
        {"over the feed", 200, 150},
        {"on the left border", 330, 150},
        {"on the top border", 400, 40},
        {"on the right border", 530, 150},
        {"on the bottom border", 400, 290},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NewsItem item = story("Dam holds");
        forgetSounds();
        // No rebuild is needed between these cases, since a refused article goes back to being
        // hidden and leaves the page empty. The drop sound plays for a refusal too.
        Article* a = placeAt(item, Paper::kArticleSizeS, c.x, c.y);
        ASSERT_NE(a, nullptr);
        EXPECT_FALSE(a->visible);
        EXPECT_FALSE(a->text->visible);
        EXPECT_EQ(paper->getArticleSizeWithNewsItem(&item), -1);
        EXPECT_EQ(soundsStarted(), (std::vector<std::string>{"Assets_dragSound", "Assets_dropSound"}));
    }
    EXPECT_EQ(visibleArticles(), 0);
}

// A drop is refused only when the articles share area. Neighbours on the grid touch along their
// edges, so counting a shared edge as overlap would make a full page impossible.
TEST_F(PaperTest, OverlappingDropLeavesThePageButSharedEdgesAreFine) {
    NewsItem first = story("First"), beside = story("Beside"), below = story("Below"), onTop = story("On top");
    Article* a = placeAt(first, Paper::kArticleSizeS, 355, 90);    // cell (0, 0), 1 x 2
    Article* b = placeAt(beside, Paper::kArticleSizeS, 405, 90);   // cell (1, 0): shares a side
    Article* c = placeAt(below, Paper::kArticleSizeM, 380, 190);   // cells (0..1, 2..3): shares the bottom
    ASSERT_TRUE(a && b && c);
    EXPECT_TRUE(a->visible);
    EXPECT_TRUE(b->visible);
    EXPECT_TRUE(c->visible);
    EXPECT_EQ(c->y, 140);

    // A big article let go over all three shares area with them: it goes, they stay.
    paper->spawnArticleAtMouse(Paper::kArticleSizeB, Assets::articleB, &onTop);
    Article* d = paper->draggingArticle;
    // Centred here, the 150 x 150 article spans (345, 55) to (495, 205) and so covers part of all
    // three placed ones. Snapped to (330, 40) it would still overlap them.
    moveTo(420, 130);
    step();
    EXPECT_EQ(d->color & 0xFFFFFF, 0xFF0000u) << "the dragged article shows red over others";
    EXPECT_EQ(a->color & 0xFFFFFF, 0xFF0000u) << "and so do the ones under it";
    release(420, 130);
    EXPECT_FALSE(d->visible);
    EXPECT_TRUE(a->visible && b->visible && c->visible);
    EXPECT_EQ(visibleArticles(), 3);
    // The colours are brought up to date by a step, so the red of the placed articles is checked
    // only after one has run since the refusal.
    step();
    EXPECT_EQ(a->color & 0xFFFFFF, 0xFFFFFFu) << "red goes once nothing overlaps";
    EXPECT_EQ(paper->getSummary().numArticles, 3) << "the refused article is not counted";
}

TEST_F(PaperTest, PlacedArticleCanBeMovedOrDraggedAway) {
    NewsItem item = story("Trains run on time");
    Article* a = placeAt(item, Paper::kArticleSizeM, 380, 90);
    ASSERT_TRUE(a && a->visible);
    EXPECT_EQ(a->x, 330);

    // Red is set by hand to stand for a mark left by an earlier overlap; the article must be plain
    // white again once it is picked up.
    a->color = 0xFFFF0000;
    forgetSounds();
    press(360, 60);
    EXPECT_EQ(paper->draggingArticle, a);
    EXPECT_EQ(a->color, 0xFFFFFFFFu);
    EXPECT_EQ(paper->getArticleSizeWithNewsItem(&item), -1);
    EXPECT_EQ(paper->getDraggingArticleSizeWithNewsItem(&item), Paper::kArticleSizeM);
    // The corner at (430, 190) is already on the grid and is the furthest a medium article can go
    // to the right and down. The same pooled article moves; no second one is taken.
    release(480, 240);
    EXPECT_TRUE(a->visible);
    EXPECT_EQ(a->x, 430);
    EXPECT_EQ(a->y, 190);
    EXPECT_EQ(soundsStarted(), (std::vector<std::string>{"Assets_dragSound", "Assets_dropSound"}));

    press(470, 230);
    EXPECT_EQ(paper->draggingArticle, a);
    release(100, 100);
    EXPECT_FALSE(a->visible);
    EXPECT_EQ(visibleArticles(), 0);
}

// A press finds an article only when the pointer is strictly within it, the same rule as for the
// page's own border. The small article here spans x from 330 to 380, so a press at x = 330 misses
// it.
TEST_F(PaperTest, PressWhereNoArticleLiesPicksNothingUp) {
    NewsItem item = story("Quiet day");
    placeAt(item, Paper::kArticleSizeS, 355, 90);
    forgetSounds();
    press(500, 250);
    EXPECT_EQ(paper->draggingArticle, nullptr);
    press(330, 60);  // on the article's left edge: not over it
    EXPECT_EQ(paper->draggingArticle, nullptr);
    EXPECT_TRUE(soundsStarted().empty());
}

// A story is on the page at most once. Starting a new drag of it hides the placed copy at the
// start, not at the drop, so letting the new one go off the page leaves the story nowhere.
TEST_F(PaperTest, PullingAStoryOutAgainTakesItsPlacedCopyOffAtOnce) {
    NewsItem item = story("Festival opens");
    Article* medium = placeAt(item, Paper::kArticleSizeM, 380, 90);
    ASSERT_TRUE(medium->visible);
    paper->spawnArticleAtMouse(Paper::kArticleSizeS, Assets::articleS, &item);
    EXPECT_FALSE(medium->visible);
    EXPECT_EQ(paper->getArticleSizeWithNewsItem(&item), -1);
    EXPECT_EQ(paper->getDraggingArticleSizeWithNewsItem(&item), Paper::kArticleSizeS);
    release(100, 100);
    EXPECT_EQ(visibleArticles(), 0);
}

TEST_F(PaperTest, NewDragFromTheFeedDropsTheHeldArticle) {
    NewsItem one = story("One"), two = story("Two");
    paper->spawnArticleAtMouse(Paper::kArticleSizeB, Assets::articleB, &one);
    ASSERT_NE(paper->draggingArticle, nullptr);
    paper->spawnArticleAtMouse(Paper::kArticleSizeS, Assets::articleS, &two);
    ASSERT_NE(paper->draggingArticle, nullptr);
    EXPECT_EQ(paper->draggingArticle->newsItem, &two);
    EXPECT_EQ(paper->getDraggingArticleSizeWithNewsItem(&one), -1);
    EXPECT_EQ(paper->getArticleSizeWithNewsItem(&one), -1);
    // The held article counts as visible, so 1 means that only the second story's article is left
    // and the first has gone back to the pool.
    EXPECT_EQ(visibleArticles(), 1);
}

// A mouse-up can go missing, for example when the button is let go outside the window. The next
// press must then not swap the held article for the one under the pointer, or the held one would
// be left on the page without a drop.
TEST_F(PaperTest, PressWhileAnArticleIsStillHeldKeepsThatDrag) {
    NewsItem placed = story("Placed"), held = story("Held");
    Article* a = placeAt(placed, Paper::kArticleSizeS, 355, 90);
    paper->spawnArticleAtMouse(Paper::kArticleSizeS, Assets::articleS, &held);
    Article* h = paper->draggingArticle;
    press(355, 90);  // over the placed article; the release of the held one never came
    EXPECT_EQ(paper->draggingArticle, h);
    // The held article lay over the placed one at the press, but overlap decides only at the
    // release: here it lands at x = 430, clear of the other, which ends at 380.
    release(455, 90);
    EXPECT_TRUE(h->visible);
    EXPECT_EQ(h->x, 430);
    EXPECT_TRUE(a->visible);
    EXPECT_EQ(paper->draggingArticle, nullptr);
}

// Ten small articles exist, while a page four cells wide and five high has room for eight, two in
// each column. Real drops therefore can't use up the pool, and the articles are filled in
// directly.
TEST_F(PaperTest, PoolOfASizeCanRunOutWithoutHarm) {
    // Every small article in use (more than the page can hold, set up by hand).
    std::vector<NewsItem> items(11, story("Filler"));
    int small = 0;
    for (int i = 0; i < paper->articleCount(); ++i) {
        Article& a = paper->articleAt(i);
        if (a.articleSize != Paper::kArticleSizeS) continue;
        a.newsItem = &items[small++];
        a.setVisible(true);
    }
    ASSERT_EQ(small, 10);
    // With no free small article the drag simply doesn't start, and none of the ten in use is
    // taken over. Callers must allow for draggingArticle being null after a spawn.
    paper->spawnArticleAtMouse(Paper::kArticleSizeS, Assets::articleS, &items[10]);
    EXPECT_EQ(paper->draggingArticle, nullptr);
    EXPECT_EQ(visibleArticles(), 10);
    // The sizes run out separately: the same story can still be dragged as a medium article.
    paper->spawnArticleAtMouse(Paper::kArticleSizeM, Assets::articleM, &items[10]);
    ASSERT_NE(paper->draggingArticle, nullptr);
    EXPECT_EQ(paper->draggingArticle->articleSize, Paper::kArticleSizeM);
}

TEST_F(PaperTest, DisabledPageIgnoresTheMouseAndDropsWhatIsHeld) {
    NewsItem item = story("Late news");
    Article* a = placeAt(item, Paper::kArticleSizeS, 355, 90);
    paper->enabled = false;
    forgetSounds();
    press(355, 90);
    EXPECT_EQ(paper->draggingArticle, nullptr);
    EXPECT_TRUE(a->visible);
    EXPECT_TRUE(soundsStarted().empty());

    // Held when the time runs out: it leaves the page silently, even from its placed spot.
    paper->enabled = true;
    press(355, 90);
    ASSERT_EQ(paper->draggingArticle, a);
    forgetSounds();
    paper->enabled = false;
    // The step, not the change of the flag, notices that the page is disabled and lets the held
    // article go.
    step();
    EXPECT_EQ(paper->draggingArticle, nullptr);
    EXPECT_FALSE(a->visible);
    // The late mouse-up finds nothing held, so it must neither bring the article back nor play the
    // drop sound.
    release(355, 90);
    EXPECT_TRUE(soundsStarted().empty());
}

TEST_F(PaperTest, ReleaseOnADisabledPageTakesTheHeldArticleAwaySilently) {
    NewsItem item = story("Held at the bell");
    paper->spawnArticleAtMouse(Paper::kArticleSizeS, Assets::articleS, &item);
    Article* held = paper->draggingArticle;
    moveTo(355, 90);
    paper->enabled = false;
    forgetSounds();
    // The event is sent directly because release() runs a step first, and that step would already
    // take the article away, leaving the mouse-up path untested. Stage coordinates are twice the
    // logical ones: (355, 90) becomes (710, 180).
    stage.dispatch(rt::Stage::EventType::MouseUp, {710, 180});
    EXPECT_FALSE(held->visible);
    EXPECT_EQ(paper->draggingArticle, nullptr);
    EXPECT_TRUE(soundsStarted().empty());
}

TEST_F(PaperTest, TallyCountsEachArticleOnThePageOnceBySize) {
    struct Placement {
        int size;
        double x, y;  // pointer at release
    };
    // Coverage is the cells used over 19: one big and five small give 9 + 5 x 2 = 19, eight small
    // 8 x 2 = 16, four medium 4 x 4 = 16. The grid has 20 cells, so the first layout counts as
    // full with the bottom-right cell still empty.
    const struct {
        const char* what;
        std::vector<Placement> layout;
        int articles;
        double coverage;
    } cases[] = {
        {"one big and five small fill the page",
         {{Paper::kArticleSizeB, 405, 115}, {Paper::kArticleSizeS, 505, 90}, {Paper::kArticleSizeS, 505, 190},
          {Paper::kArticleSizeS, 355, 240}, {Paper::kArticleSizeS, 405, 240}, {Paper::kArticleSizeS, 455, 240}},
         6, 1.0},
        {"eight small",
         {{Paper::kArticleSizeS, 355, 90}, {Paper::kArticleSizeS, 405, 90}, {Paper::kArticleSizeS, 455, 90},
          {Paper::kArticleSizeS, 505, 90}, {Paper::kArticleSizeS, 355, 190}, {Paper::kArticleSizeS, 405, 190},
          {Paper::kArticleSizeS, 455, 190}, {Paper::kArticleSizeS, 505, 190}},
         8, 16.0 / 19},
        {"four medium",
         {{Paper::kArticleSizeM, 380, 90}, {Paper::kArticleSizeM, 480, 90}, {Paper::kArticleSizeM, 380, 190},
          {Paper::kArticleSizeM, 480, 190}},
         4, 16.0 / 19},
        {"an empty page", {}, 0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        build();
        std::vector<NewsItem> items;
        items.reserve(c.layout.size());
        // All stories are made before the first is placed, because articles point at them and a
        // vector that grew later would move them.
        for (std::size_t i = 0; i < c.layout.size(); ++i) items.push_back(story("Story " + std::to_string(i)));
        for (std::size_t i = 0; i < c.layout.size(); ++i) placeAt(items[i], c.layout[i].size, c.layout[i].x, c.layout[i].y);
        // Checked before the tally, so that a layout with a refused drop fails here and isn't
        // mistaken for a counting error.
        ASSERT_EQ(visibleArticles(), c.articles);
        const PaperSummary summary = paper->getSummary();
        EXPECT_EQ(summary.numArticles, c.articles);
        EXPECT_DOUBLE_EQ(summary.articleCoveragePercentage, c.coverage);
    }
}

TEST_F(PaperTest, TallyWeighsLoyaltyBySizeAndMarksOnlyPrintedStoriesUsed) {
    NewsItem praise = story("Praise", NewsItem::kLoyaltyUp, true);
    NewsItem scandal = story("Scandal", NewsItem::kLoyaltyDown, false);
    NewsItem dropped = story("Dropped", NewsItem::kLoyaltyUp, true);
    placeAt(praise, Paper::kArticleSizeB, 405, 115);   // +6
    placeAt(scandal, Paper::kArticleSizeM, 380, 240);  // -3
    placeAt(dropped, Paper::kArticleSizeS, 100, 100);  // off the page
    // Pulled out again at another size and placed: counted once, at the new size.
    placeAt(praise, Paper::kArticleSizeS, 505, 90);    // +1 instead of +6
    // Moving the first story from big to small frees its nine cells, so the page holds 2 + 4 = 6
    // cells. Only that story is interesting; the other still counts as an article and for its
    // loyalty.
    const PaperSummary summary = paper->getSummary();
    EXPECT_EQ(summary.numArticles, 2);
    EXPECT_EQ(summary.numInterestingArticles, 1);
    EXPECT_EQ(summary.totalLoyaltyEffect, 1 - 3);
    EXPECT_DOUBLE_EQ(summary.articleCoveragePercentage, 6.0 / 19);

    // Marking is a separate call: reading the summary isn't what marks stories. It goes by what
    // lies on the page now, so a story that was dragged but let go elsewhere stays unused.
    paper->markNewsItemsUsed();
    EXPECT_TRUE(praise.used);
    EXPECT_TRUE(scandal.used);
    EXPECT_FALSE(dropped.used);
}

}  // namespace
}  // namespace times
