#pragma once
#include <QImage>

namespace kit_assets {

// The framework's own pictures: the default button and sprite, the mouse cursor, the debugger's
// logo and control icons, the volume tray's speaker and panel, and the two auto-tile sheets.
class KitPictures {
public:
    static QImage defaultButton();  // 80 x 60: normal, highlighted, pressed, each 80 x 20
    static QImage defaultSprite();  // 16 x 16
    static QImage cursor();         // 12 x 16 arrow, tip at (0, 0)
    static QImage logo();           // 16 x 16
    // 11 x 11 debugger icons, white on transparent; `name` is one of
    // "Open", "Record", "Stop", "Restart", "Pause", "Play", "Step", "Bounds".
    static QImage icon(const char* name);
    static QImage windowHandle();   // 3 x 3 resize grip of a debugger window
    static QImage traySpeaker();    // 9 x 9
    static QImage trayPanel();      // 80 x 30 rounded translucent panel
    static QImage autoTiles(bool alternate);  // 128 x 8: sixteen 8 x 8 wall tiles by neighbour mask
};

}  // namespace kit_assets
