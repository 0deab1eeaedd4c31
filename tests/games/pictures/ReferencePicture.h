#pragma once
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "runtime/BitmapData.h"

namespace picturetest {

// A picture the runtime drew, held against the PNG of the same name checked in under
// reference/. On a difference the check fails with the number of pixels that differ and the
// first of them, and leaves name.png (what was drawn) and name-diff.png (the reference faded,
// every differing pixel magenta) in the build's picture-diffs folder. With UPDATE_PICTURES=1 in
// the environment the drawn picture becomes the reference instead: look at it before committing.
class ReferencePicture {
public:
    static ::testing::AssertionResult matches(const QImage& drawn, const std::string& name);
    static ::testing::AssertionResult matches(const rt::BitmapData& drawn, const std::string& name);

    // The picture as an opaque image (the runtime's bitmaps are premultiplied ARGB32).
    static QImage toImage(const rt::BitmapData& bitmap);
};

}  // namespace picturetest
