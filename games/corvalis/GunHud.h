#pragma once
#include <memory>
#include <vector>

#include "corvalis/NamedSprite.h"
#include "corvalis/Network.h"
#include "kit/FlxGroup.h"
#include "kit/FlxSprite.h"

namespace corvalis {

class Crowd;

// The panel at the right of the last day: one cartridge per bullet of the running crowd, spent
// from left to right as shots hit, and under them a card for everyone shot, in shot order, with
// his picture, his name and the verdict of the network: "GUILTY" in green for a saboteur,
// "INNOCENT" in red for anyone else. A card, once filled, never changes. Members, in pairs:
// cartridge 0, card 0, cartridge 1, card 1, ...
class GunHud : public kit::FlxGroup {
public:
    // Cartridges from (370, 20), 12 apart; cards at (390 + (i % 2) * 36, 100 + 30 i), scale 1.25.
    static constexpr int kBulletLeft = 370;
    static constexpr int kBulletTop = 20;
    static constexpr int kBulletSpacing = 12;
    static constexpr int kCardLeftX = 390;
    static constexpr int kCardShiftX = 36;
    static constexpr int kCardTop = 100;
    static constexpr int kCardSpacing = 30;
    static constexpr double kCardScale = 1.25;

    // One cartridge and one card per bullet the crowd starts with. The network judges the
    // people shot; the HUD keeps its own copy of it, so the game may replace its network freely.
    GunHud(std::shared_ptr<const Crowd> crowd, const Network& network);

    // Shows the crowd's spent bullets and fills a card for each new victim, then updates the members.
    void update() override;

    std::shared_ptr<const Crowd> crowd;
    std::vector<std::shared_ptr<kit::FlxSprite>> bulletSprites;
    std::vector<std::shared_ptr<NamedSprite>> killedPeopleSprites;

private:
    void refresh();

    Network network_;
};

}  // namespace corvalis
