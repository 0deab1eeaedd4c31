#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "kit/FlxButton.h"
#include "kit/FlxText.h"

namespace times {

// The parts the morning and night screens share.
class ScreenParts {
public:
    // The screen's one button: the `button` picture at (screen width / 2 - Const::buttonW / 2,
    // screen height - 50) with a black standard label. The label field keeps its 80-pixel width, so
    // the text sits centred 39 pixels right of the button's left edge.
    static std::shared_ptr<kit::FlxButton> makeBottomButton(const std::string& label, std::function<void()> callback);

    // The screen's message: default font size 8 in `color` (0xRRGGBB), at x = 100 and 200 narrower
    // than the screen, centred vertically on y = 180 by the height of the wrapped text.
    static std::shared_ptr<kit::FlxText> makeMessageText(const std::string& text, std::uint32_t color);
};

}  // namespace times
