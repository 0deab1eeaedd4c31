/*
 * Feeds logged input to the inner stage, with next_ as the place in the log and the relay's step
 * count as the clock. While the log is playing, the player's events are dropped and its focus is
 * ignored; afterwards both are passed on.
 */
#include "InputReplayer.h"

namespace rt {

InputReplayer::InputReplayer(std::unique_ptr<StageRoot> inner, InputLog log)
    : InputRelay(std::move(inner)), log_(std::move(log)) {}

// A log without an end line is played out as soon as its last event is delivered.
bool InputReplayer::playedOut() const {
    return next_ == log_.events.size() && (!log_.ended || steps() >= log_.endStep);
}

void InputReplayer::onOuterEvent(Stage::EventType type, const StageEvent& event) {
    if (!playedOut()) return;
    innerStage().setFocused(outerStage().focused());
    innerStage().dispatch(type, event);
}

void InputReplayer::beforeStep() {
    if (playedOut()) {
        innerStage().setFocused(outerStage().focused());
        return;
    }
    // An event of step 120 is delivered when 120 steps have run, just before the 121st. Events
    // sharing a step go out together.
    for (; next_ < log_.events.size() && log_.events[next_].step <= steps(); ++next_) {
        const InputLog::Event& e = log_.events[next_];
        if (e.kind == InputLog::Kind::FocusOut || e.kind == InputLog::Kind::FocusIn) {
            innerStage().setFocused(e.kind == InputLog::Kind::FocusIn);
            continue;
        }
        innerStage().dispatch(InputLog::stageEventType(e.kind), {e.x, e.y, e.keyCode});
    }
}

}  // namespace rt
