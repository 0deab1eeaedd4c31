#include "GamePictures.h"

#include <QColor>
#include <cmath>
#include <numbers>

#include "common/PixelCanvas.h"

namespace corvalis_assets {
namespace {

using assets::PixelCanvas;

// A small deterministic generator, so every build draws the same drops and flickers.
class Dice {
public:
    explicit Dice(unsigned seed) : state_(seed) {}
    double next() {
        state_ = state_ * 1664525u + 1013904223u;
        return (state_ >> 8) / double(1u << 24);
    }

private:
    unsigned state_;
};

QRgb mix(QRgb a, QRgb b, double t) {
    auto channel = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return qRgba(channel(qRed(a), qRed(b)), channel(qGreen(a), qGreen(b)), channel(qBlue(a), qBlue(b)),
                 channel(qAlpha(a), qAlpha(b)));
}

// An arrow from (x0, y0) to (x1, y1): a shaft `width` pixels wide and a head at the end,
// red with a dark rim.
void arrow(PixelCanvas& c, double x0, double y0, double x1, double y1, QRgb fill, QRgb rim) {
    const double length = std::hypot(x1 - x0, y1 - y0);
    const double ux = (x1 - x0) / length, uy = (y1 - y0) / length;
    constexpr double kShaft = 2.5, kHead = 7.0, kHeadLength = 10.0;
    for (int pass = 0; pass < 2; ++pass) {
        const double grow = pass == 0 ? 1.2 : 0.0;
        const QRgb colour = pass == 0 ? rim : fill;
        for (int y = 0; y < c.image().height(); ++y)
            for (int x = 0; x < c.image().width(); ++x) {
                const double px = x + 0.5 - x0, py = y + 0.5 - y0;
                const double along = px * ux + py * uy, across = std::abs(-px * uy + py * ux);
                const bool shaft = along >= -grow && along <= length - kHeadLength && across <= kShaft + grow;
                const double headAlong = along - (length - kHeadLength);
                const bool head = headAlong >= -grow && along <= length + grow * 1.5 &&
                                  across <= kHead * (1.0 - headAlong / kHeadLength) + grow;
                if (shaft || head) c.set(x, y, colour);
            }
    }
}

}  // namespace

QImage GamePictures::gunSight() {
    // The sprite is centred on the pointer at (25, 25), the corner between pixels 24 and 25, so
    // every part is two pixels wide about that line.
    PixelCanvas c(50, 50);
    constexpr QRgb kRim = 0xC0200808, kRed = 0xFFFF3A2A;
    // A dark rim under every red pixel keeps the sight readable on pale and dark crowds alike.
    for (int pass = 0; pass < 2; ++pass) {
        const QRgb colour = pass == 0 ? kRim : kRed;
        const int g = pass == 0 ? 1 : 0;
        c.ring(25, 25, 15 - g, 17 + g, colour);
        c.fillRect(24 - g, 2 - g, 2 + 2 * g, 12 + 2 * g, colour);
        c.fillRect(24 - g, 36 - g, 2 + 2 * g, 12 + 2 * g, colour);
        c.fillRect(2 - g, 24 - g, 12 + 2 * g, 2 + 2 * g, colour);
        c.fillRect(36 - g, 24 - g, 12 + 2 * g, 2 + 2 * g, colour);
        c.fillRect(24 - g, 24 - g, 2 + 2 * g, 2 + 2 * g, colour);
    }
    return c.image();
}

QImage GamePictures::bloodSplatter() {
    PixelCanvas c(200, 50);
    constexpr QRgb kDark = 0xFF7A0A0A, kBlood = 0xFFB01414, kShine = 0xFFD83030;
    // Frame 0: the first small dot.
    c.disc(25, 25, 3.2, kDark);
    c.disc(25, 25, 2.2, kBlood);
    c.set(24, 24, kShine);
    // Frame 1: a splat with lobes.
    Dice dice(7);
    c.disc(75, 25, 9, kDark);
    for (int i = 0; i < 9; ++i) {
        const double a = i * 2 * std::numbers::pi / 9 + dice.next() * 0.5, r = 8 + dice.next() * 5;
        c.disc(75 + std::cos(a) * r, 25 + std::sin(a) * r, 2.5 + dice.next() * 2.5, kDark);
    }
    c.disc(75, 25, 7.5, kBlood);
    c.disc(73, 23, 2, kShine);
    // Frame 2: the spray, a ring of drops flung out, thinning towards the edge.
    c.disc(125, 25, 5, kDark);
    c.disc(125, 25, 3.5, kBlood);
    for (int i = 0; i < 40; ++i) {
        const double a = dice.next() * 2 * std::numbers::pi, r = 7 + dice.next() * 16;
        const double size = std::max(0.6, 2.6 - r / 10);
        c.disc(125 + std::cos(a) * r, 25 + std::sin(a) * r, size, i % 3 ? kBlood : kDark);
    }
    // Frame 3 stays empty: the splatter has soaked away.
    return c.image();
}

QImage GamePictures::arrowPlate(bool pointsRight) {
    PixelCanvas c(70, 25);
    constexpr QRgb kEdge = 0xFF2B211C, kBody = 0xFF6E4A2C, kLight = 0xFF926840, kDark = 0xFF4E3220;
    // The plate drawn pointing right: a rounded body with an arrow head on the right.
    auto inside = [](int x, int y, int grow) {
        if (x < 56) {
            const bool cornerCut = (x < 2 - grow && (y < 4 - grow || y > 20 + grow)) ||
                                   (x < 1 - grow && (y < 5 || y > 19));
            return x >= -grow && y >= 3 - grow && y <= 21 + grow && !cornerCut;
        }
        const int half = (69 - x) + grow;  // the head narrows one pixel per column
        return std::abs(y - 12) <= std::min(half, 12);
    };
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 70; ++x) {
            if (!inside(x, y, 0)) continue;
            const bool rim = !inside(x - 1, y, 0) || !inside(x + 1, y, 0) || !inside(x, y - 1, 0) || !inside(x, y + 1, 0);
            QRgb colour = kBody;
            if (rim) colour = kEdge;
            else if (!inside(x, y - 2, 0) || !inside(x - 2, y, 0)) colour = kLight;
            else if (!inside(x, y + 2, 0) || !inside(x + 2, y, 0)) colour = kDark;
            else if ((x * 7 + y * 3) % 23 == 0) colour = 0xFF66442A;  // a little wood grain
            c.set(pointsRight ? x : 69 - x, y, colour);
        }
    // Two rivets.
    for (int x : {4, 51}) {
        const int rx = pointsRight ? x : 69 - x;
        c.set(rx, 12, 0xFFCDB077);
        c.set(rx, 13, kEdge);
    }
    return c.image();
}

QImage GamePictures::bullets() {
    PixelCanvas c(16, 40);
    struct Look { QRgb tip, tipShade, caseBody, caseShade, caseLight, rim; };
    const Look live{0xFFC87840, 0xFF9A5428, 0xFFD8B040, 0xFFA8802A, 0xFFF4DC80, 0xFF8A6A20};
    const Look spent{0xFF505058, 0xFF3C3C44, 0xFF5A5A62, 0xFF404048, 0xFF70707A, 0xFF34343A};
    for (int f = 0; f < 2; ++f) {
        const Look& k = f == 0 ? live : spent;
        const int x = f * 8;
        // Rounded bullet tip.
        c.fillRect(x + 3, 3, 2, 1, k.tip);
        c.fillRect(x + 2, 4, 4, 3, k.tip);
        c.fillRect(x + 1, 7, 6, 7, k.tip);
        c.fillRect(x + 5, 5, 1, 9, k.tipShade);
        c.fillRect(x + 6, 8, 1, 6, k.tipShade);
        // Case, neck band and rim.
        c.fillRect(x + 1, 14, 6, 23, k.caseBody);
        c.fillRect(x + 2, 15, 1, 21, k.caseLight);
        c.fillRect(x + 5, 14, 2, 23, k.caseShade);
        c.fillRect(x + 1, 16, 6, 1, k.caseShade);
        c.fillRect(x + 0, 37, 8, 2, k.rim);
        c.fillRect(x + 3, 38, 2, 1, k.caseShade);
    }
    return c.image();
}

QImage GamePictures::cycle() {
    PixelCanvas c(210, 100);
    // The sealed note at the top left.
    constexpr QRgb kPaper = 0xFFF0E8D4, kFold = 0xFFB8AA88, kSeal = 0xFFB01818;
    c.fillRect(3, 4, 32, 21, kFold);
    c.fillRect(4, 5, 30, 19, kPaper);
    for (int x = 0; x < 15; ++x) {
        c.set(4 + x, 5 + x * 10 / 15, kFold);
        c.set(33 - x, 5 + x * 10 / 15, kFold);
        c.set(4 + x, 23 - x * 6 / 15, 0xFFD8CCB0);
        c.set(33 - x, 23 - x * 6 / 15, 0xFFD8CCB0);
    }
    c.disc(19.5, 15.5, 2.6, kSeal);
    // The note's path: down the left, along the bottom, up the right.
    constexpr QRgb kRed = 0xFFD82020, kRim = 0xFF5A0808;
    arrow(c, 40, 10, 40, 62, kRed, kRim);
    arrow(c, 30, 90, 88, 90, kRed, kRim);
    arrow(c, 121, 90, 179, 90, kRed, kRim);
    arrow(c, 168, 62, 168, 8, kRed, kRim);
    return c.image();
}

QImage GamePictures::lights() {
    PixelCanvas c(100, 16);
    Dice dice(11);
    for (int x = 0; x < 100; ++x) {
        const double t = x / 100.0, wave = 0.5 - 0.5 * std::cos(t * 2 * std::numbers::pi);
        // Walking: pale sunlight drifting between morning yellow and a warmer afternoon glow.
        const QRgb walking = mix(0xFFFFF6DC, 0xFFFFE2B4, wave);
        // Movie: dark blues flickering with the projector.
        const QRgb movie = mix(0xFF1C2660, 0xFF5068B8, 0.35 * wave + 0.65 * dice.next());
        // Bus: pale greens passing into greys, like trees and buildings outside the windows.
        const QRgb bus = mix(mix(0xFFCCE4C4, 0xFFC4C8C4, wave), 0xFFB0C8A8, 0.3 * std::sin(t * 10 * std::numbers::pi) + 0.3);
        // Rally: dim greys under an overcast sky.
        const QRgb rally = mix(0xFF8C8C90, 0xFFA8A8AC, 0.5 - 0.5 * std::cos(t * 4 * std::numbers::pi));
        const QRgb bands[4] = {walking, movie, bus, rally};
        for (int band = 0; band < 4; ++band) c.fillRect(x, band * 4, 1, 4, bands[band]);
    }
    return c.image();
}

QImage GamePictures::mute() {
    PixelCanvas c(24, 12);
    constexpr QRgb kEdge = 0xFF2B211C, kBody = 0xFFE8D8B0, kWave = 0xFFCDB077, kCross = 0xFFC83020;
    for (int f = 0; f < 2; ++f) {
        const int x = f * 12;
        // Speaker: a box and a cone, outlined dark.
        c.fillRect(x + 1, 3, 4, 6, kEdge);
        c.fillRect(x + 4, 1, 3, 10, kEdge);
        c.fillRect(x + 2, 4, 3, 4, kBody);
        c.fillRect(x + 5, 2, 1, 8, kBody);
        c.fillRect(x + 4, 3, 1, 6, kBody);
    }
    // Frame 0: sound waves.
    c.fillRect(8, 4, 1, 4, kWave);
    c.fillRect(10, 3, 1, 6, kWave);
    c.set(9, 2, kWave);
    c.set(9, 9, kWave);
    // Frame 1: silenced, a small cross where the waves were.
    for (int i = 0; i < 4; ++i) { c.set(20 + i, 4 + i, kCross); c.set(23 - i, 4 + i, kCross); }
    return c.image();
}

}  // namespace corvalis_assets
