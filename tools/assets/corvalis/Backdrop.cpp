#include "Backdrop.h"

#include <QPainter>
#include <QPainterPath>
#include <string>

#include "common/Lettering.h"
#include "common/PixelCanvas.h"
#include "common/TinyText.h"

namespace corvalis_assets {
namespace {

constexpr QRgb kGround = 0xFF231C18;
constexpr QRgb kGroundDot = 0xFF2A221D;
constexpr QRgb kBrass = 0xFFB08A48;
constexpr QRgb kBrassLight = 0xFFDCBC78;
constexpr QRgb kBrassDark = 0xFF6A5028;
constexpr QRgb kEdge = 0xFF120E0C;
constexpr QRgb kBar = 0xFFD8C8A0;
constexpr QRgb kTitle = 0xFFCDB077;
constexpr QRgb kShadow = 0xFF0E0A08;

// Fills every pixel whose centre lies inside a rounded rectangle.
void roundedRect(assets::PixelCanvas& c, const QRectF& r, double radius, QRgb colour) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    for (int y = int(r.top()); y <= int(r.bottom()); ++y)
        for (int x = int(r.left()); x <= int(r.right()); ++x)
            if (path.contains(QPointF(x + 0.5, y + 0.5))) c.set(x, y, colour);
}

}  // namespace

QImage Backdrop::draw(const char* headFontFile) {
    assets::PixelCanvas c(kWidth, kHeight);
    // Ground: dark wood brown with a sparse diagonal weave.
    c.fillRect(0, 0, kWidth, kHeight, kGround);
    for (int y = 0; y < kHeight; ++y)
        for (int x = (y * 3) % 8; x < kWidth; x += 8) c.set(x, y, kGroundDot);

    // Rounded brass frame around the window: dark outer line, bevelled brass, dark inner line.
    const QRect w = kWindow;
    roundedRect(c, QRectF(w.left() - 9, w.top() - 9, w.width() + 18, w.height() + 18), 9, kEdge);
    roundedRect(c, QRectF(w.left() - 8, w.top() - 8, w.width() + 16, w.height() + 16), 8, kBrassLight);
    roundedRect(c, QRectF(w.left() - 7, w.top() - 7, w.width() + 15, w.height() + 15), 7, kBrassDark);
    roundedRect(c, QRectF(w.left() - 7, w.top() - 7, w.width() + 14, w.height() + 14), 7, kBrass);
    c.fillRect(w.left() - 2, w.top() - 2, w.width() + 4, w.height() + 4, kBrassDark);
    c.fillRect(w.left() - 1, w.top() - 1, w.width() + 2, w.height() + 2, kEdge);
    for (int x : {w.left() - 5, w.right() + 5})
        for (int y : {w.top() - 5, w.bottom() + 5}) c.set(x, y, kBrassLight);  // corner rivets

    // The caption bar under the window, on which the day's caption is printed in black.
    roundedRect(c, QRectF(114, 355, 222, 22), 4, kEdge);
    roundedRect(c, QRectF(115, 356, 220, 20), 3, kBrassDark);
    roundedRect(c, QRectF(116, 357, 218, 18), 3, kBar);
    c.fillRect(118, 358, 214, 1, 0xFFE8DCBC);

    // Title: the letters of the name stacked down the left column, with a drop shadow.
    const QString title = "CORVALIS";
    const int top = 14, step = 34;
    for (int i = 0; i < title.size(); ++i) {
        const QRectF box(30, top + i * step, 40, 28);
        assets::Lettering::draw(c.image(), box.translated(2, 2), headFontFile, title.mid(i, 1), kShadow);
        assets::Lettering::draw(c.image(), box, headFontFile, title.mid(i, 1), kTitle);
    }
    const int creditTop = top + title.size() * step + 6;
    c.fillRect(20, creditTop - 4, 60, 1, kBrassDark);
    for (const auto& [line, dy] : {std::pair<std::string, int>{"A GAME BY THE", 0}, {"CORVALIS", 8}, {"PROJECT", 16}}) {
        const int x = 50 - assets::TinyText::width(line) / 2;
        assets::TinyText::draw(c.image(), x, creditTop + dy, line, kBrassLight);
    }

    // Last, cut the window out: fully transparent, whatever was drawn there.
    c.fillRect(w.left(), w.top(), w.width(), w.height(), 0x00000000);
    return c.image();
}

}  // namespace corvalis_assets
