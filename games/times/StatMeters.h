#pragma once
#include <memory>

#include "kit/FlxGroup.h"
#include "kit/FlxText.h"
#include "times/StatMeter.h"

namespace times {

class Readership;

// The reader count and the loyalty dial, as the work-day, morning and night screens show them.
// Members in drawing order: the dial, the dial's subObjects, the "Readers" caption, the count.
class StatMeters : public kit::FlxGroup {
public:
    // darkTexts: the caption and the count in black, else in white. The dial's own texts are
    // always white on its black panel.
    StatMeters(double x, double y, bool darkTexts = true);

    // Shows the readership's current values; with showChanges, the reader-count change in
    // brackets ("250 (+12)", "238 (-12)", nothing when unchanged) and the loyalty change as a fan.
    void setValues(const Readership& readership, bool showChanges = true);

    std::shared_ptr<StatMeter> loyaltyMeter;
    std::shared_ptr<kit::FlxText> readerNameText;
    std::shared_ptr<kit::FlxText> readerCountText;
};

}  // namespace times
