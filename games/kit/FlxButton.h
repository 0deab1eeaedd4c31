#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "kit/FlxPoint.h"
#include "kit/FlxSound.h"
#include "kit/FlxSprite.h"
#include "kit/FlxText.h"
#include "kit/StageListener.h"

namespace kit {

// A button with three frames: 0 normal, 1 highlighted (pointer over it), 2 pressed. A press over
// the button makes it pressed and plays the down sound; the release that follows, over the
// button, runs onUp and then plays the up sound. Presses and releases are stage events between
// steps and use the pointer position the framework sampled where they happened. Only a button that
// was updated in the last step, and exists, is visible and active, reacts.
class FlxButton : public FlxSprite {
public:
    static constexpr int NORMAL = 0;
    static constexpr int HIGHLIGHT = 1;
    static constexpr int PRESSED = 2;

    // No label (std::nullopt) leaves `label` empty; any text, "" too, makes the standard label:
    // 80 wide, centred, size 8, colour 0x333333, at labelOffset (-1, 3) from the corner.
    FlxButton(double x = 0, double y = 0, std::optional<std::string> label = std::nullopt,
              std::function<void()> onClick = {});

    std::shared_ptr<FlxText> label;
    FlxPoint labelOffset{-1, 3};
    std::function<void()> onUp;
    std::function<void()> onDown;
    std::function<void()> onOver;
    std::function<void()> onOut;
    // A flag for toggle buttons; the plain button only keeps it.
    bool on = false;
    int status = NORMAL;

    std::shared_ptr<FlxSound> soundOver;
    std::shared_ptr<FlxSound> soundOut;
    std::shared_ptr<FlxSound> soundDown;
    std::shared_ptr<FlxSound> soundUp;

    // Sounds for hovering, leaving, pressing and releasing; a class with no name is no sound.
    // Replaces the sounds the button had. Button sounds survive state switches.
    void setSounds(rt::AssetClass over = {nullptr}, double overVolume = 1,
                   rt::AssetClass out = {nullptr}, double outVolume = 1,
                   rt::AssetClass down = {nullptr}, double downVolume = 1,
                   rt::AssetClass up = {nullptr}, double upVolume = 1);

    void update() override;
    void draw() override;
    void destroy() override;

private:
    void onMouseDown();
    void onMouseUp();
    bool canReact() const;
    bool pointerOver() const;

    StageListener downListener_;
    StageListener upListener_;
    std::uint64_t updatedAtStep_ = 0;
};

}  // namespace kit
