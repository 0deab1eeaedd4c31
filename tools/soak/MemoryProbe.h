#pragma once
#include <cstddef>

namespace soak {

// Where a running game's memory is: resident pages of the process, bytes the heap hands out, the
// decoded sounds held now (effects are kept once played; a long music only while it plays) and
// the sprite pictures the drawing keeps for reuse (held within a fixed budget).
class MemoryProbe {
public:
    struct Sample {
        double residentMb = 0;
        double heapMb = 0;     // in use by the program, of what malloc holds
        double heapHeldMb = 0; // held by malloc from the system, in use or free
        int soundsDecoded = 0;  // held now
        double soundMb = 0;
        double keptPicturesMb = 0;
        std::size_t soundStartsLogged = 0;  // entries in the mixer's log of started sounds
    };

    Sample sample() const;
};

}  // namespace soak
