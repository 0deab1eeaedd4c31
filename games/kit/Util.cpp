/*
 * Builds the games' standard buttons, keeps mute buttons in step with FlxG::mute and gives buttons
 * their sounds. The make and create methods return a placed button that the caller must add to a
 * group. Both toggleMute and attachButtonSounds work on the members the current state has at the
 * time of the call, so buttons added later need another call to get sounds.
 */
#include "kit/Util.h"

#include "kit/FlxButton.h"
#include "kit/FlxCheckButton.h"
#include "kit/FlxG.h"
#include "kit/FlxGroup.h"
#include "kit/FlxState.h"

namespace kit {

namespace {

// Both games' catalogues use these field names; they resolve in whichever movie is loaded.
constexpr rt::AssetClass kMute{"Assets_mute"};
constexpr rt::AssetClass kButtonDownSound{"Assets_buttonDownSound"};
constexpr rt::AssetClass kButtonUpSound{"Assets_buttonUpSound"};
constexpr const char* kNextButtonImage = "Assets_nextButtonImage";
constexpr const char* kPrevButtonImage = "Assets_prevButtonImage";

constexpr int kMargin = 10;
constexpr int kMuteSide = 12;

// Recognises a mute button by its callback, which must hold the plain function pointer to
// toggleMute. A lambda that calls toggleMute is stored as another type, so target gives null and
// the button is not matched.
bool callsToggleMute(const FlxButton& button) {
    const auto* target = button.onUp.target<void (*)()>();
    return target && *target == &Util::toggleMute;
}

}  // namespace

std::shared_ptr<FlxButton> Util::makeStepButton(const char* picture, const std::string& label,
                                                std::function<void()> callback) {
    auto button = std::make_shared<FlxButton>(0, 0, std::string(), std::move(callback));
    button->loadGraphic(rt::AssetClass{picture});
    button->label->setFormat("HEAD", 8, 0xFFCDB077, "center", 0xFF2B211C);
    button->label->setText(label);
    button->labelOffset.y += 3;
    // Needs the height of the loaded picture, so it follows loadGraphic: a button 25 high on a
    // screen 240 high gets y = 213.
    button->y = FlxG::height - 2 - button->height;
    return button;
}

std::shared_ptr<FlxButton> Util::makeNextButton(const std::string& label, std::function<void()> callback) {
    auto button = makeStepButton(kNextButtonImage, label, std::move(callback));
    button->x = FlxG::width - 10 - button->width;
    return button;
}

std::shared_ptr<FlxButton> Util::makePrevButton(const std::string& label, std::function<void()> callback) {
    auto button = makeStepButton(kPrevButtonImage, label, std::move(callback));
    button->x = 10;
    return button;
}

std::shared_ptr<FlxButton> Util::createMuteButton(int corner, int x, int y) {
    auto button = std::make_shared<FlxCheckButton>(0, 0, std::nullopt, &Util::toggleMute);
    button->loadGraphic(kMute, true, false, kMuteSide, kMuteSide);
    // Later changes reach the button through toggleMute, not through a link to the flag.
    button->on = FlxG::mute;
    // On a screen 320 wide this is 298, which leaves 10 pixels to the right of the 12-pixel
    // button.
    const int right = FlxG::width - kMargin - kMuteSide;
    const int bottom = FlxG::height - kMargin - kMuteSide;
    switch (corner) {
        case kCornerTL: button->x = kMargin; button->y = kMargin; break;
        case kCornerTR: button->x = right; button->y = kMargin; break;
        case kCornerBL: button->x = kMargin; button->y = bottom; break;
        case kCornerBR: button->x = right; button->y = bottom; break;
        case kCornerCustom: button->x = x; button->y = y; break;
        default: break;
    }
    return button;
}

void Util::toggleMute() {
    FlxG::mute = !FlxG::mute;
    // The flag is inverted even when there is no state with buttons to update.
    if (!FlxG::state) return;
    for (const auto& member : FlxG::state->members) {
        auto* button = dynamic_cast<FlxButton*>(member.get());
        if (button && callsToggleMute(*button)) button->on = FlxG::mute;
    }
}

void Util::attachButtonSounds() { attachButtonSoundsRecursive(FlxG::state); }

// Walks the tree depth first. Objects that are neither button nor group are passed over, and so is
// null, for which both casts give null.
void Util::attachButtonSoundsRecursive(FlxBasic* object) {
    if (auto* button = dynamic_cast<FlxButton*>(object)) {
        button->setSounds({nullptr}, 1, {nullptr}, 1, kButtonDownSound, 1, kButtonUpSound, 1);
    } else if (auto* group = dynamic_cast<FlxGroup*>(object)) {
        for (std::size_t i = 0; i < group->members.size(); ++i) attachButtonSoundsRecursive(group->members[i].get());
    }
}

}  // namespace kit
