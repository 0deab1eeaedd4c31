/*
 * Counts how often each colour occurs and treats the most frequent one as background.
 */
#include "ScreenPicture.h"

#include <QHash>
#include <algorithm>

namespace launchertest {

double shareOffBackground(const QImage& image) {
    if (image.isNull()) return 0;
    QHash<QRgb, int> counts;
    // The mask drops alpha, so pixels that differ only in alpha count as one colour.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y) & 0xFFFFFF];
    int most = 0;
    for (int n : counts) most = std::max(most, n);
    const double all = double(image.width()) * image.height();
    return (all - most) / all;
}

}  // namespace launchertest
