#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "player/Presenter.h"
#include "runtime/BitmapData.h"

namespace {

// A logical screen whose pixels all differ, 13 wide so that rows are enlarged in blocks of four
// with a remainder.
rt::BitmapData screen(int width = 13, int height = 9) {
    rt::BitmapData b(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) b.setPixel32(x, y, 0xFF000000u | std::uint32_t(x * 19) << 16 | std::uint32_t(y * 27) << 8 | 0x40u);
    return b;
}

// The enlarged picture the presenter must show for `logical`, made the plain way.
QImage expected(const rt::BitmapData& logical, int zoom) {
    rt::Presenter fresh;
    return fresh.present(logical, zoom).copy();
}

TEST(PresenterTest, AnUnchangedFrameIsNotPresentedAgainAndAChangedOneShowsOnlyItsRows) {
    const int zoom = 2;
    const struct {
        std::string what;
        std::function<void(rt::BitmapData&)> change;
        int firstRow, endRow;  // logical rows expected to be presented again
    } cases[] = {
        {"nothing", [](rt::BitmapData&) {}, 0, 0},
        {"a pixel written again as it was", [](rt::BitmapData& b) { b.setPixel32(4, 3, b.getPixel32(4, 3)); }, 0, 0},
        {"a write through the pixel store", [](rt::BitmapData& b) { b.pixels()[13 * 7 + 2] = 0xFF102030; }, 7, 8},
        {"the top-left pixel", [](rt::BitmapData& b) { b.setPixel32(0, 0, 0xFFFFFFFF); }, 0, 1},
        {"the bottom-right pixel", [](rt::BitmapData& b) { b.setPixel32(12, 8, 0xFFFFFFFF); }, 8, 9},
        {"the last pixel of a remainder", [](rt::BitmapData& b) { b.setPixel32(12, 4, 0xFF000000); }, 4, 5},
        {"two rows apart", [](rt::BitmapData& b) { b.setPixel32(3, 2, 0xFF00FF00); b.setPixel32(9, 6, 0xFF0000FF); }, 2, 7},
        {"only alpha", [](rt::BitmapData& b) { b.setPixel32(5, 5, 0x80FFFFFF & b.getPixel32(5, 5)); }, 5, 6},
    };
    for (const auto& c : cases) {
        rt::Presenter presenter;
        rt::BitmapData logical = screen();
        ASSERT_EQ(presenter.refresh(logical, zoom), QRect(0, 0, 26, 18)) << "the first frame is presented whole";
        // Frames later, the same picture again, then the change.
        EXPECT_TRUE(presenter.refresh(logical, zoom).isEmpty()) << c.what;
        c.change(logical);
        const QRect changed = presenter.refresh(logical, zoom);
        if (c.endRow == 0) EXPECT_TRUE(changed.isEmpty()) << c.what;
        else EXPECT_EQ(changed, QRect(0, c.firstRow * zoom, 26, (c.endRow - c.firstRow) * zoom)) << c.what;
        EXPECT_EQ(presenter.image(), expected(logical, zoom)) << c.what;
        EXPECT_TRUE(presenter.refresh(logical, zoom).isEmpty()) << c.what;
    }
}

TEST(PresenterTest, ANewSizeOrZoomIsPresentedWhole) {
    rt::Presenter presenter;
    presenter.refresh(screen(), 2);
    const struct {
        int width, height, zoom;
    } cases[] = {{13, 9, 3}, {13, 9, 1}, {7, 9, 1}, {7, 4, 2}, {13, 9, 2}};
    for (const auto& c : cases) {
        const rt::BitmapData logical = screen(c.width, c.height);
        EXPECT_EQ(presenter.refresh(logical, c.zoom), QRect(0, 0, c.width * c.zoom, c.height * c.zoom))
            << c.width << "x" << c.height << " at " << c.zoom;
        EXPECT_EQ(presenter.image(), expected(logical, c.zoom));
    }
}

TEST(PresenterTest, APresentBetweenRefreshesDoesNotHideAChange) {
    rt::Presenter presenter;
    rt::BitmapData logical = screen();
    presenter.refresh(logical, 2);
    const rt::BitmapData other = screen(13, 9);
    rt::BitmapData blank(13, 9, 0xFF000000);
    presenter.present(blank, 2);  // the shared buffer now shows another picture
    EXPECT_EQ(presenter.refresh(logical, 2), QRect(0, 0, 26, 18));
    EXPECT_EQ(presenter.image(), expected(other, 2));
}

}  // namespace
