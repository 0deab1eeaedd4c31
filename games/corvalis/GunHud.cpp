/*
 * Builds a cartridge and a hidden card for each starting bullet, then matches both to the crowd
 * again on every update. The crowd doesn't notify the panel of a hit: refresh reads its shot count
 * and id list, and runs before the members update so that they already have the new frames.
 */
#include "corvalis/GunHud.h"

#include "corvalis/Assets.h"
#include "corvalis/Crowd.h"

namespace corvalis {

namespace {

constexpr int kBulletWidth = 8;
constexpr int kBulletHeight = 40;
constexpr int kLiveFrame = 0;
constexpr int kSpentFrame = 1;

}  // namespace

GunHud::GunHud(std::shared_ptr<const Crowd> crowd, const Network& network)
    : crowd(std::move(crowd)), network_(network) {
    for (int i = 0; i < this->crowd->numBulletsAtStart; ++i) {
        auto bullet = std::make_shared<kit::FlxSprite>(kBulletLeft + i * kBulletSpacing, kBulletTop);
        bullet->loadGraphic(Assets::bulletImage, true, false, kBulletWidth, kBulletHeight);
        bulletSprites.push_back(add(bullet));

        auto card = std::make_shared<NamedSprite>();
        // Odd cards shift right, so neighbours overlap less: card 3 is placed at x 390 + 36 = 426,
        // y 100 + 90 = 190.
        card->setPos(kCardLeftX + (i % 2) * kCardShiftX, kCardTop + i * kCardSpacing)
            .setFrame(1)
            .setScale(kCardScale)
            .setName("");
        killedPeopleSprites.push_back(add(card));
    }
    // Hides the empty cards before the first step, so they never show for a drawn frame.
    refresh();
}

void GunHud::update() {
    refresh();
    kit::FlxGroup::update();
}

void GunHud::refresh() {
    for (std::size_t i = 0; i < bulletSprites.size(); ++i)
        bulletSprites[i]->frame = int(i) < crowd->numBulletsFired ? kSpentFrame : kLiveFrame;

    const std::vector<std::string>& killed = crowd->killedPeopleIds;
    for (std::size_t i = 0; i < killedPeopleSprites.size(); ++i) {
        NamedSprite& card = *killedPeopleSprites[i];
        // The name doubles as the "filled" mark. This works because getPersonName never returns an
        // empty text: a "?" becomes "Bystander".
        if (!card.getName().empty()) continue;
        // Cards beyond the last victim stay hidden and are tested again on the next step.
        if (i >= killed.size()) {
            card.exists = false;
            continue;
        }
        const std::string& id = killed[i];
        card.setName(network_.getPersonName(id)).setFrame(network_.getPersonSpriteFrame(id));
        card.exists = true;
        if (network_.getIsSaboteur(id))
            card.setVerdict("GUILTY", NamedSprite::kVerdictGreen);
        else
            card.setVerdict("INNOCENT", NamedSprite::kVerdictRed);
    }
}

}  // namespace corvalis
