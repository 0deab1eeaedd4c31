/*
 * Draws each choice, from waits to targets to key codes, from one seeded generator, so adding or
 * reordering a draw changes the run that a seed gives. An action waits first and then reads the
 * targets, so that they fit the screen as it is after the wait. Input goes to the runner, and
 * frames() lets time pass between events, calling the hook after each frame.
 */
#include "SoakPlayer.h"

#include <algorithm>

#include "kit/FlxButton.h"
#include "kit/FlxG.h"
#include "kit/FlxGroup.h"
#include "kit/FlxSprite.h"
#include "kit/FlxState.h"
#include "player/HeadlessRunner.h"
#include "runtime/Stage.h"
#include "runtime/StageRoot.h"

namespace soak {

namespace {

// A member that is missing, not existing or invisible is skipped with everything below it. Nested
// groups are descended into, and members that are neither group nor sprite are ignored.
void walk(const kit::FlxGroup& group, const std::function<void(const kit::FlxSprite&, bool)>& visit) {
    for (const auto& member : group.members) {
        if (!member || !member->exists || !member->visible) continue;
        if (const auto* inner = dynamic_cast<const kit::FlxGroup*>(member.get())) {
            walk(*inner, visit);
        } else if (const auto* sprite = dynamic_cast<const kit::FlxSprite*>(member.get())) {
            visit(*sprite, dynamic_cast<const kit::FlxButton*>(sprite) != nullptr);
        }
    }
}

}  // namespace

SoakPlayer::SoakPlayer(rt::HeadlessRunner& runner, std::uint64_t seed, std::function<void()> afterFrame)
    : runner_(runner), random_(seed), afterFrame_(std::move(afterFrame)) {}

int SoakPlayer::uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

// Keeps a tenth of the length clear at both ends: start 100 and length 50 give a point from 105 to
// 145.
double SoakPlayer::pointIn(double start, double length) {
    return start + std::uniform_real_distribution<double>(0.1, 0.9)(random_) * length;
}

void SoakPlayer::frames(int count) {
    for (int i = 0; i < count; ++i) {
        runner_.runFrames(1);
        afterFrame_();
    }
}

void SoakPlayer::act() {
    frames(uniform(3, 45));
    std::vector<Box> buttons, things;
    collectTargets(buttons, things);
    const rt::Stage& stage = runner_.stage();
    // The list must not be empty, since the upper bound would be -1; the branches below check the
    // size before they pick.
    auto pick = [&](const std::vector<Box>& boxes) { return boxes[std::size_t(uniform(0, int(boxes.size()) - 1))]; };
    // A branch without targets passes its roll on. A roll of 10 with no buttons becomes a drag if
    // there are two things, a click on the thing if there is one, and a click anywhere if there
    // are none.
    const int roll = uniform(0, 99);
    if (roll < 35 && !buttons.empty()) {
        const Box b = pick(buttons);
        clickAt(pointIn(b.x, b.width), pointIn(b.y, b.height));
    } else if (roll < 65 && things.size() >= 2) {
        const Box from = pick(things), to = pick(things);
        dragBetween(pointIn(from.x, from.width), pointIn(from.y, from.height), pointIn(to.x, to.width),
                    pointIn(to.y, to.height));
    } else if (roll < 80 && !things.empty()) {
        const Box b = pick(things);
        clickAt(pointIn(b.x, b.width), pointIn(b.y, b.height));
    } else if (roll < 88) {
        clickAt(pointIn(0, stage.stageWidth()), pointIn(0, stage.stageHeight()));
    } else if (roll < 93) {
        frames(uniform(60, 900));  // reading, thinking, waiting for the day to go on
    } else if (roll < 97) {
        pressKey();
    } else {
        loseFocus();
    }
}

void SoakPlayer::clickAt(double x, double y) {
    runner_.mouseMove(x, y);
    // A frame between move, press and release lets the game see each as a separate state of the
    // mouse.
    frames(1);
    runner_.mouseDown(x, y);
    frames(uniform(1, 4));
    runner_.mouseUp(x, y);
    frames(1);
}

void SoakPlayer::dragBetween(double fromX, double fromY, double toX, double toY) {
    runner_.mouseMove(fromX, fromY);
    frames(1);
    runner_.mouseDown(fromX, fromY);
    frames(1);
    const int moves = uniform(2, 20);
    for (int i = 1; i <= moves; ++i) {
        // t ends at exactly 1, so the pointer is on the target before the release. Four moves from
        // 100 to 200 visit 125, 150, 175 and 200.
        const double t = double(i) / moves;
        runner_.mouseMove(fromX + (toX - fromX) * t, fromY + (toY - fromY) * t);
        frames(1);
    }
    runner_.mouseUp(toX, toY);
    frames(1);
}

void SoakPlayer::pressKey() {
    // The framework's own keys (mute, volume, the overlay) most of the time, now and then a letter.
    const int keys[] = {rt::Key::Zero, rt::Key::Minus, rt::Key::Plus, rt::Key::Backquote, rt::Key::NumpadPlus,
                        rt::Key::NumpadMinus, rt::Key::Backslash};
    // One press in four is a letter, codes 65 to 90 being A to Z.
    const int code = uniform(0, 3) == 0 ? uniform(65, 90) : keys[uniform(0, int(std::size(keys)) - 1)];
    runner_.keyDown(code);
    frames(uniform(1, 3));
    runner_.keyUp(code);
    frames(1);
}

void SoakPlayer::loseFocus() {
    runner_.stage().setFocused(false);
    frames(uniform(1, 60));
    // Focus is given back before returning, so the next action starts with it.
    runner_.stage().setFocused(true);
    frames(1);
}

void SoakPlayer::collectTargets(std::vector<Box>& buttons, std::vector<Box>& things) const {
    if (!kit::FlxG::state) return;
    const rt::Stage& stage = runner_.stage();
    const double zoom = std::max(1, runner_.root().zoom());
    walk(*kit::FlxG::state, [&](const kit::FlxSprite& s, bool button) {
        // Scales to stage pixels and clips to the stage: at zoom 2, a sprite at x -10 with width
        // 30 spans 0 to 40. One wholly outside gets a negative extent and is dropped below.
        const double left = std::max(0.0, s.x * zoom), top = std::max(0.0, s.y * zoom);
        const double right = std::min<double>(stage.stageWidth(), (s.x + s.width) * zoom);
        const double bottom = std::min<double>(stage.stageHeight(), (s.y + s.height) * zoom);
        if (right - left < 1 || bottom - top < 1) return;
        (button ? buttons : things).push_back({left, top, right - left, bottom - top});
    });
}

}  // namespace soak
