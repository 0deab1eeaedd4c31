#pragma once
#include <cstddef>
#include <set>
#include <string>

namespace soak {

// Where a running game's memory is: resident pages of the process, bytes the heap hands out, and
// the sounds decoded so far (a sound is decoded in full the first time it plays, and kept).
class MemoryProbe {
public:
    struct Sample {
        double residentMb = 0;
        double heapMb = 0;     // in use by the program, of what malloc holds
        double heapHeldMb = 0; // held by malloc from the system, in use or free
        int soundsDecoded = 0;
        double soundMb = 0;
        std::size_t soundStartsLogged = 0;  // entries in the mixer's log of started sounds
    };

    // The sounds are the ones in the mixer's log of started sounds, which is left as the
    // player leaves it.
    Sample sample();

private:
    std::set<std::string> sounds_;
};

}  // namespace soak
