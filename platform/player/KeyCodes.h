#pragma once
#include <Qt>

namespace rt {

// Maps Qt key events to the runtime's key codes (the Flash numbering of Stage.h's Key).
class KeyCodes {
public:
    // 0 for keys the runtime has no code for.
    static int fromQt(int qtKey, Qt::KeyboardModifiers modifiers);
};

}  // namespace rt
