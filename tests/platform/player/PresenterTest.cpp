#include <gtest/gtest.h>

#include <QPainter>
#include <algorithm>
#include <functional>
#include <utility>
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
        // Changes that leave a row's sum, or the sum of one lane of its hash, as it was.
        {"two pixels of a row swapped", [](rt::BitmapData& b) { std::swap(b.scanLine(3)[2], b.scanLine(3)[7]); }, 3, 4},
        {"two pairs of pixels trading places",
         [](rt::BitmapData& b) { std::swap_ranges(b.scanLine(4) + 2, b.scanLine(4) + 4, b.scanLine(4) + 6); }, 4, 5},
        {"the same bit flipped in pixels eight apart",
         [](rt::BitmapData& b) { b.scanLine(5)[1] ^= 0x00800000u; b.scanLine(5)[9] ^= 0x00800000u; }, 5, 6},
        {"two rows swapped", [](rt::BitmapData& b) { for (int x = 0; x < 13; ++x) std::swap(b.scanLine(2)[x], b.scanLine(3)[x]); }, 2, 4},
        {"a row copied onto another", [](rt::BitmapData& b) { b.copyPixels(b, {0, 1, 13, 1}, 0, 6); }, 6, 7},
    };
    for (const auto& c : cases) {
        rt::Presenter presenter;
        rt::BitmapData logical = screen();
        ASSERT_EQ(presenter.refresh(logical, zoom), QRect(0, 0, 26, 18)) << "the first frame is presented whole";
        ASSERT_EQ(presenter.image(), expected(logical, zoom));  // so the change below is enlarged alone
        // Frames later, the same picture again, touched but unchanged, then the change.
        for (int frame = 0; frame < 3; ++frame) {
            EXPECT_TRUE(presenter.refresh(logical, zoom).isEmpty()) << c.what;
            logical.setPixel32(6, frame, logical.getPixel32(6, frame));
        }
        c.change(logical);
        const QRect changed = presenter.refresh(logical, zoom);
        if (c.endRow == 0) EXPECT_TRUE(changed.isEmpty()) << c.what;
        else EXPECT_EQ(changed, QRect(0, c.firstRow * zoom, 26, (c.endRow - c.firstRow) * zoom)) << c.what;
        EXPECT_EQ(presenter.image(), expected(logical, zoom)) << c.what;
        EXPECT_TRUE(presenter.refresh(logical, zoom).isEmpty()) << c.what;
    }
}

TEST(PresenterTest, AChangeAfterAChangeShowsOnlyItsOwnRows) {
    rt::Presenter presenter;
    rt::BitmapData logical = screen();
    presenter.refresh(logical, 1);
    for (int y : {1, 4, 7}) logical.setPixel32(5, y, 0xFFFFFFFF);
    EXPECT_EQ(presenter.refresh(logical, 1), QRect(0, 1, 13, 7));
    logical.setPixel32(5, 7, 0xFF000000);
    EXPECT_EQ(presenter.refresh(logical, 1), QRect(0, 7, 13, 1));
    logical.setPixel32(5, 1, 0xFF000000);
    EXPECT_EQ(presenter.refresh(logical, 1), QRect(0, 1, 13, 1));
    EXPECT_EQ(presenter.image(), expected(logical, 1));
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

// What paint() writes into a window's buffer is what drawing the enlarged picture there shows,
// inside the painted region only; where it cannot write straight (another kind of buffer, a
// scaled painter, a translucent pixel to blend) it leaves the buffer alone and says so.
TEST(PresenterTest, PaintingIntoTheWindowsBufferShowsWhatDrawingTheEnlargedPictureShows) {
    const struct {
        std::string what;
        int zoom;
        QImage::Format format;
        QTransform transform;
        QPoint at;
        QRegion area;
        QPoint translucent;  // a translucent logical pixel, when not (-1, -1)
        bool written;
    } cases[] = {
        {"the whole picture", 2, QImage::Format_RGB32, {}, {0, 0}, QRect(0, 0, 40, 30), {-1, -1}, true},
        {"a band of rows, the buffer and picture offset", 2, QImage::Format_ARGB32_Premultiplied,
         QTransform::fromTranslate(3, 2), {5, 1}, QRect(0, 7, 40, 6), {-1, -1}, true},
        {"odd edges cut by the buffer", 2, QImage::Format_RGB32, QTransform::fromTranslate(-4, 3), {1, 0},
         QRegion(3, 3, 9, 5) + QRect(15, 11, 14, 20), {-1, -1}, true},
        {"zoom 3 in parts", 3, QImage::Format_ARGB32, QTransform::fromTranslate(1, 1), {2, 2},
         QRegion(4, 5, 10, 7) + QRect(20, 1, 5, 4), {-1, -1}, true},
        {"zoom 1", 1, QImage::Format_RGB32, {}, {6, 6}, QRect(0, 0, 40, 30), {-1, -1}, true},
        {"a translucent pixel outside the area", 2, QImage::Format_RGB32, {}, {0, 0}, QRect(0, 0, 40, 8), {4, 6}, true},
        {"a translucent pixel inside the area", 2, QImage::Format_RGB32, {}, {0, 0}, QRect(0, 0, 40, 8), {4, 2}, false},
        {"a 16-bit buffer", 2, QImage::Format_RGB16, {}, {0, 0}, QRect(0, 0, 40, 30), {-1, -1}, false},
        {"a scaled painter", 2, QImage::Format_RGB32, QTransform::fromScale(2, 2), {0, 0}, QRect(0, 0, 40, 30), {-1, -1}, false},
        {"half a pixel off", 2, QImage::Format_RGB32, QTransform::fromTranslate(0.5, 0), {0, 0}, QRect(0, 0, 40, 30), {-1, -1}, false},
    };
    for (const auto& c : cases) {
        rt::BitmapData logical = screen();
        if (c.translucent.x() >= 0) logical.setPixel32(c.translucent.x(), c.translucent.y(), 0x80FFFFFF);
        rt::Presenter presenter;
        presenter.refresh(logical, c.zoom);
        QImage before(40, 30, c.format);
        before.fill(QColor(0x12, 0x34, 0x56));
        QImage drawn = before;
        {
            QPainter painter(&drawn);
            painter.setTransform(c.transform);
            painter.setClipRegion(c.area);
            painter.drawImage(c.at, expected(logical, c.zoom));
        }
        QImage painted = before;
        QPainter painter(&painted);
        painter.setTransform(c.transform);
        const bool written = presenter.paint(painter, c.at, c.area);
        painter.end();
        EXPECT_EQ(written, c.written) << c.what;
        EXPECT_EQ(painted, written ? drawn : before) << c.what;
    }
}

}  // namespace
