#include "Stage.h"

#include <algorithm>

namespace rt {

Stage::ListenerId Stage::addEventListener(EventType type, Listener listener) {
    const ListenerId id = nextId_++;
    entries_.push_back({id, type, std::move(listener), false});
    return id;
}

void Stage::removeEventListener(ListenerId id) {
    for (Entry& e : entries_)
        if (e.id == id) e.removed = true;
    // During a dispatch the entry only gets marked: the loop there holds indices into entries_.
    if (dispatchDepth_ == 0) std::erase_if(entries_, [](const Entry& e) { return e.removed; });
}

void Stage::setFocused(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    dispatch(focused ? EventType::Activate : EventType::Deactivate, {mouseX_, mouseY_});
}

void Stage::dispatch(EventType type, const StageEvent& event) {
    if (type == EventType::MouseDown || type == EventType::MouseUp || type == EventType::MouseMove) {
        mouseX_ = event.stageX;
        mouseY_ = event.stageY;
    }
    ++dispatchDepth_;
    // Listeners added during this dispatch lie past `count` and wait for the next one.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (entries_[i].removed || entries_[i].type != type) continue;
        // A copy: the listener may add listeners, which can move the vector's storage.
        const Listener listener = entries_[i].listener;
        listener(event);
    }
    if (--dispatchDepth_ == 0) std::erase_if(entries_, [](const Entry& e) { return e.removed; });
}

}  // namespace rt
