#pragma once
#include <memory>

#include "kit/FlxButton.h"
#include "kit/FlxSprite.h"
#include "kit/FlxState.h"
#include "kit/FlxText.h"

namespace kitdemo {

// The first screen: a drawn backdrop, a spinning tinted sprite, an animation, wrapped text, a
// button that beeps and logs, the mute toggle and a button to the second screen.
class DemoState : public kit::FlxState {
public:
    void create() override;
    void update() override;

private:
    void onClickBeep();

    std::shared_ptr<kit::FlxSprite> spinner_;
    std::shared_ptr<kit::FlxSprite> blinker_;
    std::shared_ptr<kit::FlxText> status_;
    int beeps_ = 0;
};

}  // namespace kitdemo
