#pragma once
#include <QImage>

namespace timesassets {

// The dial, the popup, the button, the mute toggle and the (unused) cursor.
class WidgetPictures {
public:
    // 52 x 52: an upper half-dial around (25, 22) with ticks, minus and plus, over a black panel.
    static QImage statMeter();
    static QImage centerPopup();  // 306 x 206: black panel, white border
    static QImage button();       // 120 x 21: white box, black rounded border
    static QImage mute();         // 24 x 12: speaker with waves | speaker without
    static QImage cursorHand();   // 20 x 20
};

}  // namespace timesassets
