#pragma once
#include <cstdint>

#include "runtime/BitmapData.h"

namespace kit {

// Pixel-art treatments of a drawn text, for texts that must stay readable over busy pictures.
class TextPicture {
public:
    // The text turned by a small angle (degrees, clockwise) the way a sign painter would in
    // pixels: each run of touching columns (a letter, or letters that touch) is moved up or down
    // as a whole by the rise of a turn at its centre, so letters keep every stroke and the line
    // climbs in steps between them. The picture grows by `margin` rows above and below, where
    // the steps go; the turn is about the picture's centre.
    static rt::BitmapData stepped(const rt::BitmapData& text, double degrees, int margin);

    // A one-pixel outline of `argb` around every covered pixel (its eight neighbours), under the
    // text. Pixels at the picture's edge get no outline beyond it.
    static rt::BitmapData outlined(const rt::BitmapData& text, std::uint32_t argb);

    // The rows a turn of `degrees` moves the ends of a line `width` wide, rounded up.
    static int rise(int width, double degrees);
};

}  // namespace kit
