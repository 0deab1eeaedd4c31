#pragma once

namespace times {

// Game-wide constants. Screen values are logical pixels of the 540x320 screen.
struct Const {
    static constexpr int s = 10;            // base spacing unit
    static constexpr int p = 5 * s;         // side of one cell of the page grid
    static constexpr int paperX = 33 * s;   // page left edge
    static constexpr int paperY = 4 * s;    // page top edge
    static constexpr int paperW = 4 * p;    // page width: 4 cells
    static constexpr int paperH = 5 * p;    // page height: 5 cells
    static constexpr int feedX = 6 * s;     // news feed left edge
    static constexpr int feedY = 0;         // news feed top edge
    static constexpr int feedW = 26 * s;    // news feed width
    static constexpr int feedH = 32 * s;    // news feed height
    static constexpr int buttonW = 120;     // width of the standard button picture
    static constexpr double dayDuration = 60.0;  // length of a work day in game seconds
    static constexpr int statMax = 30;      // loyalty stays within -statMax to +statMax
    static constexpr int readershipStartCount = 200;  // base reader count of the readership bonus
    static constexpr int readershipBonusThresh = 100;  // reader-count step of the readership bonus
};

}  // namespace times
