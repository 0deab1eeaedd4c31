/*
 * Draws the news feed's pieces from the shared palette: the blurb strip and the size icons are
 * painted with rectangles and lines, the two marks are spelled out as character rows. The
 * functions are independent of each other and keep no state.
 */
#include "FeedPictures.h"

#include "TimesPalette.h"
#include "common/PixelArt.h"
#include "common/PixelCanvas.h"

namespace timesassets {

using assets::PixelArt;
using assets::PixelCanvas;
using namespace colour;

QImage FeedPictures::blurb() {
    PixelCanvas c(260, 30);
    c.fillRect(0, 0, 200, 29, kPaper);
    c.dottedHLine(0, 199, 29, kRule);
    // Holes start at rows 3, 9, 15, 21 and 27, in a column near either end of the paper.
    for (int y = 3; y < 28; y += 6) {
        for (int x : {2, 196}) {
            // Relies on fillRect replacing pixels: blending a fully clear colour would leave the
            // paper whole.
            c.fillRect(x, y, 2, 2, kClear);  // punched through
            c.set(x, y + 2, 0xFFD8D8D8);
            c.set(x + 1, y + 2, 0xFFD8D8D8);
        }
    }
    c.fillRect(200, 0, 60, 30, kInk);
    c.fillRect(200, 0, 1, 30, 0xFF3C3C3C);
    return c.image();
}

QImage FeedPictures::sizeIcon(int width, int height, int columns) {
    PixelCanvas c(width, height);
    c.fill(kPaper);
    c.rect(0, 0, width, height, 0xFFB0B0B0);
    c.fillRect(2, 2, width - 4, 2, kInk);  // headline
    const int inner = width - 4;
    // One clear pixel separates columns, and `columns` must be at least 1. For width 20 and two
    // columns, inner is 16 and (16 - 1) / 2 gives 7, so they start at 2 and 10; the pixel lost in
    // the division stays blank at the right.
    const int columnWidth = (inner - (columns - 1)) / columns;
    for (int i = 0; i < columns; ++i)
        for (int y = 6; y < height - 2; y += 2) c.fillRect(2 + i * (columnWidth + 1), y, columnWidth, 1, 0xFF7A7A7A);
    return c.image();
}

// The two empty rows at the bottom belong to the picture's height of 13.
QImage FeedPictures::checkMark() {
    return PixelArt::fromRows(
        {
            "...........KK.",
            "..........KGGK",
            ".........KGGGK",
            "........KGGGK.",
            ".KK....KGGGK..",
            "KGGK..KGGGK...",
            "KGGGKKGGGK....",
            ".KGGGGGGK.....",
            "..KGGGGK......",
            "...KGGK.......",
            "....KK........",
            "..............",
            "..............",
        },
        {{'K', kInk}, {'G', kGreen}});
}

QImage FeedPictures::draggingMouse() {
    return PixelArt::fromRows(
        {
            ".....K.....",
            "......K....",
            ".....K.....",
            "..KKKKKKK..",
            ".KWWWKWWWK.",
            "KWWWWKWWWWK",
            "KWWWWKWWWWK",
            "KKKKKKKKKKK",
            "KWWWWWWWWWK",
            "KWWWWWWWWWK",
            "KWWWWWWWWWK",
            "KWWWWWWWWWK",
            ".KWWWWWWWK.",
            "..KKKKKKK..",
            "...........",
        },
        {{'K', kInk}, {'W', kPaper}});
}

}  // namespace timesassets
