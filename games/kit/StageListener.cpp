/*
 * Ties a stage listener to an object's lifetime: a non-null stage_ means that id_ is registered
 * there and that this object must remove it.
 */
#include "kit/StageListener.h"

#include <utility>

#include "kit/FlxG.h"

namespace kit {

StageListener::StageListener(rt::Stage::EventType type, rt::Stage::Listener listener) {
    if (FlxG::stage) {
        stage_ = FlxG::stage;
        id_ = stage_->addEventListener(type, std::move(listener));
    }
}

StageListener::StageListener(rt::Stage& stage, rt::Stage::EventType type, rt::Stage::Listener listener)
    : stage_(&stage), id_(stage.addEventListener(type, std::move(listener))) {}

StageListener::~StageListener() { detach(); }

// The source is emptied, so its destructor does not remove the listener that has moved here.
StageListener::StageListener(StageListener&& other) noexcept
    : stage_(std::exchange(other.stage_, nullptr)), id_(std::exchange(other.id_, 0)) {}

StageListener& StageListener::operator=(StageListener&& other) noexcept {
    if (this != &other) {
        // The old listener goes first, while its id is still known.
        detach();
        stage_ = std::exchange(other.stage_, nullptr);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

// Clearing both fields makes a second call do nothing.
void StageListener::detach() {
    if (stage_) stage_->removeEventListener(id_);
    stage_ = nullptr;
    id_ = 0;
}

}  // namespace kit
