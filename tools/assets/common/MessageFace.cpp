#include "common/MessageFace.h"

namespace assets {

PixelFace MessageFace::read(const std::string& codeRanges) {
    PixelFace face = PixelFace::read(kFile, kPixelSize, codeRanges);
    if (const PixelFace::Glyph* stop = face.glyph(U'.')) {
        // Rows from the top of the cell; the cell's seventh row is the last above the baseline.
        face.setGlyph(U'.', {stop->advance, 0, 7, {".....", ".....", ".....", ".....", ".....", ".##..", ".##.."}});
    }
    return face;
}

}  // namespace assets
