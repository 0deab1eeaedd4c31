#pragma once
#include "kit/FlxGroup.h"

namespace kit {

// A screen. Games override create, which builds the members, and update, which must call
// FlxState::update so the members are updated.
class FlxState : public FlxGroup {
public:
    // Runs once, when the state becomes current (at the step after FlxG::switchState).
    virtual void create() {}
};

}  // namespace kit
