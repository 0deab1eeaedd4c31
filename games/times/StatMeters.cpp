/*
 * Groups one dial with two text lines above it and fills them from a Readership. The dial does not
 * draw its needle and texts itself, so its subObjects are added as well, after the dial so that
 * they lie over its picture.
 */
#include "times/StatMeters.h"

#include <string>

#include "times/Readership.h"

namespace times {

namespace {

constexpr int kTextWidth = 72;

}  // namespace

StatMeters::StatMeters(double x, double y, bool darkTexts)
    : loyaltyMeter(std::make_shared<StatMeter>(x, y + 25, "Loyalty")),
      readerNameText(std::make_shared<kit::FlxText>(x - 10, y, kTextWidth, "Readers")),
      readerCountText(std::make_shared<kit::FlxText>(x - 10, y + 10, kTextWidth)) {
    const std::uint32_t textColor = darkTexts ? 0x000000 : 0xFFFFFF;
    readerNameText->setFormat("", 8, textColor, "center");
    readerCountText->setFormat("FEED", 8, textColor, "center");
    add(loyaltyMeter);
    add(loyaltyMeter->subObjects);
    add(readerNameText);
    add(readerCountText);
}

void StatMeters::setValues(const Readership& readership, bool showChanges) {
    std::string count = std::to_string(readership.curReaderCount);
    const int delta = readership.getReaderCountDelta();
    // A fall brings its own minus sign from to_string; a rise needs the plus written out.
    if (showChanges && delta < 0) count += " (" + std::to_string(delta) + ")";
    if (showChanges && delta > 0) count += " (+" + std::to_string(delta) + ")";
    readerCountText->setText(count);
    // A change of 0 leaves out the fan, while the needle still moves to the new value.
    loyaltyMeter->setValue(readership.curLoyalty, showChanges ? readership.getLoyaltyDelta() : 0);
}

}  // namespace times
