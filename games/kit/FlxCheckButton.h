#pragma once
#include "kit/FlxButton.h"

namespace kit {

// A two-frame toggle button: after every post-update it shows frame 1 while `on`, else frame 0.
class FlxCheckButton : public FlxButton {
public:
    FlxCheckButton(double x = 0, double y = 0, std::optional<std::string> label = std::nullopt,
                   std::function<void()> onClick = {})
        : FlxButton(x, y, std::move(label), std::move(onClick)) {}

    void postUpdate() override {
        FlxButton::postUpdate();
        frame = on ? 1 : 0;
    }
};

}  // namespace kit
