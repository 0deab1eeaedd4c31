/*
 * Shows one centred text and a BACK button; the switch is the fade's callback and makes a fresh
 * DemoState, whose beep count starts at 0.
 */
#include "SecondState.h"

#include "DemoState.h"
#include "kit/FlxG.h"
#include "kit/FlxText.h"
#include "kit/Util.h"

namespace kitdemo {

using kit::FlxG;

void SecondState::create() {
    FlxG::bgColor = 0xFFF0F0E8;
    auto text = add(std::make_shared<kit::FlxText>(0, 0, FlxG::width, "Second screen.\nBack fades to black first."));
    text->setFormat("", 8, 0xFF202020, "center");
    // Comes after setFormat, since the height depends on the text size.
    text->y = (FlxG::height - text->height) / 2;
    add(kit::Util::makePrevButton("BACK", [] {
        FlxG::fade(0xFF000000, 0.5, [] { FlxG::switchState(std::make_unique<DemoState>()); });
    }));
    add(kit::Util::createMuteButton(kit::Util::kCornerTR));
    kit::Util::attachButtonSounds();
}

}  // namespace kitdemo
