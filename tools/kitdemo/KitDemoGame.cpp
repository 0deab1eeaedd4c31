/*
 * Starts the framework on DemoState and switches its debug flag on.
 */
#include "KitDemoGame.h"

#include "DemoState.h"
#include "kit/FlxG.h"

namespace kitdemo {

KitDemoGame::KitDemoGame() : FlxGame(320, 240, stateClass<DemoState>(), 2, 60, 30, true) {
    kit::FlxG::debug = true;
}

}  // namespace kitdemo
