/*
 * Draws a cast of costumed people and lays them out side by side in one strip. Each dresser
 * function starts with the plain body, which paints over whatever is there, and then adds clothes,
 * headgear and props, so the order of calls inside a dresser decides what ends up in front. A
 * table maps the frame number to its dresser. frame() runs one entry on a fresh Figure, and draw()
 * copies the frames into the sheet in table order.
 */
#include "PeopleSheet.h"

#include <array>
#include <QPainter>

#include "Figure.h"
#include "common/PixelCanvas.h"

namespace corvalis_assets {
namespace {

using Hair = Figure::Hair;

// Colours are 0xAARRGGBB, so the leading FF makes them opaque. The dressers use a plain 0 to cut
// pixels back to transparent.
constexpr QRgb kSkin = 0xFFF0C8A0;
constexpr QRgb kSkinTan = 0xFFD8A070;
constexpr QRgb kSkinDark = 0xFFA06A48;
constexpr QRgb kWhite = 0xFFF4F4F0;
constexpr QRgb kBlack = 0xFF16161A;
constexpr QRgb kGold = 0xFFE8C040;
constexpr QRgb kBrown = 0xFF7A4A24;

void butler(Figure& f) {
    f.body(kSkin, 0xFF30303E, 0xFF30303E, 0xFF464650, kBlack);
    // The hem at row 30 leaves the lighter trousers showing from row 31 down. The bow tie sits on
    // the coat's white front strip, so it has to be drawn after this call.
    f.coat(0xFF30303E, 30, kWhite);
    f.hair(Hair::Slick, 0xFF3A3230);
    assets::PixelCanvas& c = f.canvas();
    c.fillRect(11, 13, 3, 1, 0xFFB01818);  // bow tie
    c.set(10, 13, 0xFFB01818);
    c.set(14, 13, 0xFFB01818);
    // A silver tray with a cloche, held up on the right.
    c.fillRect(16, 22, 8, 1, 0xFFC8C8D0);
    c.fillRect(18, 19, 5, 3, 0xFFD8D8E0);
    c.fillRect(19, 18, 3, 1, 0xFFD8D8E0);
    c.set(20, 17, 0xFFA0A0A8);
    c.fillRect(21, 19, 1, 3, 0xFFA8A8B0);
}

void chef(Figure& f) {
    f.body(kSkin, kWhite, kWhite, kBlack, kBlack);
    assets::PixelCanvas& c = f.canvas();
    // Checked trousers.
    for (int y = 27; y < 38; ++y)
        for (int x = 9; x < 16; ++x)
            if (x != 12 && (x + y) % 2) c.set(x, y, 0xFFE0E0E0);
    // Two columns of buttons, for a double-breasted jacket.
    for (int y : {15, 18, 21, 24}) { c.set(10, y, 0xFF8888A0); c.set(14, y, 0xFF8888A0); }
    c.fillRect(10, 13, 5, 1, 0xFFD03030);  // neckerchief
    // The tall puffed toque.
    c.fillRect(9, 3, 7, 2, kWhite);
    c.fillRect(10, 1, 5, 2, kWhite);
    c.fillRect(8, 0, 9, 2, kWhite);
    // Clearing the corners after the fill rounds the puffed top. The toque hides rows 3 and 4,
    // where hair would start, so no hair is drawn.
    c.set(8, 0, 0);
    c.set(16, 0, 0);
    c.fillRect(9, 4, 7, 1, 0xFFD0D0D0);
    // Wooden spoon in the left hand.
    c.fillRect(5, 16, 1, 11, 0xFFB07A40);
    c.fillRect(4, 14, 3, 3, 0xFFB07A40);
}

void constable(Figure& f) {
    const QRgb blue = 0xFF263A74;
    f.body(kSkin, blue, blue, blue, kBlack);
    assets::PixelCanvas& c = f.canvas();
    for (int y : {15, 18, 21, 24}) c.set(12, y, 0xFFD8D8E0);
    c.fillRect(8, 25, 9, 1, kBlack);
    c.set(12, 25, 0xFFC0C0C8);
    // Tall custodian helmet with a silver star.
    c.fillRect(10, 0, 5, 2, blue);
    c.fillRect(9, 2, 7, 3, blue);
    // The brim is one pixel wider than the head on each side and darker than the helmet, which
    // separates it from the face.
    c.fillRect(8, 5, 9, 1, Figure::shade(blue, 70));
    c.set(12, 3, 0xFFE8E8F0);
    c.set(11, 0, 0xFF3A56A0);
}

void nurse(Figure& f) {
    f.body(kSkin, 0xFFA8C8E8, 0xFFA8C8E8, 0xFFF0F0F0, 0xFF606070);
    // By row 31 the flare is 2, so the hem spans columns 6 to 18 and the pale legs show from row
    // 32.
    f.skirt(0xFFA8C8E8, 31);
    f.hair(Hair::Long, 0xFFE8C860);
    assets::PixelCanvas& c = f.canvas();
    // The apron ends at row 30, leaving one row of blue hem below it.
    c.fillRect(10, 16, 5, 15, kWhite);  // apron
    c.fillRect(12, 17, 1, 3, 0xFFD02020);
    c.fillRect(11, 18, 3, 1, 0xFFD02020);
    // Cap with a red cross.
    c.fillRect(9, 1, 7, 3, kWhite);
    c.fillRect(12, 1, 1, 3, 0xFFD02020);
    c.fillRect(11, 2, 3, 1, 0xFFD02020);
}

void sailor(Figure& f) {
    const QRgb navy = 0xFF1E3A8A;
    f.body(kSkinTan, kWhite, kWhite, navy, kBlack);
    f.hair(Hair::Short, 0xFF6A4020);
    assets::PixelCanvas& c = f.canvas();
    for (int y = 15; y < 27; y += 2) c.fillRect(8, y, 9, 1, navy);  // striped shirt
    c.fillRect(8, 13, 9, 2, navy);                               // collar
    c.set(12, 14, kWhite);
    // Bell-bottoms.
    c.fillRect(8, 35, 4, 3, navy);
    c.fillRect(13, 35, 4, 3, Figure::shade(navy));
    // Round white cap with a navy band.
    c.fillRect(9, 2, 7, 2, kWhite);
    c.fillRect(10, 1, 5, 1, kWhite);
    c.fillRect(9, 4, 7, 1, navy);
}

void farmer(Figure& f) {
    const QRgb denim = 0xFF4060A0;
    f.body(kSkinTan, 0xFFC03030, 0xFFC03030, denim, 0xFF5A3A1A);
    assets::PixelCanvas& c = f.canvas();
    // The stripes run the full width of the torso and replace the shaded flank on those rows. The
    // bib comes after them, or they would cross it.
    for (int y = 14; y < 27; y += 2) c.fillRect(8, y, 9, 1, 0xFF902020);  // plaid
    c.fillRect(10, 18, 5, 9, denim);                                   // overall bib
    c.set(10, 15, denim); c.set(10, 16, denim); c.set(10, 17, denim);
    c.set(14, 15, denim); c.set(14, 16, denim); c.set(14, 17, denim);
    c.set(12, 21, 0xFFE0C040);
    // Wide straw hat with a red band.
    c.fillRect(6, 4, 13, 1, 0xFFE8C858);
    c.fillRect(9, 1, 7, 3, 0xFFE8C858);
    c.fillRect(9, 3, 7, 1, 0xFFB03020);
    c.set(10, 1, 0xFFF4DC80);
    // Pitchfork in the right hand.
    c.fillRect(19, 6, 1, 32, 0xFFA07038);
    c.fillRect(17, 6, 5, 1, 0xFF9098A0);
    for (int x : {17, 19, 21}) c.fillRect(x, 2, 1, 4, 0xFF9098A0);
}

void painter(Figure& f) {
    const QRgb smock = 0xFFD8E0F0;
    f.body(kSkin, smock, smock, kBlack, 0xFF303030);
    // With the front in the same colour as the coat, the strip disappears and the smock looks
    // closed. The coat still clears column 12 from row 27 to the hem.
    f.coat(smock, 31, smock);
    f.hair(Hair::Short, 0xFF3A2A20);
    assets::PixelCanvas& c = f.canvas();
    c.set(10, 17, 0xFFE03030); c.set(14, 20, 0xFF30A040); c.set(11, 24, 0xFF3060E0); c.set(15, 28, 0xFFE0C030);
    c.fillRect(10, 10, 5, 1, 0xFF202020);  // moustache
    // Red beret.
    c.fillRect(8, 2, 8, 2, 0xFFC02828);
    c.fillRect(9, 1, 6, 1, 0xFFC02828);
    c.set(12, 0, 0xFFC02828);
    // Palette in the left hand, brush in the right.
    c.fillRect(1, 21, 6, 4, 0xFFB88A50);
    c.fillRect(2, 20, 4, 1, 0xFFB88A50);
    c.set(2, 22, 0xFFE03030); c.set(4, 21, 0xFF3060E0); c.set(3, 24, 0xFFE0C030); c.set(5, 23, 0xFF30A040);
    c.line(18, 25, 22, 19, 0xFF8A5A30);
    c.set(23, 18, 0xFFE03030);
}

void duchess(Figure& f) {
    const QRgb gown = 0xFF7A2E8E;
    f.body(kSkin, gown, gown, 0xFFE8B8C8, 0xFF7A2E8E);
    f.skirt(gown, 34);
    f.hair(Hair::Long, 0xFF5A3020);
    assets::PixelCanvas& c = f.canvas();
    c.fillRect(6, 25, 2, 2, kWhite);  // gloves
    c.fillRect(17, 25, 2, 2, 0xFFD8D8D8);
    // The comparison adds 1 only at x 12, so the pearls lie on row 13 and the middle one hangs on
    // row 14.
    for (int x = 10; x <= 14; ++x) c.set(x, 13 + (x == 12), 0xFFF8F8FF);  // pearls
    c.fillRect(9, 20, 7, 1, 0xFFA050B8);  // sash
    // Tiara.
    c.fillRect(10, 3, 5, 1, kGold);
    c.set(10, 2, kGold); c.set(12, 1, kGold); c.set(12, 2, kGold); c.set(14, 2, kGold);
    // The jewel replaces a pixel of the gold band, so it is set last.
    c.set(12, 3, 0xFF40C0F0);
}

void miner(Figure& f) {
    const QRgb jacket = 0xFF6B5A48;
    f.body(kSkin, jacket, jacket, 0xFF40342A, 0xFF2A2018);
    assets::PixelCanvas& c = f.canvas();
    c.set(10, 10, 0xFF807060); c.set(14, 6, 0xFF807060);  // soot
    c.fillRect(8, 25, 9, 1, 0xFF2A2018);
    // Yellow helmet with a lamp.
    c.fillRect(8, 2, 9, 3, 0xFFE8C020);
    c.fillRect(9, 1, 7, 1, 0xFFE8C020);
    c.fillRect(7, 5, 11, 1, 0xFFC8A010);
    c.fillRect(11, 2, 3, 2, 0xFFFFFFD0);
    c.set(12, 1, 0xFFFFF8A0);
    // Pickaxe over the right shoulder.
    c.line(17, 25, 22, 10, 0xFF9A6A38);
    c.line(18, 9, 21, 8, 0xFF9098A0);
    // The pick's point ends at column 24, the last column of the 25-pixel frame, so the tool has
    // no room to move right.
    c.line(22, 8, 24, 11, 0xFF9098A0);
    c.set(21, 9, 0xFF9098A0);
}

void cowboy(Figure& f) {
    const QRgb vest = 0xFF8A5A30;
    f.body(kSkinTan, 0xFFE8DCC0, 0xFFE8DCC0, 0xFF3050A0, 0xFF6A3A18);
    assets::PixelCanvas& c = f.canvas();
    // The two panels leave columns 11 to 13 free, where the shirt shows through. The right one is
    // shaded as a whole.
    c.fillRect(8, 14, 3, 12, vest);
    c.fillRect(14, 14, 3, 12, Figure::shade(vest));
    c.fillRect(9, 13, 7, 1, 0xFFC02020);  // neckerchief
    c.fillRect(11, 14, 3, 1, 0xFFC02020);
    c.set(12, 15, 0xFFC02020);
    c.fillRect(8, 26, 9, 1, 0xFF4A2A10);
    c.set(12, 26, kGold);
    // The boots fill rows 34 to 37 at the width of the shoes, so they join them without a step and
    // keep the gap between the legs.
    c.fillRect(8, 34, 4, 4, 0xFF6A3A18);  // boots
    c.fillRect(13, 34, 4, 4, 0xFF5A3010);
    // Wide brown hat.
    c.fillRect(5, 4, 15, 1, 0xFF7A4A20);
    c.set(5, 3, 0xFF7A4A20); c.set(19, 3, 0xFF7A4A20);
    c.fillRect(9, 1, 7, 3, 0xFF8A5A28);
    // Cuts the crease into the crown. Nothing lies behind this pixel, so clearing it leaves a real
    // notch in the outline.
    c.set(12, 1, 0);
    c.fillRect(9, 3, 7, 1, 0xFF3A2010);
}

void postman(Figure& f) {
    const QRgb coat = 0xFF3A5EAA;
    f.body(kSkin, coat, coat, 0xFF5A5A66, kBlack);
    f.hair(Hair::Short, 0xFF8A5A30);
    assets::PixelCanvas& c = f.canvas();
    c.fillRect(8, 13, 1, 14, 0xFFD03030);  // red trim
    // Peaked cap with a badge.
    c.fillRect(9, 1, 7, 3, 0xFF23408E);
    // The peak runs to column 16, one past the head, so the cap seems to point right.
    c.fillRect(9, 4, 8, 1, kBlack);
    c.set(12, 2, kGold);
    // Satchel on a strap, a letter showing.
    c.line(8, 13, 16, 22, kBrown);
    c.fillRect(15, 23, 7, 6, 0xFF8A5A2A);
    c.fillRect(15, 23, 7, 1, 0xFF6A4018);
    // The letter stands on the satchel's top edge and covers the lower end of the strap.
    c.fillRect(16, 21, 4, 2, kWhite);
    c.set(17, 21, 0xFFD03030);
}

void soldier(Figure& f) {
    const QRgb olive = 0xFF6B7B3A;
    f.body(kSkinDark, olive, olive, olive, kBlack);
    assets::PixelCanvas& c = f.canvas();
    c.fillRect(8, 25, 9, 1, 0xFF3A3A20);
    c.fillRect(9, 16, 2, 2, 0xFF55652A);  // pockets
    c.fillRect(14, 16, 2, 2, 0xFF55652A);
    c.fillRect(8, 33, 4, 5, 0xFF4A3A28);  // boots
    c.fillRect(13, 33, 4, 5, 0xFF3E3020);
    // Round helmet.
    c.fillRect(9, 1, 7, 1, 0xFF4A5A26);
    c.fillRect(8, 2, 9, 3, 0xFF4A5A26);
    c.fillRect(7, 5, 11, 1, 0xFF3A4A1E);
    // Rifle held upright on the right.
    c.fillRect(20, 4, 1, 20, 0xFF2A2A2A);
    // The stock covers the last two rows of the barrel, so the two parts join without a gap.
    c.fillRect(19, 22, 3, 8, 0xFF7A4A20);
    c.set(20, 3, 0xFF505050);
}

void chemist(Figure& f) {
    f.body(kSkin, 0xFF2A9A8A, kWhite, 0xFF303040, 0xFF303040);
    // The coat paints over the teal torso from body(), so the same teal is passed again as the
    // front strip.
    f.coat(kWhite, 33, 0xFF2A9A8A);
    f.hair(Hair::Bun, 0xFFC04020);
    assets::PixelCanvas& c = f.canvas();
    // Goggles.
    c.fillRect(9, 7, 7, 3, 0xFF505050);
    c.fillRect(10, 8, 2, 1, 0xFF90E0A0);
    c.fillRect(13, 8, 2, 1, 0xFF90E0A0);
    // A flask of green liquid in the right hand.
    c.fillRect(19, 19, 2, 3, 0xFFD0E8F0);
    c.fillRect(18, 22, 4, 2, 0xFF50E050);
    c.fillRect(17, 24, 6, 2, 0xFF50E050);
    c.set(19, 18, 0xFF907050);
    c.set(20, 18, 0xFF907050);
}

void banker(Figure& f) {
    const QRgb suit = 0xFF70788A;
    f.body(kSkin, suit, suit, suit, kBlack);
    assets::PixelCanvas& c = f.canvas();
    for (int y = 27; y < 38; ++y) { c.set(10, y, 0xFF8A92A6); c.set(14, y, 0xFF606878); }
    c.fillRect(11, 13, 3, 5, kWhite);
    // The tie runs one row past the shirt front, so its tip lies on the suit.
    c.fillRect(12, 14, 1, 5, 0xFFC01818);  // tie
    c.fillRect(9, 22, 2, 1, kGold);         // watch chain
    c.fillRect(10, 10, 5, 1, 0xFFC8C8C8);  // moustache
    c.set(14, 8, 0xFF101010);
    c.set(15, 9, kGold);                 // monocle
    // These pixels ring the dark eye at (14, 8), which stays visible in the middle of the monocle.
    c.set(13, 8, kGold); c.set(15, 8, kGold); c.set(14, 7, kGold); c.set(14, 9, kGold);
    // Top hat.
    c.fillRect(10, 0, 5, 4, 0xFF3A3A48);
    c.fillRect(10, 0, 1, 3, 0xFF5A5A6C);
    c.fillRect(10, 3, 5, 1, 0xFF9A3040);
    c.fillRect(8, 4, 9, 1, 0xFF30303C);
    // Cane in the left hand.
    c.fillRect(5, 26, 1, 14, 0xFF2A1A10);
    c.fillRect(4, 25, 3, 1, kGold);
}

void bystander(Figure& f) {
    f.body(kSkin, kSkin, kSkin, kSkin, kSkin);
    f.hair(Hair::Short, kSkin);
    // One flat colour, no face: keep only the shape of the body, rimmed with a darker line so
    // that figures standing in front of one another stay apart in a dense crowd.
    QImage& image = f.canvas().image();
    // The outline is tested against this copy, so recolouring the canvas in place cannot affect
    // the tests. Anything beyond the frame counts as outside, which gives the soles on the bottom
    // row a rim as well.
    const QImage shape = image.copy();
    const auto inside = [&shape](int x, int y) { return shape.valid(x, y) && qAlpha(shape.pixel(x, y)) != 0; };
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (!inside(x, y)) continue;
            // A pixel is rim if one of its four direct neighbours is outside. On a leg spanning
            // columns 9 to 11, columns 9 and 11 become rim and column 10 gets the fill.
            const bool rim = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
            image.setPixel(x, y, rim ? 0xFF24242C : 0xFF4A4A56);
        }
}

using Dresser = void (*)(Figure&);
// Position is the frame number: 0 is the bystander, and the members follow from 1. Reordering
// entries changes which person a frame number shows. Raising kMembers without adding a dresser
// would leave a null pointer in the last slot, which frame() would then call.
constexpr std::array<Dresser, 1 + PeopleSheet::kMembers> kDressers = {
    bystander, butler, chef, constable, nurse, sailor, farmer, painter,
    duchess, miner, cowboy, postman, soldier, chemist, banker};

}  // namespace

// An index outside the table runs no dresser, so the result is the untouched canvas at normal
// frame size.
QImage PeopleSheet::frame(int index) {
    Figure figure;
    if (index >= 0 && index < int(kDressers.size())) kDressers[index](figure);
    return figure.image();
}

QImage PeopleSheet::draw() {
    assets::PixelCanvas sheet(kFrames * Figure::kWidth, Figure::kHeight);
    QPainter painter(&sheet.image());
    // Frame i starts at x = 25 * i, so the constable, frame 3, fills columns 75 to 99. The local
    // QPainter hides the dresser also called painter, which is reached here only through the
    // table.
    for (int i = 0; i < int(kDressers.size()); ++i) painter.drawImage(i * Figure::kWidth, 0, frame(i));
    // Ends painting before the image is returned, so no painter is still active on it when it is
    // copied out.
    painter.end();
    return sheet.image();
}

}  // namespace corvalis_assets
