/*
 * Draws the framework's built-in pictures in two ways. Small hand-drawn ones are rows of
 * characters that PixelArt turns into pixels through a colour key, while those made of boxes and
 * repeated shapes are painted on a PixelCanvas, where the order of the drawing calls matters. The
 * functions share no state apart from the icon table, which icon() alone reads. Each returns its
 * own QImage, which the tool's make() hands to the asset set under its asset name.
 */
#include "KitPictures.h"

#include <map>
#include <string>

#include "common/PixelArt.h"
#include "common/PixelCanvas.h"

namespace kit_assets {
namespace {

using assets::PixelArt;
using assets::PixelCanvas;

// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
// A string is one row of pixels, and an icon needs eleven strings of eleven characters to come out
// 11 x 11.
const std::map<std::string, std::vector<std::string>>& icons() {
    static const std::map<std::string, std::vector<std::string>> kIcons = {
        {"Open", {"...........", ".###.......", ".#..#......", ".#...####..", ".#.......#.", ".#.#######.",
                  ".#.#......#", ".##......#.", ".#.......#.", ".#########.", "..........."}},
        {"Record", {"...........", "...#####...", "..#######..", ".#########.", ".#########.", ".#########.",
                    ".#########.", ".#########.", "..#######..", "...#####...", "..........."}},
        {"Stop", {"...........", "...........", "..#######..", "..#######..", "..#######..", "..#######..",
                  "..#######..", "..#######..", "..#######..", "...........", "..........."}},
        {"Restart", {"...........", "....####...", "..##....#..", ".#......##.", ".#.....###.", "#..........",
                     "#.........#", ".#.......#.", ".#.......#.", "..##...##..", "....###...."}},
        {"Pause", {"...........", "..###.###..", "..###.###..", "..###.###..", "..###.###..", "..###.###..",
                   "..###.###..", "..###.###..", "..###.###..", "..###.###..", "..........."}},
        {"Play", {"...........", "..#........", "..###......", "..#####....", "..#######..", "..########.",
                  "..#######..", "..#####....", "..###......", "..#........", "..........."}},
        {"Step", {"...........", ".#.....##..", ".##....##..", ".###...##..", ".####..##..", ".#####.##..",
                  ".####..##..", ".###...##..", ".##....##..", ".#.....##..", "..........."}},
        {"Bounds", {"...........", ".##.....##.", ".#.......#.", "...........", "....###....", "....#.#....",
                    "....###....", "...........", ".#.......#.", ".##.....##.", "..........."}},
    };
    return kIcons;
}

}  // namespace

// The three looks are stacked downwards, so look f starts at row f * 20: pressed, f = 2, fills
// rows 40 to 59. The order of `looks` is therefore the order of the frames in the picture.
QImage KitPictures::defaultButton() {
    PixelCanvas c(80, 60);
    struct Look { QRgb face, light, dark; };
    const Look looks[3] = {{0xFF7F7F8C, 0xFFB4B4C0, 0xFF50505A},   // normal
                           {0xFFA8A8B8, 0xFFE0E0EC, 0xFF70707E},   // highlighted
                           {0xFF5C5C68, 0xFF3C3C46, 0xFF8A8A96}};  // pressed: bevel turned inwards
    for (int f = 0; f < 3; ++f) {
        const int y = f * 20;
        const Look& k = looks[f];
        c.roundedBox(0, y, 80, 20, k.face, 0xFF202028);
        // The bevel lies one pixel inside the box. Its light and dark lines meet at the top right
        // and bottom left corners, where the dark colour wins because it is drawn last.
        c.fillRect(1, y + 1, 78, 1, k.light);
        c.fillRect(1, y + 1, 1, 18, k.light);
        c.fillRect(1, y + 18, 78, 1, k.dark);
        c.fillRect(78, y + 1, 1, 18, k.dark);
    }
    return c.image();
}

QImage KitPictures::defaultSprite() {
    // A little smiling block, the sprite every object shows until it loads its own picture.
    return PixelArt::fromRows(
        {"################", "#wwwwwwwwwwwwww#", "#wggggggggggggk#", "#wggggggggggggk#", "#wggbbggggbbggk#",
         "#wggbbggggbbggk#", "#wggggggggggggk#", "#wggggggggggggk#", "#wgbggggggggbgk#", "#wggbggggggbggk#",
         "#wgggbbbbbbgggk#", "#wggggggggggggk#", "#wggggggggggggk#", "#wggggggggggggk#", "#kkkkkkkkkkkkkk#",
         "################"},
        {{'#', 0xFF202830}, {'w', 0xFFA8E8A0}, {'g', 0xFF58B850}, {'k', 0xFF307828}, {'b', 0xFF102010}});
}

// The tip is the first character of the first row, so an empty row or column added before it would
// move the tip away from (0, 0).
QImage KitPictures::cursor() {
    return PixelArt::fromRows({"#...........", "##..........", "#w#.........", "#ww#........", "#www#.......",
                               "#wwww#......", "#wwwww#.....", "#wwwwww#....", "#wwwwwww#...", "#wwwwwwww#..",
                               "#wwwww#####.", "#ww#ww#.....", "#w#.#ww#....", "##..#ww#....", "#....#ww#...",
                               ".....####..."},
                              {{'#', 0xFF101010}, {'w', 0xFFFFFFFF}});
}

QImage KitPictures::logo() {
    // Four tilted blocks around a centre, in the framework's colours.
    return PixelArt::fromRows({"................", "..rrrr....bbbb..", ".rrrrrr..bbbbbb.", ".rrrrrr..bbbbbb.",
                               ".rrrrrr..bbbbbb.", ".rrrrr....bbbbb.", "..rrr......bbb..", "................",
                               "................", "..yyy......ggg..", ".yyyyy....ggggg.", ".yyyyyy..gggggg.",
                               ".yyyyyy..gggggg.", ".yyyyyy..gggggg.", "..yyyy....gggg..", "................"},
                              {{'r', 0xFFE04040}, {'b', 0xFF4080E0}, {'y', 0xFFE0C040}, {'g', 0xFF40C060}});
}

// The name must match a table key exactly, capital letter included, and must not be null because
// the lookup makes a std::string from it. An unknown name gives a null QImage rather than an
// exception.
QImage KitPictures::icon(const char* name) {
    const auto it = icons().find(name);
    if (it == icons().end()) return QImage();
    return PixelArt::fromRows(it->second, {{'#', 0xFFFFFFFF}});
}

QImage KitPictures::windowHandle() {
    return PixelArt::fromRows({"..#", ".##", "###"}, {{'#', 0xFFFFFFFF}});
}

// 'w' is a grey here, not the white it stands for in cursor(): a colour key belongs to one
// picture.
QImage KitPictures::traySpeaker() {
    return PixelArt::fromRows({"....#....", "...##....", "####w#.#.", "#www#..#.", "#www#..#.", "#www#..#.",
                               "####w#.#.", "...##....", "....#...."},
                              {{'#', 0xFFFFFFFF}, {'w', 0xFFB0B0B0}});
}

// The volume steps share a bottom edge and grow upwards: step i starts at row 22 - i and is 4 + i
// high, which adds up to 26 for all ten. Step 0 covers rows 22 to 25, step 9 rows 13 to 25.
QImage KitPictures::trayPanel() {
    PixelCanvas c(80, 30);
    c.roundedBox(0, 0, 80, 30, 0x7F000000, 0xB0000000);
    // Ten volume steps, empty; the tray fills as many as the volume says.
    for (int i = 0; i < 10; ++i) c.rect(15 + i * 6, 22 - i, 4, 4 + i, 0x80FFFFFF);
    return c.image();
}

QImage KitPictures::autoTiles(bool alternate) {
    // Tile i is a wall block whose sides open towards the neighbours in mask i
    // (1 up, 2 right, 4 down, 8 left): an edge is drawn only where no neighbour is.
    PixelCanvas c(128, 8);
    // Only these three colours differ between the two sheets, so a mask picks the same shape in
    // either.
    const QRgb face = alternate ? 0xFF7A8A5A : 0xFF8A7060;
    const QRgb edge = alternate ? 0xFF3A4A2A : 0xFF483028;
    const QRgb spot = alternate ? 0xFF95A870 : 0xFFA08878;
    // The mask is also the tile's place in the sheet: tile i starts at column i * 8, and 16 tiles
    // fill the 128 columns.
    for (int i = 0; i < 16; ++i) {
        const int x = i * 8;
        c.fillRect(x, 0, 8, 8, face);
        // Both spots lie inside the tile's outer ring of pixels, so the edges drawn below cannot
        // cover them.
        c.set(x + 2, 3, spot);
        c.set(x + 5, 5, spot);
        // A set bit leaves its side open. Tile 5 (1 + 4) has neighbours above and below and gets
        // only the right and left edges; tile 0 gets all four, tile 15 none. The edges come after
        // the face, which would otherwise paint over them.
        if (!(i & 1)) c.fillRect(x, 0, 8, 1, edge);
        if (!(i & 2)) c.fillRect(x + 7, 0, 1, 8, edge);
        if (!(i & 4)) c.fillRect(x, 7, 8, 1, edge);
        if (!(i & 8)) c.fillRect(x, 0, 1, 8, edge);
    }
    return c.image();
}

}  // namespace kit_assets
