#pragma once
#include <string>

#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QString>

namespace assets {

// Text drawn with an installed outline font file (for example a blackletter face under
// /usr/share/fonts), fitted into a box and made crisp: every pixel is either the colour or untouched.
class Lettering {
public:
    // Draws `text` as large as fits inside `box`, centred in it, in `colour`. Coverage of at least
    // `threshold` (0-255) becomes a solid pixel. Throws std::runtime_error when the font cannot be read.
    static void draw(QImage& target, const QRectF& box, const std::string& fontFile,
                     const QString& text, QRgb colour, int threshold = 110);

    // The outline of `text` at 100 pixels per em, pen starting at (0, 0) on the baseline; the pen's
    // end goes to *advance when given. Throws std::runtime_error when the font cannot be read.
    static QPainterPath outline(const std::string& fontFile, const QString& text, double* advance = nullptr);
    // Fills any outline as large as fits inside `box`, centred, crisp as draw() does.
    static void fill(QImage& target, const QRectF& box, const QPainterPath& path, QRgb colour, int threshold = 110);
};

}  // namespace assets
