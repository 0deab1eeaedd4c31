#pragma once
#include <memory>

namespace kit {

// The root of everything a state holds. A group updates a member only while it exists and is
// active, and draws it only while it exists and is visible.
class FlxBasic : public std::enable_shared_from_this<FlxBasic> {
public:
    FlxBasic() = default;
    FlxBasic(const FlxBasic&) = delete;
    FlxBasic& operator=(const FlxBasic&) = delete;
    virtual ~FlxBasic() = default;

    bool exists = true;
    bool active = true;
    bool visible = true;
    bool alive = true;

    // One logic step: preUpdate, update, postUpdate, in that order (called by the owning group).
    virtual void preUpdate() {}
    virtual void update() {}
    virtual void postUpdate() {}
    // Draws into the camera buffer (FlxG::camera).
    virtual void draw() {}
    // Releases what the object holds; called once when its state is switched away. Safe to call
    // more than once (an object may sit in several groups).
    virtual void destroy() {}

    // kill: neither exists nor alive; revive: both again.
    virtual void kill() {
        alive = false;
        exists = false;
    }
    virtual void revive() {
        alive = true;
        exists = true;
    }
};

}  // namespace kit
