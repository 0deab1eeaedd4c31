#pragma once
#include <QImage>

namespace corvalis_assets {

// The small pictures of the game, each drawn by code at its exact size and frame layout.
class GamePictures {
public:
    static QImage gunSight();      // 50 x 50: ring, four ticks, centre dot
    static QImage bloodSplatter(); // 200 x 50: dot, splat, spray of drops, empty
    static QImage arrowPlate(bool pointsRight);  // 70 x 25 brown plate
    static QImage bullets();       // 16 x 40: live brass cartridge, spent grey one
    static QImage cycle();         // 210 x 100: envelope and the note's four red arrows
    static QImage lights();        // 100 x 16: four bands of four identical 100-colour rows
    static QImage mute();          // 24 x 12: speaker with waves, speaker silenced
};

}  // namespace corvalis_assets
