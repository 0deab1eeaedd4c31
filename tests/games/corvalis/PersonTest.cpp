/*
 * Builds crowds from a Network and checks where each Person stands, either as placed or at a
 * chosen moment. The tests write crowd.time directly and call update(), which works out the
 * position for that time, so no frames have to be played in between. Expected values start from
 * pathX and startY, which are relative to the crowd's window; x and y have the window's corner
 * added. A shot person also depends on the time at which setShot() was called.
 */
#include <cmath>

#include "CrowdFixture.h"
#include "kit/Util.h"

namespace corvalis {
namespace {

using PersonTest = CrowdFixture;

// With no random placement every passenger stands at the centre of his cell, pushed away from
// the aisle, feet on the top edge of his cell.
TEST_F(PersonTest, BusPassengersLeaveAnAisle) {
    const Network network;
    Crowd bus(2, Crowd::kConfigRidingBus, network);
    for (std::size_t i = 0; i < bus.people.size(); ++i) {
        const Person& p = *bus.people[i];
        // People are stored row by row, so the index alone gives the cell.
        const int column = int(i) % bus.cellCountX, row = int(i) / bus.cellCountX;
        ASSERT_DOUBLE_EQ(p.startY, row * 38.0);
        ASSERT_GE(std::abs(p.pathX - 125), 5.0);
        const double centre = (column + 0.5) * 28;
        ASSERT_EQ(p.pathX < 125, centre < 125) << column;
    }
    // Column 4 has its centre at 4.5 * 28 = 126, just 1 right of the middle at 125, and is pushed
    // on to 130.96.
    EXPECT_NEAR(bus.people[4]->pathX, 125 + 5.96, 1e-9);  // the centre column
}

TEST_F(PersonTest, WalkerWrapsToTheWindowTop) {
    const Network network;
    Crowd crowd(0, Crowd::kConfigWalking, network);
    Person& p = *crowd.people.back();  // bottom row: feet near the bottom of the grid
    const double wrap = crowd.cellCountY * crowd.cellSize.y;
    ASSERT_EQ(wrap, 418);
    // The moment his feet reach window top + wrap height.
    const double reach = (wrap - p.startY) / 10 - p.localRandom * 0.1;
    crowd.time = reach - 0.05;
    p.update();
    EXPECT_NEAR(p.y, 10 + wrap - 0.5, 1e-6);
    crowd.time = reach + 0.05;
    p.update();
    EXPECT_NEAR(p.y, 10 + 0.5, 1e-6);
    EXPECT_GE(p.scale.y, 2);
    EXPECT_LE(p.scale.y, Person::kMaxScale);
    EXPECT_LE(std::abs(p.angle), 2);
}

TEST_F(PersonTest, RunnersDriftFurtherThanWalkers) {
    const Network network;
    Crowd walking(0, Crowd::kConfigWalking, network);
    Crowd running(4, Crowd::kConfigRunning, network);
    for (Crowd* crowd : {&walking, &running}) {
        double widest = 0;
        for (int step = 0; step < 200; ++step) {
            crowd->time = step * 0.25;
            for (const auto& p : crowd->people) {
                p->update();
                widest = std::max(widest, std::abs(p->x - (crowd->window.x + p->pathX)));
            }
        }
        // The drift is measured from his own path and its limit grows with peopleWalkSpeed. The
        // lower bound shows that the 50 s sampled really come close to that limit.
        EXPECT_LE(widest, 10 * crowd->peopleWalkSpeed + 1e-9);
        EXPECT_GT(widest, 9 * crowd->peopleWalkSpeed);
    }
}

TEST_F(PersonTest, RallyListenersSwayAtMostOnePixel) {
    const Network network;
    Crowd crowd(3, Crowd::kConfigWatchingSpeech, network);
    for (int step = 0; step < 100; ++step) {
        crowd.time = step * 0.3;
        for (const auto& p : crowd.people) {
            p->update();
            const double sway = p->x - (crowd.window.x + p->pathX);
            ASSERT_LE(std::abs(sway), 1.0);
            // The tilt has the same number as the sway: half a pixel to the right goes with an
            // angle of 0.5.
            ASSERT_NEAR(p->angle, sway, 1e-9);
            ASSERT_DOUBLE_EQ(p->y, crowd.window.y + p->startY);
        }
    }
}

TEST_F(PersonTest, ShotRunnerReddensDarkensSinksAndFades) {
    const Network network;
    Crowd crowd(4, Crowd::kConfigRunning, network);
    Person& p = *crowd.people[40];
    crowd.time = 3;
    p.update();
    const double xAtShot = p.x;
    p.setShot(true);
    EXPECT_TRUE(p.getShot());
    EXPECT_EQ(p.color, 0xFFFF0000u);

    // Three seconds at 50 pixels a second add 150 to startY, wrapped at 418. His localRandom has
    // no part in it, unlike in the walker's wrap time above.
    const double rest = 10 + std::fmod(p.startY + 3 * 50, 418);  // from the shot time alone
    struct Moment { double t; std::uint32_t color; double alpha; double sink; };
    // The sink follows 5 * t * t and alpha follows 1 - t / 2, both held from t = 2 on, while red
    // reaches black after one second. At t = 1 that gives a sink of 5 and an alpha of 0.5.
    const Moment moments[] = {
        {0, 0xFFFF0000, 1, 0},
        {0.5, 0xFF7F0000, 0.75, 1.25},   // red 127.5 dropped to 127
        {1, 0xFF000000, 0.5, 5},
        {2, 0xFF000000, 0, 20},
        {5, 0xFF000000, 0, 20},
    };
    for (const Moment& m : moments) {
        crowd.time = 3 + m.t;
        p.update();
        EXPECT_EQ(p.color, m.color) << m.t;
        EXPECT_DOUBLE_EQ(p.alpha, m.alpha) << m.t;
        EXPECT_NEAR(p.y, rest + m.sink, 1e-9) << m.t;
        EXPECT_EQ(p.x, xAtShot) << m.t;
    }
}

TEST_F(PersonTest, StartsOnEvenPixelsInsideHisCell) {
    const Network network;
    Crowd crowd(0, Crowd::kConfigWalking, network);
    for (std::size_t i = 0; i < crowd.people.size(); ++i) {
        const Person& p = *crowd.people[i];
        const int column = int(i) % 13, row = int(i) / 13;
        ASSERT_EQ(std::fmod(p.x, 2), 0);
        ASSERT_EQ(std::fmod(p.y, 2), 0);
        // A start keeps a tenth of the cell's width free on each side: column 0 allows 2 to 18 of
        // its 20 pixels.
        ASSERT_GE(p.pathX, (column + 0.1) * 20 - 1e-9);
        ASSERT_LE(p.pathX, (column + 0.9) * 20 + 1e-9);
        ASSERT_GE(p.startY, row * 38.0);
        ASSERT_LE(p.startY, (row + 0.8) * 38);
        // Frame 0 and the id "?" must go together, so a network member is never drawn as a
        // bystander, nor the reverse.
        ASSERT_EQ(p.id == "?", p.frame == 0);
    }
}

}  // namespace
}  // namespace corvalis
