#pragma once
#include <string>
#include <vector>

namespace kit {

// A named sequence of frame indices played at a fixed rate.
struct FlxAnim {
    std::string name;
    std::vector<int> frames;
    double delay = 0;  // seconds per frame; 0 shows the first frame only
    bool looped = true;
};

}  // namespace kit
