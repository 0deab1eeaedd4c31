#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "kit/FlxGroup.h"
#include "kit/FlxPoint.h"
#include "kit/FlxSprite.h"
#include "kit/FlxText.h"

namespace corvalis {

// The card of a known person: his picture from the people sheet, his name under it and an
// optional verdict stamped slantwise across his legs. The card knows nothing of the network; its
// users pass the frame, the name and the verdict. Members, in drawing order: the picture, the
// name, the verdict. Shown and hidden through `exists`.
//
// Layout for card position (x, y) and picture scale s: the 25 x 40 picture has its unscaled box
// at (x - 12.5, y) and is scaled about its centre; both texts are 100 wide and centred on x, the
// name at y + 30 s, the verdict at y + 16 s. Every setter keeps that layout and returns the card.
class NamedSprite : public kit::FlxGroup {
public:
    static constexpr int kTextWidth = 100;
    static constexpr std::uint32_t kTextGrey = 0xFF808080;
    // The verdict colours of the result screen and the gun HUD.
    static constexpr std::uint32_t kVerdictGreen = 0xFF20A000;
    static constexpr std::uint32_t kVerdictRed = 0xFFA00010;

    // A card at (0, 0), scale 1, showing the silhouette (frame 0) with no name and no verdict.
    // The verdict's tilt, between -5 and 5 degrees, is drawn here once.
    NamedSprite();

    NamedSprite& setPos(int x, int y);
    NamedSprite& setScale(double scale);
    // A frame of the people sheet: 0 is the silhouette, 1 to 14 the network members.
    NamedSprite& setFrame(int frame);
    NamedSprite& setName(const std::string& name);
    // Colour 0xAARRGGBB.
    NamedSprite& setVerdict(const std::string& verdict, std::uint32_t color);
    const std::string& getName() const { return nameText->getText(); }

    std::shared_ptr<kit::FlxSprite> sprite;
    std::shared_ptr<kit::FlxText> nameText;
    std::shared_ptr<kit::FlxText> verdictText;
    // x: the card's centre line; y: the top of the unscaled picture.
    kit::FlxPoint pos;

private:
    void layout();
};

}  // namespace corvalis
