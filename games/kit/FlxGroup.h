#pragma once
#include <memory>
#include <vector>

#include "kit/FlxBasic.h"

namespace kit {

// An ordered list of members, updated and drawn in order (later members on top). A member may
// sit in several groups; groups share it. Slots may be empty (nullptr).
class FlxGroup : public FlxBasic {
public:
    std::vector<std::shared_ptr<FlxBasic>> members;

    // Adds the object in the first empty slot, or at the end when there is none. An object
    // already in the group is not added twice. Returns the object.
    template <typename T>
    std::shared_ptr<T> add(std::shared_ptr<T> object) {
        addMember(object);
        return object;
    }
    // Empties the object's slot (splice false) or removes the slot (splice true).
    void remove(const FlxBasic* object, bool splice = false);
    // Number of slots, empty ones included.
    int length() const { return static_cast<int>(members.size()); }

    // Sorts the members with sortHandler (stable; empty slots go to the end).
    void sort();
    // Ordering used by sort(): negative when a comes first, positive when b does, 0 for either.
    // The default orders objects by y, ascending.
    virtual int sortHandler(const FlxBasic& a, const FlxBasic& b) const;

    // Updates members that exist and are active: preUpdate, update, postUpdate each.
    void update() override;
    // Draws members that exist and are visible.
    void draw() override;
    // Destroys every member in order, then empties the group.
    void destroy() override;

private:
    void addMember(std::shared_ptr<FlxBasic> object);
};

}  // namespace kit
