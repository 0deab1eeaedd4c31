#pragma once
#include <cstddef>
#include <memory>

#include "InputLog.h"
#include "InputRelay.h"

namespace rt {

// Plays a recorded log into the movie: before each step, the events and focus changes recorded
// at that step count reach the movie's stage, in their order. The player's own input is held
// back until the log is played out; from then on it passes through, so a player can go on from
// where the recording ended. The caller seeds the random source with the log's seed before the
// movie's root is made.
class InputReplayer : public InputRelay {
public:
    InputReplayer(std::unique_ptr<StageRoot> inner, InputLog log);

    const InputLog& log() const { return log_; }
    // True once every event has been delivered and the recorded steps have run.
    bool playedOut() const;

protected:
    void onOuterEvent(Stage::EventType type, const StageEvent& event) override;
    void beforeStep() override;

private:
    InputLog log_;
    std::size_t next_ = 0;
};

}  // namespace rt
