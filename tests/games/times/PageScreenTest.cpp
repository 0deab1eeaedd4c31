// A page laid out with stories of the real catalogue beside a feed of their blurbs, drawn with the
// real movie and saved as page_and_feed.png for a person to look at.
#include <gtest/gtest.h>

#include "PageFixture.h"

namespace times {
namespace {

using PageScreenTest = PageFixture;

// True when some pixel of the rectangle is dark: text was written there.
bool hasInk(const QImage& image, int x0, int y0, int w, int h) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if (qGray(image.pixel(x, y)) < 80) return true;
    return false;
}

TEST_F(PageScreenTest, LaidOutPageAndFeedAreDrawnOnTheGrid) {
    std::vector<NewsItem*> stories, rebels;
    for (NewsItem* item : NewsItem::allNewsItems()) {
        if (item->isRebelLeader()) rebels.push_back(item);
        else if (item->hasArticleText() && !item->isWeather()) stories.push_back(item);
    }
    ASSERT_GE(stories.size(), 6u);
    ASSERT_FALSE(rebels.empty());

    for (int i = 0; i < 5; ++i) feed->addBlurb(stories[i]);
    feed->addBlurb(rebels[0]);
    feed->addBlurb(stories[5]);
    step(120);

    Article* big = placeAt(*stories[0], Paper::kArticleSizeB, 405, 115);
    Article* medium = placeAt(*stories[1], Paper::kArticleSizeM, 380, 240);
    Article* small = placeAt(*stories[2], Paper::kArticleSizeS, 505, 90);
    ASSERT_TRUE(big->visible && medium->visible && small->visible);
    // A fourth story held over the page, unsnapped, overlapping the medium one.
    paper->spawnArticleAtMouse(Paper::kArticleSizeS, Assets::articleS, stories[3]);
    moveTo(470, 230);
    step(2);

    const QImage image = render("page_and_feed");
    ASSERT_EQ(image.width(), 540);
    EXPECT_TRUE(hasInk(image, 340, 50, 130, 30)) << "the big headline is written";
    EXPECT_TRUE(hasInk(image, 340, 200, 80, 20)) << "the medium headline is written";
    EXPECT_TRUE(hasInk(image, 485, 45, 40, 20)) << "the small headline is written";
    EXPECT_TRUE(hasInk(image, 70, feed->blurbAt(0).y + 2, 180, 10)) << "the first blurb reads";
    const auto isRed = [&](const Article& a) {
        const QRgb c = image.pixel(int(a.x) + int(a.width) - 6, int(a.y) + 4);
        return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80;
    };
    EXPECT_TRUE(isRed(*big)) << "the article under the held one shows red";
    EXPECT_TRUE(isRed(*paper->draggingArticle)) << "and so does the held one";
    EXPECT_FALSE(isRed(*medium)) << "an article nothing covers stays white";
    EXPECT_FALSE(isRed(*small));
}

}  // namespace
}  // namespace times
