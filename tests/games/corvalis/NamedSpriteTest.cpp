// The person card with the real people sheet and fonts: its members, its layout at the scales
// the screens use, its verdict stamp, and what it looks like drawn.
#include <cmath>

#include "CardFixture.h"
#include "corvalis/NamedSprite.h"
#include "runtime/Random.h"

namespace corvalis {
namespace {

using NamedSpriteTest = CardFixture;

TEST_F(NamedSpriteTest, NewCardShowsTheSilhouetteWithoutNameOrVerdict) {
    NamedSprite card;
    ASSERT_EQ(card.length(), 3);
    EXPECT_EQ(card.members[0], card.sprite);
    EXPECT_EQ(card.members[1], card.nameText);
    EXPECT_EQ(card.members[2], card.verdictText);

    EXPECT_EQ(card.sprite->frame, 0);
    EXPECT_EQ(card.sprite->frameWidth(), 25);
    EXPECT_EQ(card.sprite->frameHeight(), 40);
    EXPECT_EQ(card.sprite->frames(), 24);
    EXPECT_EQ(card.sprite->scale.x, 1);
    EXPECT_EQ(card.sprite->origin.x, 12.5);
    EXPECT_EQ(card.sprite->origin.y, 20);
    EXPECT_EQ(card.getName(), "");
    EXPECT_EQ(card.verdictText->getText(), "");
    for (const auto& text : {card.nameText, card.verdictText}) {
        EXPECT_EQ(text->width, 100);
        EXPECT_EQ(text->getFont(), "MAIN");
        EXPECT_EQ(text->getSize(), 8);
        EXPECT_EQ(text->getAlignment(), "center");
        EXPECT_EQ(text->color & 0xFFFFFF, 0x808080u);
    }
    EXPECT_EQ(card.nameText->angle, 0);
    EXPECT_EQ(card.pos.x, 0);
    EXPECT_EQ(card.sprite->x, -12.5);
    EXPECT_EQ(card.nameText->y, 30);
    EXPECT_EQ(card.verdictText->y, 16);
}

// The layouts the menu, the day screen and the gun HUD use; names and verdicts of any length
// leave everything where it was.
TEST_F(NamedSpriteTest, LayoutFollowsPositionAndScaleOnly) {
    struct Case {
        int x, y;
        double scale;
        double nameTop, verdictTop;
        double figureTop, figureBottom;  // of the picture as drawn
    };
    const Case cases[] = {
        {400, 240, 2, 300, 272, 220, 300},
        {390, 100, 1.25, 137.5, 120, 95, 145},
        {195, 192, 2, 252, 224, 172, 252},
        {10, 0, 1, 30, 16, 0, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " x" + std::to_string(c.scale));
        NamedSprite card;
        NamedSprite& chained = card.setPos(c.x, c.y).setScale(c.scale).setFrame(3);
        EXPECT_EQ(&chained, &card);
        for (const std::string name : {"", "Butler", "Ambassadorial Undersecretary"}) {
            card.setName(name).setVerdict(name.empty() ? "" : "INNOCENT", NamedSprite::kVerdictRed);
            EXPECT_EQ(card.getName(), name);
            EXPECT_EQ(card.pos.x, c.x);
            EXPECT_EQ(card.pos.y, c.y);
            EXPECT_EQ(card.sprite->x, c.x - 12.5);
            EXPECT_EQ(card.sprite->y, c.y);
            EXPECT_EQ(card.sprite->scale.x, c.scale);
            EXPECT_EQ(card.sprite->scale.y, c.scale);
            EXPECT_EQ(card.nameText->x, c.x - 50);
            EXPECT_EQ(card.verdictText->x, c.x - 50);
            EXPECT_DOUBLE_EQ(card.nameText->y, c.nameTop);
            EXPECT_DOUBLE_EQ(card.verdictText->y, c.verdictTop);
            EXPECT_EQ(card.nameText->width, 100);
        }
        EXPECT_EQ(card.sprite->frame, 3);
        // Scaled about the centre of the frame: the top and bottom edges of the drawn figure.
        const rt::Matrix m = card.sprite->computeMatrix();
        EXPECT_NEAR(m.ty, c.figureTop, 1);
        EXPECT_NEAR(m.d * 40 + m.ty, c.figureBottom, 1);
        EXPECT_NEAR(m.tx + m.a * 12.5, c.x, 1);
    }
}

TEST_F(NamedSpriteTest, VerdictSetsTextAndColourAndEachCardHasItsOwnTilt) {
    rt::Random::force({0.0, 0.5, 0.9});
    NamedSprite leftmost, level, right;
    EXPECT_DOUBLE_EQ(leftmost.verdictText->angle, -5);
    EXPECT_DOUBLE_EQ(level.verdictText->angle, 0);
    EXPECT_DOUBLE_EQ(right.verdictText->angle, 4);

    leftmost.setVerdict("GUILTY", NamedSprite::kVerdictGreen);
    EXPECT_EQ(leftmost.verdictText->getText(), "GUILTY");
    EXPECT_EQ(leftmost.verdictText->color & 0xFFFFFF, 0x20A000u);
    leftmost.setVerdict("ESCAPED", NamedSprite::kVerdictRed);
    EXPECT_EQ(leftmost.verdictText->getText(), "ESCAPED");
    EXPECT_EQ(leftmost.verdictText->color & 0xFFFFFF, 0xA00010u);
    EXPECT_EQ(leftmost.nameText->color & 0xFFFFFF, 0x808080u);  // the name keeps its grey
    EXPECT_DOUBLE_EQ(leftmost.verdictText->angle, -5);          // the tilt is drawn once

    // Unforced: two cards with the same verdict are stamped at different angles within ±5 degrees.
    NamedSprite a, b;
    a.setVerdict("GUILTY", NamedSprite::kVerdictGreen);
    b.setVerdict("GUILTY", NamedSprite::kVerdictGreen);
    EXPECT_NE(a.verdictText->angle, b.verdictText->angle);
    for (const NamedSprite* card : {&a, &b}) {
        EXPECT_GE(card->verdictText->angle, -5);
        EXPECT_LT(card->verdictText->angle, 5);
    }
}

// Drawn at the day screen's place and scale: the figure in colour above the feet line, the name
// in grey under it, the verdict in its colour across the legs.
TEST_F(NamedSpriteTest, DrawnCardShowsFigureNameAndStamp) {
    const Network network;
    rt::Random::force({0.8});
    NamedSprite card;
    card.setPos(400, 240).setScale(2).setFrame(1).setName(network.getPersonName("A"));
    camera.fill(0xFF000000);
    card.draw();
    saveScreen("card_named");
    EXPECT_GT(countColor(0x808080, 350, 300, 450, 315), 20);  // the name under the feet
    EXPECT_EQ(countColor(0x808080, 350, 220, 450, 300), 0);   // nothing grey above them
    int figure = 0;
    for (int y = 220; y < 300; ++y)
        for (int x = 375; x < 425; ++x) figure += camera.buffer.getPixel32(x, y) != 0xFF000000;
    EXPECT_GT(figure, 500);

    card.setVerdict("GUILTY", NamedSprite::kVerdictGreen);
    camera.fill(0xFF000000);
    card.draw();
    saveScreen("card_guilty");
    EXPECT_GT(countColor(0x20A000, 350, 262, 450, 300), 20);  // across the legs
    EXPECT_EQ(countColor(0x20A000, 0, 0, 450, 260), 0);
}

}  // namespace
}  // namespace corvalis
