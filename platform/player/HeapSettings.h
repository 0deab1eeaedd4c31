#pragma once

namespace rt {

// How the heap of a program that plays a movie behaves: the launchers and the tools that stand in
// for them (the soak) set it first thing, so that both measure and run the same allocator.
class HeapSettings {
public:
    // Large blocks (pictures of a finished scene, pieces of music, kept sprite pictures) go back
    // to the system when freed: a fixed threshold, where the allocator would otherwise raise it
    // after the first such block and keep later ones in its heap, where they fragment it.
    static void returnLargeBlocksToTheSystem();
};

}  // namespace rt
