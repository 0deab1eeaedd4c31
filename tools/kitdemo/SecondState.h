#pragma once
#include "kit/FlxState.h"

namespace kitdemo {

// The second screen: white, with a back button that fades to black before switching.
class SecondState : public kit::FlxState {
public:
    void create() override;
};

}  // namespace kitdemo
