// The gun HUD following the last day's crowd, shot by shot through presses on the real people
// sheet: spent cartridges, and a card per victim with the network's verdict.
#include <cstdlib>
#include <memory>
#include <string>

#include "CardFixture.h"
#include "corvalis/Assets.h"
#include "corvalis/GunHud.h"
#include "corvalis/NamedSprite.h"

namespace corvalis {
namespace {

class GunHudTest : public CardFixture {
protected:
    void SetUp() override {
        CardFixture::SetUp();
        rt::Random::seed(21);
        network = std::make_unique<Network>();
        crowd = std::make_shared<Crowd>(4, Crowd::kConfigRunning, *network);
        crowd->time = 1;
        saboteurs = network->getSaboteurIds(false);
        for (char letter = 'A'; letter <= 'N'; ++letter)
            if (saboteurs.find(letter) == std::string::npos) innocent = std::string(1, letter);
    }

    // Stands the given people in a row at the feet height 100, 40 apart from x = 120.
    void lineUp(const std::vector<std::string>& ids) {
        std::vector<Placed> placed;
        for (std::size_t i = 0; i < ids.size(); ++i) placed.push_back({ids[i], 120.0 + 40 * i, 100});
        arrange(*crowd, placed);
    }
    // Shoots the person standing at place `index` of the row (aiming at his chest).
    void shoot(int index) { press(120 + 40 * index, 70); }

    std::string sab(int i) const { return saboteurs.substr(i, 1); }

    void expectSpent(const GunHud& hud, int spent) {
        for (int i = 0; i < 5; ++i) EXPECT_EQ(hud.bulletSprites[i]->frame, i < spent ? 1 : 0) << "cartridge " << i;
    }
    struct Card {
        std::string name;
        int frame;
        std::string verdict;
        std::uint32_t color;
    };
    void expectCards(const GunHud& hud, const std::vector<Card>& shown) {
        for (std::size_t i = 0; i < 5; ++i) {
            SCOPED_TRACE("card " + std::to_string(i));
            const NamedSprite& card = *hud.killedPeopleSprites[i];
            EXPECT_EQ(card.exists, i < shown.size());
            if (i >= shown.size()) continue;
            EXPECT_EQ(card.getName(), shown[i].name);
            EXPECT_EQ(card.sprite->frame, shown[i].frame);
            EXPECT_EQ(card.verdictText->getText(), shown[i].verdict);
            EXPECT_EQ(card.verdictText->color & 0xFFFFFF, shown[i].color & 0xFFFFFF);
        }
    }
    Card judged(const std::string& id) const {
        const bool guilty = network->getIsSaboteur(id);
        return {network->getPersonName(id), network->getPersonSpriteFrame(id), guilty ? "GUILTY" : "INNOCENT",
                guilty ? NamedSprite::kVerdictGreen : NamedSprite::kVerdictRed};
    }

    std::unique_ptr<Network> network;
    std::shared_ptr<Crowd> crowd;
    std::string saboteurs;
    std::string innocent;
};

TEST_F(GunHudTest, CartridgesAndCardsInPairsAtTheirPlaces) {
    GunHud hud(crowd, *network);
    ASSERT_EQ(hud.bulletSprites.size(), 5u);
    ASSERT_EQ(hud.killedPeopleSprites.size(), 5u);
    ASSERT_EQ(hud.length(), 10);
    const double cardX[] = {390, 426, 390, 426, 390};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const auto& bullet = hud.bulletSprites[i];
        const auto& card = hud.killedPeopleSprites[i];
        EXPECT_EQ(hud.members[2 * i], bullet);
        EXPECT_EQ(hud.members[2 * i + 1], card);
        EXPECT_EQ(bullet->x, 370 + 12 * i);
        EXPECT_EQ(bullet->y, 20);
        EXPECT_EQ(bullet->frameWidth(), 8);
        EXPECT_EQ(bullet->frameHeight(), 40);
        EXPECT_EQ(card->pos.x, cardX[i]);
        EXPECT_EQ(card->pos.y, 100 + 30 * i);
        EXPECT_EQ(card->sprite->scale.x, 1.25);
    }
    // Before the first shot: all cartridges live, no card shown, and so it stays while nobody is hit.
    expectSpent(hud, 0);
    expectCards(hud, {});
    lineUp({sab(0)});
    press(300, 300);  // empty ground
    hud.update();
    expectSpent(hud, 0);
    expectCards(hud, {});
}

TEST_F(GunHudTest, FollowsTheCrowdShotByShot) {
    GunHud hud(crowd, *network);
    lineUp({sab(1), "?", innocent, sab(0), sab(4), sab(2)});
    ASSERT_EQ(judged("?").name, "Bystander");
    ASSERT_EQ(judged("?").frame, 0);

    std::vector<Card> cards;
    const std::string order[] = {sab(1), "?", innocent, sab(0), sab(4)};
    for (int shot = 0; shot < 5; ++shot) {
        SCOPED_TRACE("shot " + std::to_string(shot));
        shoot(shot);
        ASSERT_EQ(crowd->numBulletsFired, shot + 1);
        hud.update();
        cards.push_back(judged(order[shot]));
        expectSpent(hud, shot + 1);
        expectCards(hud, cards);
    }
    EXPECT_EQ(cards[0].verdict, "GUILTY");
    EXPECT_EQ(cards[1].verdict, "INNOCENT");
    EXPECT_EQ(cards[2].verdict, "INNOCENT");

    // No bullet is left: a sixth press changes nothing.
    shoot(5);
    hud.update();
    expectSpent(hud, 5);
    expectCards(hud, cards);
}

TEST_F(GunHudTest, AFilledCardNeverChanges) {
    GunHud hud(crowd, *network);
    lineUp({innocent, sab(3)});
    shoot(0);
    hud.update();
    const double tilt = hud.killedPeopleSprites[0]->verdictText->angle;
    // The crowd's record rewritten behind the HUD's back: card 0 keeps its victim.
    crowd->killedPeopleIds[0] = sab(3);
    shoot(1);
    hud.update();
    hud.update();
    expectCards(hud, {judged(innocent), judged(sab(3))});
    EXPECT_EQ(hud.killedPeopleSprites[0]->verdictText->angle, tilt);
}

// Three shots drawn over the backdrop, as the last day shows them, for a person to look at.
TEST_F(GunHudTest, DrawnAfterThreeShots) {
    auto hud = std::make_shared<GunHud>(crowd, *network);
    lineUp({sab(0), "?", innocent});
    for (int shot = 0; shot < 3; ++shot) shoot(shot);
    while (crowd->time < 4) crowd->update();  // past the flash of the shots
    hud->update();
    camera.fill(0xFF202020);
    crowd->draw();
    kit::FlxSprite(0, 0, Assets::backdropImage).draw();
    hud->draw();
    saveScreen("gunhud_three_shots");
    EXPECT_GT(countColor(0x20A000, 360, 95, 450, 250), 10);  // one green stamp
    EXPECT_GT(countColor(0xA00010, 360, 95, 450, 250), 20);  // two red ones
    // The middle of each cartridge: the three spent ones grey, the two live ones brass.
    for (int i = 0; i < 5; ++i) {
        const std::uint32_t c = camera.buffer.getPixel32(370 + 12 * i + 4, 40);
        const int r = (c >> 16) & 0xFF, b = c & 0xFF;
        if (i < 3) {
            EXPECT_LT(std::abs(r - b), 24) << "cartridge " << i << std::hex << " " << c;
        } else {
            EXPECT_GT(r - b, 60) << "cartridge " << i << std::hex << " " << c;
        }
    }
}

}  // namespace
}  // namespace corvalis
