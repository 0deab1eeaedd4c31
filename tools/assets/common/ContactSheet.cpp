/*
 * Draws the sheet in two passes: the first finds each cell's place and the total size, the second
 * paints the pictures, with the names added at the end. places[i] belongs to items_[i] throughout.
 */
#include "common/ContactSheet.h"

#include <QPainter>
#include <algorithm>

#include "common/TinyText.h"

namespace assets {

namespace {
constexpr int kMargin = 12;
constexpr int kLabelScale = 2;
constexpr int kLabelHeight = TinyText::kGlyphHeight * kLabelScale + 4;

struct Placed {
    int x, y;
};
}  // namespace

void ContactSheet::add(const std::string& name, const QImage& image) { items_.emplace_back(name, image); }

QImage ContactSheet::render(int scale, int maxWidth) const {
    // Lay out in rows, left to right, a row as high as its tallest cell.
    std::vector<Placed> places;
    int x = kMargin, y = kMargin, rowHeight = 0, width = 0;
    for (const auto& [name, image] : items_) {
        // A cell is as wide as the wider of picture and name, so a long name cannot run into its
        // neighbour.
        const int cellW = std::max(image.width() * scale, TinyText::width(name, kLabelScale));
        const int cellH = image.height() * scale + kLabelHeight;
        // The first test keeps a cell wider than maxWidth from leaving an empty row before it.
        // With maxWidth 1400, a cell 100 wide at x = 1300 wraps, since 1300 + 100 + 12 is 1412.
        if (x > kMargin && x + cellW + kMargin > maxWidth) {
            x = kMargin;
            y += rowHeight + kMargin;
            rowHeight = 0;
        }
        places.push_back({x, y});
        x += cellW + kMargin;
        rowHeight = std::max(rowHeight, cellH);
        width = std::max(width, x);
    }
    // With no items this still gives a valid picture, 1 x 24 pixels.
    QImage sheet(std::max(width, 1), y + rowHeight + kMargin, QImage::Format_ARGB32);
    sheet.fill(0xFFFFFFFF);
    QPainter p(&sheet);
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const QImage& image = items_[i].second;
        const QRect area(places[i].x, places[i].y + kLabelHeight, image.width() * scale, image.height() * scale);
        // Squares at the right and bottom edges are clipped to the picture's area.
        for (int cy = 0; cy < area.height(); cy += 8)
            for (int cx = 0; cx < area.width(); cx += 8)
                p.fillRect(QRect(area.x() + cx, area.y() + cy, 8, 8).intersected(area),
                           ((cx + cy) / 8) % 2 ? QColor(0xC8, 0xC8, 0xC8) : QColor(0x98, 0x98, 0x98));
        p.drawImage(area, image);  // no smoothing: nearest pixel
    }
    // The painter must let go of the sheet before TinyText draws on the same image.
    p.end();
    for (std::size_t i = 0; i < items_.size(); ++i)
        TinyText::draw(sheet, places[i].x, places[i].y, items_[i].first, 0xFF000000, kLabelScale);
    return sheet;
}

}  // namespace assets
