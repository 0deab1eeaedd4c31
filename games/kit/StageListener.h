#pragma once
#include "runtime/Stage.h"

namespace kit {

// A stage event listener that is detached when this object is destroyed, so a listener never
// outlives its owner. Keep it as a member of the object whose method it calls. The stage must
// outlive it (the game's stage does).
class StageListener {
public:
    StageListener() = default;
    // Attaches to FlxG::stage; without a stage the listener stays detached.
    StageListener(rt::Stage::EventType type, rt::Stage::Listener listener);
    StageListener(rt::Stage& stage, rt::Stage::EventType type, rt::Stage::Listener listener);
    ~StageListener();

    StageListener(const StageListener&) = delete;
    StageListener& operator=(const StageListener&) = delete;
    StageListener(StageListener&& other) noexcept;
    StageListener& operator=(StageListener&& other) noexcept;

    void detach();
    bool attached() const { return stage_ != nullptr; }

private:
    rt::Stage* stage_ = nullptr;
    rt::Stage::ListenerId id_ = 0;
};

}  // namespace kit
