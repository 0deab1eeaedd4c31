#pragma once
#include <QImage>

namespace timesassets {

// The news feed's pieces: the blurb strip, its three size icons and its two marks.
class FeedPictures {
public:
    // 260 x 30: a white ticker strip (200 long) with punched holes at both ends and a dotted
    // lower edge, then a black panel (60 long) behind the size icons.
    static QImage blurb();
    // A white page seen small, with a headline bar and `columns` columns of lines, for the black panel.
    static QImage sizeIcon(int width, int height, int columns);
    static QImage checkMark();      // 14 x 13
    static QImage draggingMouse();  // 11 x 15
};

}  // namespace timesassets
