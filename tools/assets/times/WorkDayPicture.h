#pragma once
#include <QImage>

namespace timesassets {

// The work-day background (540 x 320): clock face centred on (30, 50) with its 6 AM to 6 PM
// legend, the End Day key inside the button's area at (0, 94), the feed column from x 60 to 319 with its head and
// the drag hint, and the empty page at (330, 40) with its 4 x 5 grid of 50-pixel cells.
class WorkDayPicture {
public:
    static QImage make();
};

}  // namespace timesassets
