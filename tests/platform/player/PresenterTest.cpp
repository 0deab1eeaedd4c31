/*
 * Checks how a logical picture is enlarged and brought to a window with as little work as
 * possible. A refresh compares the picture with the one refreshed last and returns the rectangle
 * that changed, in enlarged pixels and widened to whole blocks of columns; paint() then writes an
 * area of the enlarged picture into a window's buffer, or refuses. Expected pictures come from a
 * fresh presenter, which has no earlier frame to rely on. The tests keep one buffer over several
 * frames, so a rectangle that is too small leaves old pixels behind and shows up in the
 * comparison.
 */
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
    // The copy has its own pixels, so it does not depend on the buffer of the presenter that ends
    // here.
    return fresh.present(logical, zoom).copy();
}

constexpr int kBlock = rt::Presenter::kBlockWidth;
// Two whole blocks and a partial one of an odd width.
constexpr int kWide = 2 * kBlock + 13;

// Turns a rectangle of logical pixels into enlarged ones: row 7 with a height of 1 becomes row 21
// with a height of 3 at zoom 3. An empty rectangle stays empty.
QRect enlarged(const QRect& logical, int zoom) {
    return {logical.x() * zoom, logical.y() * zoom, logical.width() * zoom, logical.height() * zoom};
}

// A window's buffer that shows what the presenter paints, part by part.
class Window {
public:
    Window(const rt::BitmapData& logical, int zoom)
        : image_(logical.width() * zoom, logical.height() * zoom, QImage::Format_RGB32) {
        // A colour that the test pictures do not contain, so an area that was never painted cannot
        // pass for a correct one.
        image_.fill(Qt::magenta);
    }
    // Whether the presenter could paint `area` (it cannot blend a translucent pixel).
    bool paint(const rt::Presenter& presenter, const QRect& area) {
        // Only `area` is painted and the rest of the image stays as earlier calls left it, as in a
        // real window.
        QPainter painter(&image_);
        return presenter.paint(painter, QPoint(), area);
    }
    const QImage& image() const { return image_; }

private:
    QImage image_;
};

// Each case starts from a settled picture, makes one change and names the rectangle it must give.
// That is the box around all changed blocks: pixels in row 2 of the first block and row 6 of the
// last give rows 2 to 6 at full width, though the blocks between are the same. The last block is
// only 13 columns wide, and its rectangle must end with the picture.
TEST(PresenterTest, AnUnchangedFrameIsNotPresentedAgainAndAChangedOneShowsOnlyItsBlocks) {
    const int last = kWide - 1;
    const struct {
        std::string what;
        std::function<void(rt::BitmapData&)> change;
        QRect expected;  // the logical rectangle presented again; empty for none
        bool opaque = true;  // whether the picture stays opaque, so that the window is painted
    } cases[] = {
        {"nothing", [](rt::BitmapData&) {}, {}},
        {"a pixel written again as it was", [](rt::BitmapData& b) { b.setPixel32(4, 3, b.getPixel32(4, 3)); }, {}},
        {"a write through the pixel store", [](rt::BitmapData& b) { b.pixels()[kWide * 7 + 2] = 0xFF102030; },
         {0, 7, kBlock, 1}},
        {"the top-left pixel", [](rt::BitmapData& b) { b.setPixel32(0, 0, 0xFFFFFFFF); }, {0, 0, kBlock, 1}},
        {"the last column of a whole block", [](rt::BitmapData& b) { b.setPixel32(kBlock - 1, 2, 0xFFFFFFFF); },
         {0, 2, kBlock, 1}},
        {"the first column of the next", [](rt::BitmapData& b) { b.setPixel32(kBlock, 2, 0xFFFFFFFF); },
         {kBlock, 2, kBlock, 1}},
        {"the bottom-right pixel, odd, in the partial block", [=](rt::BitmapData& b) { b.setPixel32(last, 8, 0xFFFFFFFF); },
         {2 * kBlock, 8, 13, 1}},
        {"the first pixel of the partial block", [](rt::BitmapData& b) { b.setPixel32(2 * kBlock, 4, 0xFF000000); },
         {2 * kBlock, 4, 13, 1}},
        {"far-apart blocks of rows apart", [=](rt::BitmapData& b) { b.setPixel32(3, 2, 0xFF00FF00); b.setPixel32(last - 5, 6, 0xFF0000FF); },
         {0, 2, kWide, 5}},
        {"the right block above, the left one below",
         [](rt::BitmapData& b) { b.setPixel32(kBlock + 3, 1, 0xFF00FF00); b.setPixel32(5, 7, 0xFF0000FF); },
         {0, 1, 2 * kBlock, 7}},
        {"only alpha", [](rt::BitmapData& b) { b.setPixel32(kBlock + 5, 5, 0x80FFFFFF & b.getPixel32(kBlock + 5, 5)); },
         {kBlock, 5, kBlock, 1}, false},
        // Changes that leave a block's sum, or the sum of one lane of its hash, as it was.
        {"two pixels of a block swapped", [](rt::BitmapData& b) { std::swap(b.scanLine(3)[2], b.scanLine(3)[7]); },
         {0, 3, kBlock, 1}},
        {"pixels trading places across a block border",
         [](rt::BitmapData& b) { std::swap(b.scanLine(3)[kBlock - 1], b.scanLine(3)[kBlock]); }, {0, 3, 2 * kBlock, 1}},
        {"two pairs of pixels trading places",
         [](rt::BitmapData& b) { std::swap_ranges(b.scanLine(4) + kBlock + 2, b.scanLine(4) + kBlock + 4, b.scanLine(4) + kBlock + 6); },
         {kBlock, 4, kBlock, 1}},
        {"the same bit flipped in pixels eight apart",
         [](rt::BitmapData& b) { b.scanLine(5)[1] ^= 0x00800000u; b.scanLine(5)[9] ^= 0x00800000u; }, {0, 5, kBlock, 1}},
        {"two whole blocks trading places",
         [](rt::BitmapData& b) { std::swap_ranges(b.scanLine(6), b.scanLine(6) + kBlock, b.scanLine(6) + kBlock); },
         {0, 6, 2 * kBlock, 1}},
        {"a block copied onto the one below", [](rt::BitmapData& b) { b.copyPixels(b, {kBlock, 1, kBlock, 1}, kBlock, 2); },
         {kBlock, 2, kBlock, 1}},
        {"two rows swapped", [](rt::BitmapData& b) { for (int x = 0; x < kWide; ++x) std::swap(b.scanLine(2)[x], b.scanLine(3)[x]); },
         {0, 2, kWide, 2}},
    };
    // The blocks are counted in logical pixels, so the expected rectangles hold for each zoom once
    // enlarged.
    for (const int zoom : {1, 2, 3}) {
        for (const auto& c : cases) {
            const std::string what = c.what + " at zoom " + std::to_string(zoom);
            rt::Presenter presenter;
            rt::BitmapData logical = screen(kWide);
            Window window(logical, zoom);
            ASSERT_EQ(presenter.refresh(logical, zoom), QRect(0, 0, kWide * zoom, 9 * zoom)) << "the first frame is presented whole";
            ASSERT_TRUE(window.paint(presenter, QRect(0, 0, kWide * zoom, 9 * zoom)));
            ASSERT_EQ(presenter.image(), expected(logical, zoom));  // so the change below is enlarged alone
            // Frames later, the same picture again, touched but unchanged, then the change.
            for (int frame = 0; frame < 3; ++frame) {
                EXPECT_TRUE(presenter.refresh(logical, zoom).isEmpty()) << what;
                // Writes the value that is already there. The next refresh must still come back
                // empty, so what counts is the content and not that a write took place.
                logical.setPixel32(6, frame, logical.getPixel32(6, frame));
            }
            c.change(logical);
            const QRect changed = presenter.refresh(logical, zoom);
            EXPECT_EQ(changed, enlarged(c.expected, zoom)) << what;
            if (c.opaque) {
                if (!changed.isEmpty()) {
                    EXPECT_TRUE(window.paint(presenter, changed)) << what;
                }
                // The window was painted whole once and since then only inside `changed`, so it
                // matches only if that rectangle covers the whole change.
                EXPECT_EQ(window.image(), expected(logical, zoom).convertToFormat(QImage::Format_RGB32)) << what;
            } else {
                // With a translucent pixel in the area paint() has to refuse, so the window is not
                // compared; the enlarged picture below still has to be right.
                EXPECT_FALSE(window.paint(presenter, changed)) << what;
            }
            EXPECT_EQ(presenter.image(), expected(logical, zoom)) << what;
            // The change has been taken in by the refresh before, so it must not be reported
            // twice.
            EXPECT_TRUE(presenter.refresh(logical, zoom).isEmpty()) << what;
        }
    }
}

// Each change is found against the picture refreshed last, not the one before it: a pixel put
// back as it was two frames ago is a change too.
TEST(PresenterTest, AChangeAfterAChangeShowsOnlyItsOwnBlocks) {
    const int zoom = 2;
    rt::Presenter presenter;
    rt::BitmapData logical = screen(kWide);
    // Keeps the original pixels, from which the third step restores one.
    const rt::BitmapData first = logical;
    Window window(logical, zoom);
    ASSERT_TRUE(window.paint(presenter, presenter.refresh(logical, zoom)));
    // The steps build on one another, without a settled frame in between. The first writes rows 1
    // and 7 in the first block and row 4 in the second, which gives two blocks by seven rows; the
    // second touches row 7 alone, so its rectangle must not include the rows changed before.
    const struct {
        std::string what;
        std::function<void(rt::BitmapData&)> change;
        QRect expected;
    } steps[] = {
        {"three rows, two blocks", [](rt::BitmapData& b) { for (int y : {1, 4, 7}) b.setPixel32(5 + (y == 4) * kBlock, y, 0xFFFFFFFF); },
         {0, 1, 2 * kBlock, 7}},
        {"the last of them again", [](rt::BitmapData& b) { b.setPixel32(5, 7, 0xFF000000); }, {0, 7, kBlock, 1}},
        {"the middle one put back", [&](rt::BitmapData& b) { b.setPixel32(5 + kBlock, 4, first.getPixel32(5 + kBlock, 4)); },
         {kBlock, 4, kBlock, 1}},
        {"the partial block and the first", [](rt::BitmapData& b) { b.setPixel32(kWide - 2, 3, 0xFF000000); b.setPixel32(0, 3, 0xFF000000); },
         {0, 3, kWide, 1}},
    };
    for (const auto& step : steps) {
        step.change(logical);
        const QRect changed = presenter.refresh(logical, zoom);
        EXPECT_EQ(changed, enlarged(step.expected, zoom)) << step.what;
        // Paints only what this step reported, on top of the earlier steps, so an omission in one
        // step would stay visible in the next ones.
        EXPECT_TRUE(window.paint(presenter, changed)) << step.what;
        EXPECT_EQ(window.image(), expected(logical, zoom).convertToFormat(QImage::Format_RGB32)) << step.what;
    }
    EXPECT_EQ(presenter.image(), expected(logical, zoom));
}

TEST(PresenterTest, ANewSizeOrZoomIsPresentedWhole) {
    rt::Presenter presenter;
    // Gives the presenter an earlier frame, 13 by 9 at zoom 2, so the first case below is a change
    // of zoom and not a first frame.
    presenter.refresh(screen(), 2);
    // Each entry differs from the one before it in size, zoom or both. One more column than two
    // whole blocks adds a partial block a single column wide. The last entry returns to the size
    // and zoom of the first frame, which must count as new all the same, since other pictures came
    // in between.
    const struct {
        int width, height, zoom;
    } cases[] = {{13, 9, 3}, {13, 9, 1}, {7, 9, 1}, {7, 4, 2}, {2 * kBlock, 9, 2}, {2 * kBlock + 1, 9, 2}, {13, 9, 2}};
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
    // The logical picture has not changed since its refresh, but the buffer no longer shows it, so
    // the whole 13 * 2 by 9 * 2 rectangle is due again.
    EXPECT_EQ(presenter.refresh(logical, 2), QRect(0, 0, 26, 18));
    EXPECT_EQ(presenter.image(), expected(other, 2));
}

// What paint() writes into a window's buffer is what drawing the enlarged picture there shows,
// inside the painted region only; where it cannot write straight (another kind of buffer, a
// scaled painter, a translucent pixel to blend) it leaves the buffer alone and says so.
TEST(PresenterTest, PaintingIntoTheWindowsBufferShowsWhatDrawingTheEnlargedPictureShows) {
    // The position and the area are in the painter's coordinates, before its transform. In the
    // case with odd edges, column 3 moves to -1 and the lower rectangle ends below row 29, so both
    // the left and the bottom edge of the buffer cut something off.
    const struct {
        std::string what;
        int zoom;
        QImage::Format format;
        QTransform transform;
        QPoint at;
        QRegion area;
        // At zoom 2 pixel (4, 2) covers rows 4 and 5 and lies inside an area 8 rows high, while
        // (4, 6) covers rows 12 and 13 and lies outside. Only the first kind may stop the
        // painting.
        QPoint translucent;  // a translucent logical pixel, when not (-1, -1)
        bool written;
        bool afterRefresh = false;  // the translucent pixel written after the picture was refreshed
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
        {"a translucent last pixel of a row inside the area", 2, QImage::Format_RGB32, {}, {0, 0}, QRect(0, 0, 40, 8), {12, 3}, false},
        {"a translucent pixel inside the area, written since the refresh", 2, QImage::Format_RGB32, {}, {0, 0},
         QRect(0, 0, 40, 8), {4, 2}, false, true},
        {"a translucent pixel outside the area, written since the refresh", 2, QImage::Format_RGB32, {}, {0, 0},
         QRect(0, 0, 40, 8), {4, 6}, true, true},
        {"a 16-bit buffer", 2, QImage::Format_RGB16, {}, {0, 0}, QRect(0, 0, 40, 30), {-1, -1}, false},
        {"a scaled painter", 2, QImage::Format_RGB32, QTransform::fromScale(2, 2), {0, 0}, QRect(0, 0, 40, 30), {-1, -1}, false},
        {"half a pixel off", 2, QImage::Format_RGB32, QTransform::fromTranslate(0.5, 0), {0, 0}, QRect(0, 0, 40, 30), {-1, -1}, false},
    };
    for (const auto& c : cases) {
        rt::BitmapData logical = screen();
        // The fill value has an alpha of 0x80, so it would need blending; a position of (-1, -1)
        // leaves the picture opaque.
        const auto makeTranslucent = [&] {
            if (c.translucent.x() >= 0) logical.setPixel32(c.translucent.x(), c.translucent.y(), 0x80FFFFFF);
        };
        if (!c.afterRefresh) makeTranslucent();
        rt::Presenter presenter;
        presenter.refresh(logical, c.zoom);
        // Written without another refresh, so paint() cannot go by what the refresh found; it must
        // still refuse if the pixel lies in the area and still paint if it does not.
        if (c.afterRefresh) makeTranslucent();
        // Larger than the picture, which is 26 by 18 at zoom 2, and filled with one colour, so
        // that writes beside the picture or outside the area are noticed.
        QImage before(40, 30, c.format);
        before.fill(QColor(0x12, 0x34, 0x56));
        QImage drawn = before;
        {
            QPainter painter(&drawn);
            painter.setTransform(c.transform);
            // Set after the transform, because Qt reads a clip region in the painter's current
            // coordinates. The painter given to paint() below gets no clip; there the area alone
            // has to limit what is written.
            painter.setClipRegion(c.area);
            painter.drawImage(c.at, expected(logical, c.zoom));
        }
        QImage painted = before;
        QPainter painter(&painted);
        painter.setTransform(c.transform);
        const bool written = presenter.paint(painter, c.at, c.area);
        // Ends the painting before the image is compared.
        painter.end();
        EXPECT_EQ(written, c.written) << c.what;
        // A refusal has to leave the buffer exactly as it was, not half painted, so that the
        // caller can still draw the picture another way.
        EXPECT_EQ(painted, written ? drawn : before) << c.what;
    }
}

}  // namespace
