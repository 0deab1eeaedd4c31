#pragma once
#include <QImage>
#include <QRect>

namespace corvalis_assets {

// The full-screen backdrop, 450 x 380: the title "Corvalis" stacked in the left column with a
// credit line under it, a rounded brass frame around the crowd window, and the caption bar under
// the window. Opaque everywhere except the crowd window, which stays fully transparent.
class Backdrop {
public:
    static constexpr int kWidth = 450;
    static constexpr int kHeight = 380;
    // The pixels through which the crowd is seen: x 101..349, y 10..349. Column 100 belongs to
    // the frame so that the window's left edge is drawn.
    static constexpr QRect kWindow{101, 10, 249, 340};

    // `headFontFile` is the display face used for the title letters.
    static QImage draw(const char* headFontFile);
};

}  // namespace corvalis_assets
