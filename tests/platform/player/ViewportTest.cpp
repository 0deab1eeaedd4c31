/*
 * Checks how a viewport picks its whole zoom and offset from the logical size, the root's zoom and
 * the screen size, and how it turns pointer positions back into stage coordinates. Those
 * coordinates are at the root's zoom, not in logical pixels.
 */
#include <gtest/gtest.h>

#include "player/Viewport.h"

namespace {

using rt::Viewport;

TEST(ViewportTest, AWindowShowsTheScreenAtTheRootsZoomFromTheTopLeftAndMapsNothing) {
    const Viewport view = Viewport::windowed({540, 320}, 2);
    EXPECT_EQ(view.zoom(), 2);
    EXPECT_EQ(view.offset(), QPoint(0, 0));
    EXPECT_EQ(view.toStage({123.5, 77}), QPointF(123.5, 77));
}

// The tighter axis decides the zoom: 450 x 380 on 1366 x 768 fits three times across but only
// twice down, so zoom 2, leaving borders of (1366 - 900) / 2 = 233 and (768 - 760) / 2 = 4.
TEST(ViewportTest, FullscreenFitsTheLargestWholeZoomCentred) {
    const struct {
        QSize logical, screen;
        int zoom;
        QPoint offset;
    } cases[] = {
        {{540, 320}, {1366, 768}, 2, {143, 64}},
        {{450, 380}, {1366, 768}, 2, {233, 4}},
        {{540, 320}, {1920, 1080}, 3, {150, 60}},
        {{450, 380}, {1920, 1080}, 2, {510, 160}},
        {{450, 380}, {3840, 2160}, 5, {795, 130}},
        {{540, 320}, {1080, 640}, 2, {0, 0}},     // exactly twice: no border
        {{540, 320}, {800, 600}, 1, {130, 140}},  // less than twice: zoom 1
        {{540, 320}, {400, 300}, 1, {-70, -10}},  // smaller than the screen: zoom 1, centred, cut off
    };
    for (const auto& c : cases) {
        const Viewport view = Viewport::fitted(c.logical, 2, c.screen);
        EXPECT_EQ(view.zoom(), c.zoom) << c.screen.width() << "x" << c.screen.height();
        EXPECT_EQ(view.offset(), c.offset) << c.screen.width() << "x" << c.screen.height();
    }
}

TEST(ViewportTest, FullscreenPointerPositionsMapBackToStagePixels) {
    const Viewport view = Viewport::fitted({540, 320}, 2, {1920, 1080});  // zoom 3 at (150, 60)
    // The corners of the shown screen and a point inside logical pixel (100, 50).
    EXPECT_EQ(view.toStage({150, 60}), QPointF(0, 0));
    EXPECT_EQ(view.toStage({150 + 1620, 60 + 960}), QPointF(1080, 640));
    // x is 302 / 3 * 2 = 201.33 and y is 151 / 3 * 2 = 100.67; halving the whole parts gives back
    // logical pixel (100, 50).
    const QPointF inside = view.toStage({150 + 3 * 100 + 2, 60 + 3 * 50 + 1});
    EXPECT_EQ(int(inside.x()) / 2, 100);
    EXPECT_EQ(int(inside.y()) / 2, 50);
}

}  // namespace
