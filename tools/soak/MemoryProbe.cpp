#include "MemoryProbe.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdio>

#include "runtime/AudioMixer.h"
#include "runtime/Library.h"
#include "runtime/Sound.h"

namespace soak {

namespace {

constexpr double kMb = 1024.0 * 1024.0;

double residentBytes() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    unsigned long size = 0, resident = 0;
    const int read = std::fscanf(f, "%lu %lu", &size, &resident);
    std::fclose(f);
    return read == 2 ? double(resident) * double(sysconf(_SC_PAGESIZE)) : 0;
}

}  // namespace

MemoryProbe::Sample MemoryProbe::sample() {
    const std::vector<rt::AudioMixer::Started> started = rt::AudioMixer::instance().startedLog();
    for (const rt::AudioMixer::Started& s : started) sounds_.insert(s.name);

    Sample out;
    out.soundStartsLogged = started.size();
    out.residentMb = residentBytes() / kMb;
    const struct mallinfo2 heap = mallinfo2();
    out.heapMb = double(heap.uordblks + heap.hblkhd) / kMb;
    out.heapHeldMb = double(heap.arena + heap.hblkhd) / kMb;
    for (const std::string& name : sounds_) {
        // Already decoded (it was played), so this only looks it up.
        if (auto sound = rt::Library::sound(name)) {
            ++out.soundsDecoded;
            out.soundMb += double(sound->frames()) * 2 * sizeof(float) / kMb;
        }
    }
    return out;
}

}  // namespace soak
