/*
 * Runs the button as a small state machine fed from two sides: update() follows the pointer once
 * per step and handles entering and leaving, while two stage listeners handle presses and releases
 * between steps. Both sides write status, whose value doubles as the frame index. The listeners
 * trust the step stamp left by update(), so a button that is no longer updated stops reacting.
 */
#include "kit/FlxButton.h"

#include "kit/FlxG.h"
#include "kit/FlxGame.h"

namespace kit {

namespace {

constexpr rt::AssetClass kDefaultButton{"FlxButton_ImgDefaultButton"};
constexpr int kLabelWidth = 80;
constexpr std::uint32_t kLabelColor = 0x333333;

std::shared_ptr<FlxSound> buttonSound(rt::AssetClass sound, double volume) {
    if (!sound.name) return nullptr;
    auto s = std::make_shared<FlxSound>();
    s->loadEmbedded(sound);
    s->volume = volume;
    s->survive = true;  // a click that switches the state is still heard in full
    return s;
}

}  // namespace

FlxButton::FlxButton(double x, double y, std::optional<std::string> labelText, std::function<void()> onClick)
    : FlxSprite(x, y, NoGraphic{}), onUp(std::move(onClick)) {
    loadGraphic(kDefaultButton, true, false, 80, 20);
    if (labelText) {
        label = std::make_shared<FlxText>(0, 0, kLabelWidth, *labelText);
        label->setFormat("", 8, kLabelColor, "center");
    }
}

void FlxButton::setSounds(rt::AssetClass over, double overVolume, rt::AssetClass out, double outVolume,
                          rt::AssetClass down, double downVolume, rt::AssetClass up, double upVolume) {
    soundOver = buttonSound(over, overVolume);
    soundOut = buttonSound(out, outVolume);
    soundDown = buttonSound(down, downVolume);
    soundUp = buttonSound(up, upVolume);
}

bool FlxButton::pointerOver() const { return overlapsPoint(FlxG::mouse); }

// If the game's step count has moved past the one stored by the last update(), for instance
// because the owning group is inactive, the counts differ and the event is ignored.
bool FlxButton::canReact() const {
    return exists && visible && active && FlxG::game && updatedAtStep_ == FlxG::game->stepCount();
}

void FlxButton::update() {
    // Listening starts with the first update, after everything its state built in create.
    if (!downListener_.attached()) {
        using Type = rt::Stage::EventType;
        downListener_ = StageListener(Type::MouseDown, [this](const rt::StageEvent&) { onMouseDown(); });
        upListener_ = StageListener(Type::MouseUp, [this](const rt::StageEvent&) { onMouseUp(); });
    }
    if (FlxG::game) updatedAtStep_ = FlxG::game->stepCount();
    if (!pointerOver()) {
        // Leaving also cancels a press: the status drops to NORMAL, and coming back with the mouse
        // still held gives HIGHLIGHT, so the later release does not run onUp.
        if (status != NORMAL) {
            if (onOut) onOut();
            if (soundOut) soundOut->play(true);
        }
        status = NORMAL;
    } else if (status == NORMAL || (status == PRESSED && !FlxG::mouse.pressed())) {
        // A PRESSED button whose mouse is already up gets here too, but the pointer did not just
        // enter, so onOver and its sound are skipped.
        if (status == NORMAL) {
            if (onOver) onOver();
            if (soundOver) soundOver->play(true);
        }
        status = HIGHLIGHT;
    }
    frame = status;
}

void FlxButton::onMouseDown() {
    if (!canReact() || !pointerOver()) return;
    status = PRESSED;
    frame = status;
    if (onDown) onDown();
    if (soundDown) soundDown->play(true);
}

void FlxButton::onMouseUp() {
    if (!canReact() || status != PRESSED) return;
    status = pointerOver() ? HIGHLIGHT : NORMAL;
    if (status != HIGHLIGHT) return;
    // The callback may drop the last reference to this button (a state that removes it).
    const std::shared_ptr<FlxBasic> keep = weak_from_this().lock();
    if (onUp) onUp();
    if (soundUp) soundUp->play(true);
}

void FlxButton::draw() {
    FlxSprite::draw();
    if (label && label->exists && label->visible) {
        // The label is placed from the button at each draw, so it follows a moved or faded button;
        // a position or alpha set on the label itself is overwritten.
        label->x = x + labelOffset.x;
        label->y = y + labelOffset.y;
        label->alpha = alpha;
        label->draw();
    }
}

void FlxButton::destroy() {
    FlxSprite::destroy();
    // The listener callbacks capture this, so they must not stay attached once the button is given
    // up.
    downListener_.detach();
    upListener_.detach();
    onUp = onDown = onOver = onOut = nullptr;
    if (label) label->destroy();
}

}  // namespace kit
