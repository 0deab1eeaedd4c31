/*
 * Paints the small interface pictures. Each function takes no input and keeps no state, so they
 * can be called in any order. The dial, popup and button are built on a PixelCanvas, where later
 * calls cover earlier ones; the mute toggle and the hand are typed as rows of letters with a
 * colour map. The asset tool compares each size with its catalogue and throws on a mismatch, so a
 * changed canvas or row length needs the same change there.
 */
#include "WidgetPictures.h"

#include <cmath>

#include "TimesPalette.h"
#include "common/PixelArt.h"
#include "common/PixelCanvas.h"

namespace timesassets {

using assets::PixelArt;
using assets::PixelCanvas;
using namespace colour;

namespace {
// A box with corners rounded by two pixels and a one-pixel border.
void roundBox2(PixelCanvas& c, int x, int y, int w, int h, QRgb fill, QRgb border) {
    // Together the three border boxes leave out three pixels at each corner: (0,0), (1,0) and
    // (0,1) at the top left. The two fill boxes come last and spare the border, including pixel
    // (1,1), which closes the outline at the corner.
    c.fillRect(x + 2, y, w - 4, h, border);
    c.fillRect(x, y + 2, w, h - 4, border);
    c.fillRect(x + 1, y + 1, w - 2, h - 2, border);
    c.fillRect(x + 2, y + 1, w - 4, h - 2, fill);
    c.fillRect(x + 1, y + 2, w - 2, h - 4, fill);
}
}  // namespace

QImage WidgetPictures::statMeter() {
    PixelCanvas c(52, 52);
    const double cx = 25.5, cy = 22.5;  // the needle turns on pixel (25, 22)
    // Distances run from pixel centre to pixel centre. Stopping at row 22 keeps the upper half
    // only; the rim just reaches row 0, where the distance at x 25 is 22, under 22.5.
    for (int y = 0; y <= 22; ++y)
        for (int x = 0; x < 52; ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            if (d < 20.5) c.set(x, y, kCream);
            else if (d < 22.5) c.set(x, y, kInk);
        }
    // Ticks every 10 from -30 (left) to +30 (right); a longer one at 0.
    for (int v = -30; v <= 30; v += 10) {
        // Screen y grows downwards, so -pi/2 points up: -30 gives -pi (left), 0 gives -pi/2, 10
        // gives -pi/3 and 30 gives 0 (right).
        const double a = -M_PI / 2 + v / 30.0 * M_PI / 2;
        // Half-pixel steps leave no holes in slanted ticks; stopping below 20.5 ends them at the
        // rim.
        for (double r = v == 0 ? 16.5 : 17.5; r < 20.5; r += 0.5)
            c.set(int(std::floor(cx + r * std::cos(a))), std::min(22, int(std::floor(cy + r * std::sin(a)))), kInk);
    }
    c.fillRect(9, 16, 5, 1, kRed);    // minus
    c.fillRect(37, 16, 5, 1, kGreen);  // plus
    c.fillRect(39, 14, 1, 5, kGreen);
    roundBox2(c, 0, 23, 52, 29, kInk, kInk);
    c.fillRect(3, 23, 46, 1, 0xFF404040);  // the dial's edge on the panel
    return c.image();
}

QImage WidgetPictures::centerPopup() {
    PixelCanvas c(306, 206);
    c.fill(kInk);
    // Two outlines, one inside the other, make a white border two pixels thick, four pixels in
    // from the edge.
    c.rect(4, 4, 298, 198, kPaper);
    c.rect(5, 5, 296, 196, kPaper);
    c.rect(9, 9, 288, 188, 0xFF707070);
    // An alarm clock at the top: the day is over.
    const int cx = 153, cy = 40;
    // The offsets differ because the ring is centred on cx + 0.5: both bells then lie 9.5 from its
    // middle.
    c.disc(cx - 9, cy - 11, 4.5, kPaper);
    c.disc(cx + 10, cy - 11, 4.5, kPaper);
    c.ring(cx + 0.5, cy + 0.5, 10, 13, kPaper);
    c.line(cx, cy, cx, cy - 7, kPaper, 2);
    c.line(cx, cy, cx + 5, cy + 3, kPaper, 2);
    c.line(cx - 9, cy + 11, cx - 12, cy + 15, kPaper, 2);
    c.line(cx + 9, cy + 11, cx + 12, cy + 15, kPaper, 2);
    return c.image();
}

QImage WidgetPictures::button() {
    PixelCanvas c(120, 21);
    roundBox2(c, 0, 0, 120, 21, kPaper, kInk);
    c.fillRect(2, 18, 116, 1, 0xFFCFCFCF);  // a faint lower edge
    return c.image();
}

// One strip holds both frames, 12 columns each, so every row must keep 24 letters.
QImage WidgetPictures::mute() {
    // Frame 0: sound on, waves beside the speaker. Frame 1: muted, a red cross instead.
    return PixelArt::fromRows(
        {
            ".KKKKKKKKKK..KKKKKKKKKK.",
            "KWWWWWWWWWWKKWWWWWWWWWWK",
            "KWWWWKWWKWWKKWWWWKWWWWWK",
            "KWWWKKWWWKWKKWWWKKWWWWWK",
            "KWKKKKWKWKWKKWKKKKWWWWWK",
            "KWKKKKWKWKWKKWKKKKWRWRWK",
            "KWKKKKWKWKWKKWKKKKWWRWWK",
            "KWKKKKWKWKWKKWKKKKWRWRWK",
            "KWWWKKWWWKWKKWWWKKWWWWWK",
            "KWWWWKWWKWWKKWWWWKWWWWWK",
            "KWWWWWWWWWWKKWWWWWWWWWWK",
            ".KKKKKKKKKK..KKKKKKKKKK.",
        },
        {{'K', kInk}, {'W', kPaper}, {'R', kRed}});
}

// The blank last row pads the 19 drawn rows to a height of 20.
QImage WidgetPictures::cursorHand() {
    return PixelArt::fromRows(
        {
            "......KK............",
            ".....KWWK...........",
            ".....KWWK...........",
            ".....KWWK...........",
            ".....KWWK...........",
            ".....KWWKKK.........",
            ".....KWWKWWKKK......",
            ".....KWWKWWKWWKK....",
            ".KK..KWWKWWKWWKWK...",
            "KWWK.KWWWWWWWWKWWK..",
            "KWWWKKWWWWWWWWWWWK..",
            ".KWWWKWWWWWWWWWWWK..",
            "..KWWWWWWWWWWWWWWK..",
            "...KWWWWWWWWWWWWWK..",
            "...KWWWWWWWWWWWWK...",
            "....KWWWWWWWWWWWK...",
            ".....KWWWWWWWWWK....",
            "......KWWWWWWWWK....",
            "......KKKKKKKKKK....",
            "....................",
        },
        {{'K', kInk}, {'W', kPaper}});
}

}  // namespace timesassets
