/*
 * Takes one snapshot from three sources: the kernel's page count, the allocator's totals and the
 * sizes the runtime reports for its sounds and pictures.
 */
#include "MemoryProbe.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdio>

#include "runtime/AudioMixer.h"
#include "runtime/AssetLibrary.h"
#include "runtime/BitmapDrawer.h"
#include "runtime/RuntimeContext.h"
#include "runtime/SpriteRasterCache.h"

namespace soak {

namespace {

constexpr double kMb = 1024.0 * 1024.0;

// The second number in statm is the resident pages: 2560 pages of 4096 bytes are 10 MB. Returns 0
// when it cannot be read.
double residentBytes() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    unsigned long size = 0, resident = 0;
    const int read = std::fscanf(f, "%lu %lu", &size, &resident);
    std::fclose(f);
    return read == 2 ? double(resident) * double(sysconf(_SC_PAGESIZE)) : 0;
}

}  // namespace

MemoryProbe::Sample MemoryProbe::sample() const {
    Sample out;
    out.soundStartsLogged = rt::AudioMixer::instance().startedLog().size();
    out.residentMb = residentBytes() / kMb;
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks mapped on their own (hblkhd) lie outside the arena, so both sums add them.
    out.heapMb = double(heap.uordblks + heap.hblkhd) / kMb;
    out.heapHeldMb = double(heap.arena + heap.hblkhd) / kMb;
    const rt::AssetLibrary::HeldSounds sounds = rt::RuntimeContext::current().library().heldSounds();
    out.soundsDecoded = sounds.count;
    out.soundMb = double(sounds.bytes) / kMb;
    out.keptPicturesMb = double(rt::BitmapDrawer::rasterCache().bytes()) / kMb;
    return out;
}

}  // namespace soak
