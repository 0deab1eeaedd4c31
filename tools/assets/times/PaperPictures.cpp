#include "PaperPictures.h"

#include <cmath>

#include <QPainterPath>
#include <QPolygonF>

#include "TimesPalette.h"
#include "common/Lettering.h"
#include "common/PixelCanvas.h"
#include "common/TinyText.h"

namespace timesassets {

using assets::PixelCanvas;
using assets::TinyText;
using namespace colour;

namespace {
const char* const kBlackletter = "/usr/share/fonts/truetype/blankenburg/Blankenburg_UNZ1A.ttf";

// Ruled lines standing for set text: paragraphs of five lines, the last one shorter.
void ruledColumn(PixelCanvas& c, int x, int y0, int width, int y1) {
    int line = 0;
    for (int y = y0; y <= y1; y += 4, ++line) {
        if (line % 6 == 5) continue;  // the gap between paragraphs
        const int w = line % 6 == 4 ? width * 3 / 5 : width;
        c.fillRect(x, y, w, 1, kRule);
    }
}

// The Ministry of Media's emblem: a pillared building with a broadcast mast inside a seal.
void emblem(PixelCanvas& c, int cx, int cy) {
    c.ring(cx, cy, 29, 31, kInk);
    c.ring(cx, cy, 25, 26, kInk);
    // Mast and its broadcast waves above the roof: arcs to either side of its tip.
    c.fillRect(cx, cy - 21, 1, 9, kInk);
    for (double r : {3.5, 6.5})
        for (int y = cy - 26; y <= cy - 16; ++y)
            for (int x = cx - 8; x <= cx + 8; ++x) {
                const double dx = x + 0.5 - (cx + 0.5), dy = y + 0.5 - (cy - 20.5);
                if (std::abs(dx) > std::abs(dy) * 1.2 && std::abs(std::hypot(dx, dy) - r) < 0.5) c.set(x, y, kInk);
            }
    // Pediment.
    for (int i = 0; i <= 8; ++i) c.fillRect(cx - 2 * i - 1, cy - 12 + i, 4 * i + 3, 1, kInk);
    c.fillRect(cx - 3, cy - 7, 7, 2, kPaper);  // the tympanum's window
    c.fillRect(cx - 18, cy - 3, 37, 2, kInk);
    // Columns, a door, steps.
    for (int i = 0; i < 6; ++i) c.fillRect(cx - 16 + i * 6 + (i >= 3 ? 2 : 0), cy, 3, 12, kInk);
    c.fillRect(cx - 2, cy + 4, 5, 8, kInk);
    c.fillRect(cx - 18, cy + 12, 37, 2, kInk);
    c.fillRect(cx - 20, cy + 15, 41, 2, kInk);
}
// The face's own capital V is the old form that a reader today takes for a D ("Darkovia"), so
// the V is drawn here: a heavy left stroke with a broken top and a hairline right stroke.
QPainterPath blackletterV(double capHeight, double width) {
    const double h = capHeight, w = width;
    QPainterPath v;
    v.addPolygon(QPolygonF({{0.02 * w, -0.86 * h}, {0.20 * w, -1.00 * h}, {0.40 * w, -0.86 * h}, {0.62 * w, -0.14 * h},
                            {0.50 * w, 0.02 * h}, {0.34 * w, -0.10 * h}, {0.20 * w, -0.74 * h}}));
    v.addPolygon(QPolygonF({{0.78 * w, -0.90 * h}, {0.92 * w, -1.00 * h}, {1.00 * w, -0.92 * h}, {0.94 * w, -0.86 * h},
                            {0.58 * w, -0.02 * h}, {0.50 * w, 0.02 * h}, {0.52 * w, -0.12 * h}, {0.86 * w, -0.84 * h}}));
    return v;
}

// The name in the blackletter face, its capital V drawn by blackletterV.
QPainterPath blackletterLine(const QString& text) {
    using assets::Lettering;
    double pen = 0;
    QPainterPath line;
    const QRectF d = Lettering::outline(kBlackletter, "D").boundingRect();
    double dAdvance = 0;
    Lettering::outline(kBlackletter, "D", &dAdvance);
    const QStringList parts = text.split('V');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        if (i > 0) {
            line.addPath(blackletterV(-d.top(), d.width()).translated(pen + d.left(), 0));
            pen += dAdvance;
        }
        double advance = 0;
        line.addPath(Lettering::outline(kBlackletter, part, &advance).translated(pen, 0));
        pen += advance;
    }
    return line;
}
}  // namespace

QImage PaperPictures::article(int width, int height, int columns, int margin, int rulesTop) {
    PixelCanvas c(width, height);
    c.fill(kPaper);
    c.dottedRect(0, 0, width, height, kInk);
    const int gap = 5;
    const int inner = width - 2 * margin;
    const int columnWidth = (inner - (columns - 1) * gap) / columns;
    for (int i = 0; i < columns; ++i)
        ruledColumn(c, margin + i * (columnWidth + gap), rulesTop, columnWidth, height - margin - 1);
    return c.image();
}

QImage PaperPictures::nameplate(int width, int height, const QString& name) {
    QImage img(width, height, QImage::Format_ARGB32);
    img.fill(kClear);
    const double margin = height > 30 ? 3 : 1;
    assets::Lettering::fill(img, QRectF(margin, margin, width - 2 * margin, height - 2 * margin),
                            blackletterLine(name), kInk);
    return img;
}

QImage PaperPictures::morning() {
    PixelCanvas c(540, 320);
    c.fill(kPaper);
    // A thin edge only: the credits are right-aligned to two pixels from the page's edge.
    c.rect(0, 0, 540, 320, 0xFFB9B1A0);
    emblem(c, 52, 48);
    emblem(c, 488, 48);
    for (int x : {52, 488}) {
        TinyText::draw(c.image(), x - TinyText::width("MINISTRY") / 2, 84, "MINISTRY", kInk);
        TinyText::draw(c.image(), x - TinyText::width("OF MEDIA") / 2, 91, "OF MEDIA", kInk);
    }
    // Under the day line, a rule that opens the letter.
    c.fillRect(100, 84, 340, 1, kInk);
    c.fillRect(100, 86, 340, 1, kInk);
    return c.image();
}

QImage PaperPictures::printingPress() {
    PixelCanvas c(335, 79);
    const int webY = 39;
    // Chassis: a base, two side frames and the top beam the rollers hang from.
    c.fillRect(4, 70, 196, 8, kSteelDark);
    c.fillRect(4, 70, 196, 1, kSteel);
    c.fillRect(8, 4, 6, 66, kSteelDark);
    c.fillRect(188, 4, 6, 66, kSteelDark);
    c.fillRect(8, 4, 186, 5, kSteelDark);
    for (int x = 20; x < 186; x += 12) c.fillRect(x, 6, 2, 1, kSteel);  // rivets
    // The web of paper running through the nips.
    c.fillRect(0, webY, 215, 2, kPaper);
    for (int x = 2; x < 200; x += 9) c.fillRect(x, webY, 3, 1, 0xFF9A9A9A);  // freshly printed lines
    // Three pairs of rollers, lit from above.
    for (int x : {45, 101, 157}) {
        for (int y : {webY - 12, webY + 14}) {
            c.disc(x, y, 13, kSteelDark);
            c.disc(x, y, 12, kSteel);
            c.disc(x - 3, y - 4, 6, kSteelLight);
            c.disc(x - 4, y - 5, 2.5, kPaper);
            c.disc(x, y, 2.5, kSteelDark);
        }
    }
    // Printed pages coming out, fanned into a pile.
    for (int i = 0; i < 5; ++i) {
        const int x = 214 + i * 22, y = 20 - i * 3;
        c.fillRect(x + 2, y + 2, 40, 54, 0xFF505050);
        c.fillRect(x, y, 40, 54, kPaper);
        c.rect(x, y, 40, 54, 0xFF606060);
        c.fillRect(x + 5, y + 4, 30, 4, kInk);  // the nameplate
        c.fillRect(x + 4, y + 10, 32, 1, kInk);
        c.fillRect(x + 4, y + 13, 16, 10, 0xFF9A9A9A);  // a picture
        for (int ly = y + 13; ly < y + 50; ly += 3) {
            if (ly > y + 24) c.fillRect(x + 4, ly, 15, 1, kRule);
            c.fillRect(x + 22, ly, 14, 1, kRule);
        }
    }
    return c.image();
}

}  // namespace timesassets
