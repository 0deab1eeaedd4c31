/*
 * Measures time in logic steps, so a minute is one of game time however fast the run goes. Most
 * calls of afterFrame return at once; the one that reaches a minute boundary samples memory,
 * prints the line and then compares. The sample at the end of the warm-up becomes the baseline for
 * later ones. Excess growth leaves as an exception carrying the reason, after that minute's line
 * is printed.
 */
#include "SoakMonitor.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "kit/FlxG.h"
#include "kit/FlxState.h"
#include "player/HeadlessRunner.h"
#include "runtime/StageRoot.h"

namespace soak {

namespace {

// typeid on the dereferenced state gives its actual class. The demangled name is a malloc buffer,
// hence std::free; if demangling fails, the mangled name is returned.
std::string screenName() {
    if (!kit::FlxG::state) return "none";
    const char* mangled = typeid(*kit::FlxG::state).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : mangled;
}

}  // namespace

SoakMonitor::SoakMonitor(rt::HeadlessRunner& runner, int warmupMinutes, double growthMb, std::FILE* out)
    : runner_(runner),
      warmupMinutes_(warmupMinutes),
      growthMb_(growthMb),
      out_(out),
      stepsPerMinute_(60000 / std::uint64_t(std::max(1, runner.root().stepMilliseconds()))) {}

void SoakMonitor::afterFrame() {
    // With 20 ms steps a minute is 3000 steps, so samples fall due at 3000, 6000 and so on.
    if (std::uint64_t(runner_.stepsRun()) < (minute_ + 1) * stepsPerMinute_) return;
    ++minute_;
    const MemoryProbe::Sample s = probe_.sample();
    if (out_)
        std::fprintf(out_, "minute %d: resident %.1f MB, heap %.1f MB in use of %.1f MB, %d sounds held (%.1f MB), "
                     "%.1f MB of kept sprite pictures, %zu sound starts logged, %s\n",
                     minute_, s.residentMb, s.heapMb, s.heapHeldMb, s.soundsDecoded, s.soundMb, s.keptPicturesMb,
                     s.soundStartsLogged,
                     screenName().c_str());
    // Decoded sounds (bounded by the movie's sounds) and the kept sprite pictures (bounded by
    // their budget) come and go with what is played and drawn; they are no leak, so the growth
    // counted is what lies beside them.
    const double besides = s.residentMb - s.soundMb - s.keptPicturesMb;
    if (minute_ == warmupMinutes_) {
        baselineMb_ = s.residentMb;
        baselineBesidesMb_ = besides;
    }
    // For example, 200 MB with 30 MB of sounds and pictures gives a baseline of 170; 230 MB with
    // 50 gives 180, a growth of 10.
    const double growth = besides - baselineBesidesMb_;
    if (minute_ > warmupMinutes_ && growth > growthMb_) {
        char reason[240];
        std::snprintf(reason, sizeof reason,
                      "resident memory grew by %.1f MB besides sounds and kept sprite pictures, from %.1f MB after the warm-up (minute %d) "
                      "to %.1f MB at minute %d",
                      growth, baselineMb_, warmupMinutes_, s.residentMb, minute_);
        throw std::runtime_error(reason);
    }
}

}  // namespace soak
