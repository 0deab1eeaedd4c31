#pragma once
#include <QImage>
#include <QString>

namespace timesassets {

// The newspaper itself: article blocks, nameplates, the ministry's letter paper and the press.
class PaperPictures {
public:
    // A white block with a dotted border, a blank top for the text and `columns` ruled columns
    // starting at `rulesTop`; `margin` is the text's offset from the corner.
    static QImage article(int width, int height, int columns, int margin, int rulesTop);
    // The paper's name in blackletter, black on clear, as large as fits.
    static QImage nameplate(int width, int height, const QString& name);
    // The ministry's letter paper: white, with the Ministry of Media's emblem in each top corner.
    static QImage morning();
    // Printing-press rollers feeding a web of paper that comes out as printed pages.
    static QImage printingPress();
};

}  // namespace timesassets
