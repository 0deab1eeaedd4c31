#pragma once

namespace assets {

// Attack-decay-sustain-release envelope, times in seconds, levels from 0 to 1.
struct Envelope {
    double attack = 0.005;
    double decay = 0.05;
    double sustain = 0.7;
    double release = 0.05;

    // Level at `t` seconds after the note starts, for a note held `held` seconds; the release
    // starts at `held` from whatever level was reached. 0 before the start and after the release.
    float level(double t, double held) const;
    // How long a note held `held` seconds sounds, release included.
    double length(double held) const { return held + release; }
};

}  // namespace assets
