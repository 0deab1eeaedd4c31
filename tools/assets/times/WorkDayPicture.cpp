#include "WorkDayPicture.h"

#include <cmath>

#include "TimesPalette.h"
#include "common/PixelCanvas.h"
#include "common/TinyText.h"

namespace timesassets {

using assets::PixelCanvas;
using assets::TinyText;
using namespace colour;

namespace {
constexpr int kPageX = 330, kPageY = 40, kCell = 50, kColumns = 4, kRows = 5;
constexpr double kClockX = 30, kClockY = 50, kFaceRadius = 19;

void centredText(PixelCanvas& c, int centreX, int y, const char* text, QRgb ink, int scale = 1) {
    TinyText::draw(c.image(), centreX - TinyText::width(text, scale) / 2, y, text, ink, scale);
}

// The hour hand turns once from 6 AM (down) through noon (up) to 6 PM (down again).
void drawClockFace(PixelCanvas& c) {
    c.disc(kClockX + 1, kClockY + 1, kFaceRadius + 1, kShadow);
    c.disc(kClockX, kClockY, kFaceRadius, kCream);
    // The last quarter of the day, 3 PM to 6 PM, when the alarm rings: a pale red wedge.
    for (int y = int(kClockY); y < int(kClockY + kFaceRadius); ++y)
        for (int x = int(kClockX); x < int(kClockX + kFaceRadius); ++x)
            if (std::hypot(x + 0.5 - kClockX, y + 0.5 - kClockY) < kFaceRadius - 2) c.set(x, y, kPaleRed);
    c.ring(kClockX, kClockY, kFaceRadius - 2, kFaceRadius, kInk);
    // A dot for each hour; the quarters carry numerals instead.
    for (int hour = 0; hour < 12; ++hour) {
        if (hour % 3 == 0) continue;
        const double a = hour * M_PI / 6, d = kFaceRadius - 3.5;
        c.set(int(std::floor(kClockX + d * std::cos(a))), int(std::floor(kClockY + d * std::sin(a))), kInk);
    }
    centredText(c, 30, 36, "12", kInk);
    TinyText::draw(c.image(), 42, 48, "3", kInk);
    centredText(c, 30, 61, "6", kInk);
    TinyText::draw(c.image(), 16, 48, "9", kInk);
    c.fillRect(29, 49, 2, 2, kInk);  // the hub the hands turn on
    centredText(c, 30, 73, "6AM-6PM", kInk);
}

// The End Day key. The button centres its label on x 39 (the framework's 80-pixel label at x -1),
// so the key spans x 17 to 59, its right side on the feed column's edge: "End Day" (x 22 to 55)
// keeps three to four pixels of the key on either side. Drawn after the column.
void drawEndDayFrame(PixelCanvas& c) {
    c.fillRect(19, 96, 41, 20, kShadow);  // shows below only: the column stands to the right
    c.roundedBox(17, 94, 43, 20, kCream, kInk);
    c.fillRect(18, 112, 41, 1, 0xFFD8CFBC);  // a lower edge that reads as a key to press
}

void drawFeedColumn(PixelCanvas& c) {
    c.fillRect(60, 0, 260, 320, kColumn);
    c.fillRect(59, 0, 1, 320, kColumnEdge);
    c.fillRect(320, 0, 1, 320, kColumnEdge);
    // Column head: a dark band with its title; the mute toggle sits at its right end.
    c.fillRect(60, 0, 260, 19, kDark);
    TinyText::draw(c.image(), 68, 5, "NEWS WIRE", kPaper, 2);
    for (int x = 150; x < 255; x += 6) c.fillRect(x, 9, 3, 1, 0xFF6F685E);
    // Hint: what to do with a story, and an arrow to the page.
    centredText(c, 170, 132, "PRESS A SIZE ICON", kHint, 2);
    centredText(c, 170, 146, "AND DRAG THE STORY", kHint, 2);
    centredText(c, 170, 160, "ONTO THE PAGE", kHint, 2);
    c.line(264, 151, 312, 151, kHint, 3);
    for (int i = 0; i < 8; ++i) c.fillRect(309 - i, 151 - i, 2, 2 * i + 1, kHint);
}

void drawPage(PixelCanvas& c) {
    const int left = kPageX - 6, top = 3, width = kColumns * kCell + 12, height = 304;
    c.fillRect(left + 3, top + 3, width, height, kShadow);
    c.fillRect(left, top, width, height, kPaper);
    c.rect(left, top, width, height, 0xFF6F6656);
    // Header: the nameplate (drawn over it by the page) between issue marks, then a double rule.
    TinyText::draw(c.image(), kPageX, 17, "NO. 1", kInk);
    TinyText::draw(c.image(), kPageX + kColumns * kCell - TinyText::width("DAILY"), 17, "DAILY", kInk);
    c.fillRect(kPageX, 35, kColumns * kCell, 1, kInk);
    c.fillRect(kPageX, 37, kColumns * kCell, 1, kInk);
    // The grid of cells: dotted lines, a firmer mark where they cross.
    const int right = kPageX + kColumns * kCell - 1, bottom = kPageY + kRows * kCell - 1;
    for (int i = 0; i <= kColumns; ++i) c.dottedVLine(std::min(kPageX + i * kCell, right), kPageY, bottom, kGridLine);
    for (int j = 0; j <= kRows; ++j) c.dottedHLine(kPageX, right, std::min(kPageY + j * kCell, bottom), kGridLine);
    for (int i = 0; i <= kColumns; ++i)
        for (int j = 0; j <= kRows; ++j) {
            const int x = std::min(kPageX + i * kCell, right), y = std::min(kPageY + j * kCell, bottom);
            c.fillRect(x - 1, y, 3, 1, kRule);
            c.fillRect(x, y - 1, 1, 3, kRule);
        }
    // Footer.
    c.fillRect(kPageX, 293, kColumns * kCell, 1, kInk);
    centredText(c, kPageX + kColumns * kCell / 2, 297, "DAILY EDITION - PRINTED IN THE CAPITAL", kInk);
}
}  // namespace

QImage WorkDayPicture::make() {
    PixelCanvas c(540, 320);
    c.fill(kDesk);
    c.fillRect(0, 0, 59, 320, 0xFFD6CEBC);
    drawClockFace(c);
    c.fillRect(6, 232, 46, 1, kColumnEdge);  // above the readers and loyalty meters
    drawFeedColumn(c);
    drawEndDayFrame(c);
    drawPage(c);
    return c.image();
}

}  // namespace timesassets
