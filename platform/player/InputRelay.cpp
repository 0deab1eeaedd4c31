/*
 * Puts a second stage between the player and the inner root. addedToStage() creates that stage and
 * subscribes to five event types on the outer one, and each event goes to onOuterEvent(), where
 * the derived class decides its fate. Both stages are available only from that call on.
 */
#include "InputRelay.h"

namespace rt {

InputRelay::InputRelay(std::unique_ptr<StageRoot> inner) : inner_(std::move(inner)) {}

InputRelay::~InputRelay() {
    // The root is destroyed while its stage still exists. outer_ is null if the relay was never
    // placed on a stage.
    inner_.reset();
    if (outer_)
        for (Stage::ListenerId id : listeners_) outer_->removeEventListener(id);
}

void InputRelay::addedToStage(Stage& stage) {
    outer_ = &stage;
    innerStage_ = std::make_unique<Stage>(stage.stageWidth(), stage.stageHeight());
    // The focus is copied before the inner root sees its stage, so it starts with the player's
    // state.
    innerStage_->setFocused(stage.focused());
    using Type = Stage::EventType;
    const Type types[] = {Type::MouseDown, Type::MouseUp, Type::MouseMove, Type::KeyDown, Type::KeyUp};
    for (std::size_t i = 0; i < listeners_.size(); ++i) {
        const Type type = types[i];
        listeners_[i] = stage.addEventListener(type, [this, type](const StageEvent& e) { onOuterEvent(type, e); });
    }
    inner_->addedToStage(*innerStage_);
}

void InputRelay::step() {
    beforeStep();
    inner_->step();
    ++steps_;
}

}  // namespace rt
