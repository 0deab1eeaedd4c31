#pragma once
#include <QImage>

namespace launchertest {

// Share of the picture's pixels that differ from its most common colour: 0 for a blank window
// (or a null picture), near 1 for a busy one.
double shareOffBackground(const QImage& image);

}  // namespace launchertest
