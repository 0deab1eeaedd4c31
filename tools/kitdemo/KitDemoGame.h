#pragma once
#include "kit/FlxGame.h"

namespace kitdemo {

// 320 x 240 logical pixels at zoom 2, 60 steps and 30 frames per second, debug overlay available.
class KitDemoGame : public kit::FlxGame {
public:
    KitDemoGame();
};

}  // namespace kitdemo
