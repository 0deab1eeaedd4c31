/*
 * Keeps an ordered list of shared members and passes update, draw and destroy on to them. Removing
 * a member without splice leaves an empty slot for a later add to fill, so loops over the list
 * must expect null. The new member then takes over the old one's place in the drawing order.
 */
#include "kit/FlxGroup.h"

#include <algorithm>

#include "kit/FlxObject.h"

namespace kit {

void FlxGroup::addMember(std::shared_ptr<FlxBasic> object) {
    if (!object) return;
    for (const auto& m : members)
        if (m == object) return;
    for (auto& m : members) {
        if (!m) {
            m = std::move(object);
            return;
        }
    }
    members.push_back(std::move(object));
}

// Splicing shifts later members down by one, so a member that splices itself out during update()
// makes the loop pass over the next one for that step. Emptying the slot keeps the indexes steady.
void FlxGroup::remove(const FlxBasic* object, bool splice) {
    for (auto it = members.begin(); it != members.end(); ++it) {
        if (it->get() != object) continue;
        if (splice)
            members.erase(it);
        else
            it->reset();
        return;
    }
}

int FlxGroup::sortHandler(const FlxBasic& a, const FlxBasic& b) const {
    const auto* oa = dynamic_cast<const FlxObject*>(&a);
    const auto* ob = dynamic_cast<const FlxObject*>(&b);
    if (!oa || !ob) return 0;
    if (oa->y < ob->y) return -1;
    if (oa->y > ob->y) return 1;
    return 0;
}

void FlxGroup::sort() {
    std::stable_sort(members.begin(), members.end(),
                     [this](const std::shared_ptr<FlxBasic>& a, const std::shared_ptr<FlxBasic>& b) {
                         // A member goes before an empty slot, and two empty slots compare as
                         // equal, which keeps the ordering strict as std::stable_sort requires.
                         if (!a || !b) return a && !b;
                         return sortHandler(*a, *b) < 0;
                     });
}

void FlxGroup::update() {
    // By index: a member's update may add members to this group.
    for (std::size_t i = 0; i < members.size(); ++i) {
        std::shared_ptr<FlxBasic> m = members[i];  // kept alive while it runs
        if (!m || !m->exists || !m->active) continue;
        m->preUpdate();
        m->update();
        m->postUpdate();
    }
}

void FlxGroup::draw() {
    for (std::size_t i = 0; i < members.size(); ++i) {
        const std::shared_ptr<FlxBasic>& m = members[i];
        if (m && m->exists && m->visible) m->draw();
    }
}

void FlxGroup::destroy() {
    std::vector<std::shared_ptr<FlxBasic>> old;
    // Swapped out first, so the group is already empty while the members' destroy() runs and
    // changes they make to it cannot disturb the loop.
    old.swap(members);
    for (auto& m : old)
        if (m) m->destroy();
}

}  // namespace kit
