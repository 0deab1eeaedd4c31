#pragma once
#include <memory>
#include <string>

namespace rt {

class StageRoot;

// Record and replay for the player window, switched on by environment variables (the launcher
// reads no command-line option of its own):
//   PLAYER_RECORD=FILE  the run's seed and input are written to FILE as they happen
//   PLAYER_REPLAY=FILE  FILE's input is played back at the window's pace, with its seed; the
//                       player's own input waits until the recording is played out
// When both are set, the replay is made. The soak tool reads and writes the same files.
class InputSession {
public:
    static constexpr const char* kRecordVariable = "PLAYER_RECORD";
    static constexpr const char* kReplayVariable = "PLAYER_REPLAY";

    // Creates the document class `className` as the environment asks: plain, recording or
    // replaying. Nullptr and *error set when a recording to replay cannot be read or is of
    // another document class, or when no class of that name is linked in.
    static std::unique_ptr<StageRoot> create(const std::string& className, std::string* error);
};

}  // namespace rt
