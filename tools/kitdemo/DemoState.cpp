/*
 * Fills the screen once in create(), back to front, and from then on changes only two things of
 * its own: update() turns the spinner, and onClickBeep() rewrites the status line. The Beep
 * button's callback reaches this state through a captured raw pointer, while NEXT needs nothing
 * from it and switches to a new SecondState.
 */
#include "DemoState.h"

#include <cmath>

#include "SecondState.h"
#include "kit/FlxG.h"
#include "kit/Util.h"

namespace kitdemo {

using kit::FlxG;

void DemoState::create() {
    FlxG::bgColor = 0xFF203040;

    auto backdrop = add(std::make_shared<kit::FlxSprite>(0, 0));
    // Alpha 00 makes the picture fully transparent, so bgColor shows between the lines drawn into
    // it.
    backdrop->makeGraphic(FlxG::width, FlxG::height, 0x00000000, true);
    for (int x = 0; x < FlxG::width; x += 20) backdrop->drawLine(x, 0, x, FlxG::height - 1, 0xFF2C4458);
    for (int y = 0; y < FlxG::height; y += 20) backdrop->drawLine(0, y, FlxG::width - 1, y, 0xFF2C4458);
    backdrop->drawLine(10, 200, 150, 120, 0xFFE0C040, 2);

    auto title = add(std::make_shared<kit::FlxText>(0, 8, FlxG::width, "The framework at work"));
    title->setFormat("HEAD", 16, 0xFFFFFFFF, "center", 0xFF000000);

    auto body = add(std::make_shared<kit::FlxText>(16, 40, 140,
        "A long text in the system face wraps inside its width; screens centre texts on the height they get."));
    body->color = 0xFFD0E0F0;
    // Placed from the body's measured height, which depends on how the text wraps: 4 pixels below
    // its end.
    status_ = add(std::make_shared<kit::FlxText>(16, 40 + body->height + 4, 140, "Not beeped yet."));
    status_->color = 0xFFFFE080;

    spinner_ = add(std::make_shared<kit::FlxSprite>(220, 70));
    spinner_->scale.make(3, 3);
    spinner_->color = 0xFFFF8040;

    blinker_ = add(std::make_shared<kit::FlxSprite>(190, 130));
    blinker_->loadGraphic(rt::AssetClass{"FlxButton_ImgDefaultButton"}, true, false, 80, 20);
    blinker_->addAnimation("cycle", {0, 1, 2}, 2);
    blinker_->play("cycle");
    blinker_->alpha = 0.7;

    add(std::make_shared<kit::FlxButton>(20, 180, "Beep", [this] { onClickBeep(); }));
    add(kit::Util::makeNextButton("NEXT", [] { FlxG::switchState(std::make_unique<SecondState>()); }));
    add(kit::Util::createMuteButton(kit::Util::kCornerTR));
    kit::Util::attachButtonSounds();
}

void DemoState::onClickBeep() {
    FlxG::play(rt::AssetClass{"FlxG_SndBeep"}, 1);
    ++beeps_;
    // The count is already raised here: the first click reads "Beeped 1 time.", the second "Beeped
    // 2 times."
    status_->setText("Beeped " + std::to_string(beeps_) + (beeps_ == 1 ? " time." : " times."));
    FlxG::log("beep " + std::to_string(beeps_));
}

void DemoState::update() {
    kit::FlxState::update();
    // Scaled by the step's length, so the speed holds at other step rates: 1.5 degrees at 60 steps
    // a second. fmod keeps the angle below 360.
    spinner_->angle = std::fmod(spinner_->angle + 90 * FlxG::elapsed, 360);
}

}  // namespace kitdemo
