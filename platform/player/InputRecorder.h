#pragma once
#include <cstdio>
#include <memory>
#include <string>

#include "InputLog.h"
#include "InputRelay.h"

namespace rt {

// Passes the player's input on to the movie and writes it down: every stage event and every
// change of the stage's focus, each with the number of steps run before it. The log's class and
// seed are the caller's (it seeds the random source before the movie's root is made); the stage
// size is taken when the root is placed on the stage. With a file, the log is also written there
// as it grows, line by line, so that it survives a crash; the end line follows at finish().
class InputRecorder : public InputRelay {
public:
    InputRecorder(std::unique_ptr<StageRoot> inner, InputLog header, std::string filePath = {});
    ~InputRecorder() override;

    void addedToStage(Stage& stage) override;

    const InputLog& log() const { return log_; }
    // Ends the log after the steps run so far, with `failure` as the reason when not empty, and
    // writes the end line to the file. Once only; the destructor ends a log not yet ended.
    void finish(const std::string& failure = {});
    // False when the file could not be opened or written.
    bool fileGood() const { return fileGood_; }

protected:
    void onOuterEvent(Stage::EventType type, const StageEvent& event) override;
    void beforeStep() override;

private:
    void syncFocus();
    void add(const InputLog::Event& event);
    void write(const std::string& text);

    InputLog log_;
    std::string filePath_;
    std::FILE* file_ = nullptr;
    bool fileGood_ = true;
};

}  // namespace rt
