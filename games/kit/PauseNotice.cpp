#include "kit/PauseNotice.h"

#include "kit/FlxCamera.h"

namespace kit {

PauseNotice::PauseNotice(int width) : title_(0, 0, width, kTitle), hint_(0, 0, width, kHint) {
    // The system face is drawn pixel for pixel at size 8; the title at twice that.
    title_.setFormat("", 16, 0xFFFFFF, "center");
    hint_.setFormat("", 8, 0xFFFFFF, "center");
}

void PauseNotice::draw(FlxCamera& camera) {
    const int width = camera.buffer.width();
    const int height = camera.buffer.height();
    camera.drawRect({0, 0, width, height}, kDim);
    constexpr int kGap = 6, kMargin = 8;
    const int block = int(title_.height + kGap + hint_.height);
    const int top = (height - block) / 2;
    camera.drawRect({0, top - kMargin, width, block + 2 * kMargin}, kBand);
    title_.x = hint_.x = 0;
    title_.y = top;
    hint_.y = title_.y + title_.height + kGap;
    title_.draw();
    hint_.draw();
}

}  // namespace kit
