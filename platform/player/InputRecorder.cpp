/*
 * Records input on its way to the movie: each outer event is added to the log in memory, appended
 * to the file if there is one, and then dispatched to the inner stage. Focus is compared between
 * the two stages before events and steps, and a difference is logged and copied inward. Once
 * finish() has run, input still reaches the movie but is no longer logged.
 */
#include "InputRecorder.h"

#include <cerrno>
#include <cstring>

namespace rt {

InputRecorder::InputRecorder(std::unique_ptr<StageRoot> inner, InputLog header, std::string filePath)
    : InputRelay(std::move(inner)), log_(std::move(header)), filePath_(std::move(filePath)) {
    // Whatever run the given header came from, this log starts empty; class, seed and options
    // stay.
    log_.events.clear();
    log_.ended = false;
    log_.failure.clear();
}

InputRecorder::~InputRecorder() {
    if (!log_.ended) finish();
    if (file_) std::fclose(file_);
}

// The header is on disk before the movie is placed on its stage, so a crash while it starts still
// leaves a loadable log.
void InputRecorder::addedToStage(Stage& stage) {
    log_.stageWidth = stage.stageWidth();
    log_.stageHeight = stage.stageHeight();
    if (!filePath_.empty()) {
        file_ = std::fopen(filePath_.c_str(), "w");
        fileGood_ = file_ != nullptr;
        if (!file_) std::fprintf(stderr, "cannot record the input to %s: %s\n", filePath_.c_str(), std::strerror(errno));
        write(log_.headerText());
    }
    InputRelay::addedToStage(stage);
}

void InputRecorder::finish(const std::string& failure) {
    if (log_.ended) return;
    log_.ended = true;
    log_.endStep = steps();
    log_.failure = failure;
    write(log_.endText());
}

void InputRecorder::onOuterEvent(Stage::EventType type, const StageEvent& event) {
    // A focus change goes first, so that the replay has the same focus when this event arrives.
    syncFocus();
    add({steps(), InputLog::kindOf(type), event.stageX, event.stageY, event.keyCode});
    innerStage().dispatch(type, event);
}

// Catches focus changes that came without any event, ahead of the step they affect.
void InputRecorder::beforeStep() { syncFocus(); }

void InputRecorder::syncFocus() {
    const bool focused = outerStage().focused();
    if (focused == innerStage().focused()) return;
    add({steps(), focused ? InputLog::Kind::FocusIn : InputLog::Kind::FocusOut, 0, 0, 0});
    innerStage().setFocused(focused);
}

void InputRecorder::add(const InputLog::Event& event) {
    if (log_.ended) return;
    log_.events.push_back(event);
    write(InputLog::eventText(event));
}

void InputRecorder::write(const std::string& text) {
    if (!file_) return;
    // Flushed at once: a crash right after this event must not lose it.
    if (std::fputs(text.c_str(), file_) < 0 || std::fflush(file_) != 0) fileGood_ = false;
}

}  // namespace rt
