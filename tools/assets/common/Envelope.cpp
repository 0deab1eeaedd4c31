#include "common/Envelope.h"

#include <algorithm>

namespace assets {

namespace {
// Level while the note is held, before any release.
double heldLevel(const Envelope& e, double t) {
    if (t < e.attack) return t / e.attack;
    t -= e.attack;
    if (t < e.decay) return 1.0 - (1.0 - e.sustain) * (t / e.decay);
    return e.sustain;
}
}  // namespace

float Envelope::level(double t, double held) const {
    if (t < 0.0) return 0.f;
    if (t < held) return float(heldLevel(*this, t));
    if (release <= 0.0 || t >= held + release) return 0.f;
    const double from = heldLevel(*this, held);
    return float(from * (1.0 - (t - held) / release));
}

}  // namespace assets
