/*
 * Checks how a Crowd lays out its people and each day's groups, answers presses, spends bullets
 * and updates its effects. The tests run on CrowdFixture's drawn pictures and seeded random
 * numbers, so expected pixels and colours can be worked out by hand. Press tests go through
 * arrange, which places figures and draws them, and then send a mouse event through the fixture's
 * stage; the draw has to come first because hits are judged by what was last drawn. Tests of the
 * gun sight, tint, sway and sorting set the pointer or the crowd's time themselves and then call
 * update.
 */
#include <algorithm>
#include <set>

#include "CrowdFixture.h"

namespace corvalis {
namespace {

using CrowdTest = CrowdFixture;

// The expected layout for one scene. visibleMin and visibleMax are row indices and both are
// inclusive.
struct GridCase {
    int config;
    int columns, rows, cellWidth, cellHeight;
    int visibleMin, visibleMax;
};
const GridCase kGrids[] = {
    {Crowd::kConfigWalking, 13, 11, 20, 38, 2, 9},
    {Crowd::kConfigWatchingMovie, 8, 17, 32, 23, 4, 16},
    {Crowd::kConfigRidingBus, 9, 11, 28, 38, 3, 9},
    {Crowd::kConfigWatchingSpeech, 11, 11, 23, 38, 2, 9},
    {Crowd::kConfigRunning, 13, 11, 20, 38, 2, 9},
};

TEST_F(CrowdTest, GridVisibleRowsAndRandomDraws) {
    const Network network;
    for (const GridCase& g : kGrids) {
        SCOPED_TRACE("config " + std::to_string(g.config));
        // Taken after the Network is built, so that only the crowd's own draws are counted. For
        // the walking scene's 13 x 11 = 143 people the total is 4 * 143 + 1 + 14 + 4 = 591. One
        // draw more or less would shift every later value from the same seed.
        const std::uint64_t before = rt::Random::drawCount();
        Crowd crowd(g.config, g.config, network);
        EXPECT_EQ(crowd.cellCountX, g.columns);
        EXPECT_EQ(crowd.cellCountY, g.rows);
        EXPECT_EQ(crowd.cellSize.x, g.cellWidth);
        EXPECT_EQ(crowd.cellSize.y, g.cellHeight);
        EXPECT_EQ(int(crowd.people.size()), g.columns * g.rows);
        EXPECT_EQ(crowd.visibleRowMin, g.visibleMin);
        EXPECT_EQ(crowd.visibleRowMax, g.visibleMax);
        EXPECT_EQ(crowd.window.x, 100);
        EXPECT_EQ(crowd.window.bottom(), 350);
        // Four per person, the row start, and per group its shuffle (one per letter) and its column.
        EXPECT_EQ(rt::Random::drawCount() - before, 4 * crowd.people.size() + 1 + 14 + 4);
        EXPECT_EQ(crowd.numBulletsAtStart, 5);
        // Members in the order people, gun sight, blood splatter, overlay.
        ASSERT_EQ(crowd.length(), int(crowd.people.size()) + 3);
        EXPECT_EQ(crowd.members[crowd.people.size()], crowd.gunsiteSprite);
        EXPECT_EQ(crowd.members.back(), crowd.overlaySprite);
    }
}

// Over many networks: each day's groups stand complete, each in consecutive cells of one row (a
// group only crosses into the next row when its row wraps around the range), every letter once;
// static scenes keep them in the visible rows.
TEST_F(CrowdTest, GroupsStandTogetherInTheirRange) {
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        // Reseeding on each pass makes a failure repeatable from the seed in its trace alone.
        rt::Random::seed(seed);
        const Network network;
        for (int config = 0; config < 5; ++config) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " config " + std::to_string(config));
            Crowd crowd(config, config, network);
            // A crowd that does not walk never brings hidden rows into view, so its groups must
            // start out in the visible ones.
            const bool isStatic = crowd.peopleWalkSpeed == 0;
            std::set<std::string> seen;
            for (const std::string& group : network.getGroupsForDay(config)) {
                std::vector<int> cells;
                // Ids are matched as substrings of the group's letters, and cells come out in
                // ascending order. An empty id would match every group, as find("") returns 0; the
                // size check that follows would catch that.
                for (std::size_t i = 0; i < crowd.people.size(); ++i)
                    if (group.find(crowd.people[i]->id) != std::string::npos) cells.push_back(int(i));
                ASSERT_EQ(cells.size(), group.size());
                for (int cell : cells) {
                    seen.insert(crowd.people[cell]->id);
                    const int row = cell / crowd.cellCountX;
                    if (isStatic) {
                        ASSERT_GE(row, crowd.visibleRowMin);
                        ASSERT_LE(row, crowd.visibleRowMax);
                    }
                }
                // Consecutive within the range (the range wraps from its end to its start).
                const int base = isStatic ? crowd.visibleRowMin * crowd.cellCountX : 0;
                // In the movie scene, rows 4 to 16 of 8 columns give base 32 and range 13 * 8 =
                // 104, so the last permitted cell is 135.
                const int range = isStatic ? (crowd.visibleRowMax - crowd.visibleRowMin + 1) * crowd.cellCountX
                                           : int(crowd.people.size());
                int gaps = 0;
                // Counts breaks in the sorted cells. A group that wraps in the movie scene might
                // hold 32, 33, 134 and 135: one gap, with the first cell at base and the last at
                // base + range - 1. A single gap anywhere else means the group was split.
                for (std::size_t i = 1; i < cells.size(); ++i) gaps += cells[i] != cells[i - 1] + 1;
                ASSERT_LE(gaps, 1);
                if (gaps == 1) {
                    ASSERT_EQ(cells.front(), base);
                    ASSERT_EQ(cells.back(), base + range - 1);
                }
            }
            // With each group's size already matched, 14 distinct letters show that nobody is
            // missing from the day's groups.
            ASSERT_EQ(seen.size(), 14u);
        }
    }
}

TEST_F(CrowdTest, BusGroupOfFiveStartsInColumnZeroToThree) {
    int groupsOfFive = 0;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        rt::Random::seed(seed);
        const Network network;
        Crowd crowd(2, Crowd::kConfigRidingBus, network);
        for (const std::string& group : network.getGroupsForDay(2)) {
            // Only groups of five are held to the column limit tested here.
            if (group.size() != 5) continue;
            ++groupsOfFive;
            int first = -1, last = -1;
            for (std::size_t i = 0; i < crowd.people.size(); ++i) {
                if (group.find(crowd.people[i]->id) == std::string::npos) continue;
                if (first < 0) first = int(i);
                last = int(i);
            }
            // A span of exactly four cells also rules out a group that wrapped round the range.
            ASSERT_EQ(last - first, 4) << "seed " << seed;
            ASSERT_EQ(first / 9, last / 9) << "seed " << seed;
            // The bus has 9 columns, so a group starting in column 3 ends in column 7 and stays
            // within its row.
            ASSERT_LE(first % 9, 3) << "seed " << seed;
        }
    }
    // Guards against passing for lack of cases, since the checks above run only when a seed
    // produces a group of five.
    EXPECT_GT(groupsOfFive, 10);
}

TEST_F(CrowdTest, DayZeroStartsWithTheMastermindClicked) {
    const Network network;
    // The first letter of peopleIds is the expected starting selection on day 0; the day 1 crowd
    // starts with an empty one.
    EXPECT_EQ(Crowd(0, Crowd::kConfigWalking, network).clickedPersonId, network.peopleIds.substr(0, 1));
    EXPECT_EQ(Crowd(1, Crowd::kConfigWatchingMovie, network).clickedPersonId, "");
}

TEST_F(CrowdTest, PressIdentifiesFrontFigureAndSeesBetweenLegs) {
    const Network network;
    Crowd crowd(1, Crowd::kConfigWatchingMovie, network);
    // A stands at (200, 200); B behind him (feet 10 higher) and 8 pixels to the right, so B's left
    // leg shows through the gap between A's legs.
    arrange(crowd, {{"A", 200, 200}, {"B", 208, 190}});
    // Figures are drawn at twice their size, centred on x with their feet at y. For A this point
    // is sheet column 12, in the gap of columns 11 to 13; for B, 8 pixels to the right, it is
    // column 8, in the left leg.
    press(200, 185);  // A's leg gap, over B's leg
    EXPECT_EQ(crowd.clickedPersonId, "B");
    press(195, 185);  // A's left leg
    EXPECT_EQ(crowd.clickedPersonId, "A");
    press(200, 150);  // both bodies: A is in front
    EXPECT_EQ(crowd.clickedPersonId, "A");

    // Equal feet height: the one further right is in front.
    arrange(crowd, {{"C", 200, 200}, {"D", 204, 200}});
    press(202, 160);
    EXPECT_EQ(crowd.clickedPersonId, "D");
    // The same two places with the people swapped, so the answer must follow position and not the
    // order in the people list.
    arrange(crowd, {{"C", 204, 200}, {"D", 200, 200}});
    press(202, 160);
    EXPECT_EQ(crowd.clickedPersonId, "C");
}

TEST_F(CrowdTest, PressUsesTheTransformLastDrawn) {
    const Network network;
    Crowd crowd(1, Crowd::kConfigWatchingMovie, network);
    arrange(crowd, {{"E", 200, 200}});
    // Changes the position without drawing again, so the picture on screen still shows the figure
    // at 200.
    crowd.people[0]->x = 300;  // moved since it was drawn
    press(200, 150);
    EXPECT_EQ(crowd.clickedPersonId, "E");
    press(300, 150);
    EXPECT_EQ(crowd.clickedPersonId, "E");  // unchanged: nobody was drawn there
}

TEST_F(CrowdTest, PressesThatDoNothing) {
    const Network network;
    Crowd crowd(3, Crowd::kConfigWatchingSpeech, network);
    arrange(crowd, {{"F", 200, 200}});
    press(200, 150);
    ASSERT_EQ(crowd.clickedPersonId, "F");
    // The figure gets a new id so that a press wrongly accepted below would change clickedPersonId
    // from F to G.
    arrange(crowd, {{"G", 200, 200}});
    crowd.exists = false;  // not the day shown
    press(200, 150);
    EXPECT_EQ(crowd.clickedPersonId, "F");
    crowd.exists = true;
    press(260, 150);  // empty ground
    EXPECT_EQ(crowd.clickedPersonId, "F");
    // The figure is still in place and was hit before, so only the removed listener can explain
    // the ignored press.
    crowd.destroy();  // the day screen is gone: no longer listening
    press(200, 150);
    EXPECT_EQ(crowd.clickedPersonId, "F");
}

TEST_F(CrowdTest, ShootingSpendsOneBulletPerHit) {
    rt::Random::seed(11);
    const Network network;
    Crowd crowd(4, Crowd::kConfigRunning, network);
    // A non-zero time lets the later shotTime check tell a recorded shot from a zero value.
    crowd.time = 1;
    // The first six stand 40 pixels apart, while a body is 13 columns doubled, 26 pixels wide.
    // Each press can therefore hit one figure only, and x = 180 falls between two.
    arrange(crowd, {{"?", 120, 100}, {"A", 160, 100}, {"B", 200, 100}, {"C", 240, 100}, {"D", 280, 100},
                    {"E", 320, 100}, {"F", 200, 300}});
    // The fixture's movie holds no sounds, so each attempt to play the gunshot leaves a "missing
    // sound" line in the log. Counting those lines counts the shots heard.
    const auto gunshots = [] {
        return std::count(kit::FlxG::logLines.begin(), kit::FlxG::logLines.end(), "missing sound Assets_gunshotSound");
    };
    // Lines already in the log are subtracted later, so only this test's shots count.
    const auto fired = gunshots();

    struct Miss { double x, y; };
    // The first four points test the window's edges: 99 and 9 lie just before it, while 350 is
    // already outside on both axes.
    for (const Miss& m : {Miss{99, 60}, Miss{350, 60}, Miss{200, 9}, Miss{200, 350}, Miss{180, 60}}) {
        press(m.x, m.y);  // outside the window, or empty ground
        EXPECT_EQ(crowd.numBulletsFired, 0) << m.x << "," << m.y;
    }

    press(120, 60);  // the bystander
    EXPECT_EQ(crowd.numBulletsFired, 1);
    EXPECT_EQ(crowd.killedPeopleIds, std::vector<std::string>{"?"});
    // Many bystanders share the id "?", so the shot must be marked on the person and not on
    // everyone with that id.
    EXPECT_EQ(std::count_if(crowd.people.begin(), crowd.people.end(), [](const auto& p) { return p->getShot(); }), 1);
    EXPECT_DOUBLE_EQ(crowd.shotTime, 1);
    // The 50-pixel splatter is centred on the press at (120, 60), hence (120 - 25, 60 - 25).
    EXPECT_EQ(crowd.bloodSplatterSprite->x, 95);
    EXPECT_EQ(crowd.bloodSplatterSprite->y, 35);

    press(120, 60);  // already shot
    EXPECT_EQ(crowd.numBulletsFired, 1);

    // Four more hits use up the five starting bullets; the bystander cost one as well.
    for (double x : {160, 200, 240, 280}) press(x, 60);
    EXPECT_EQ(crowd.numBulletsFired, 5);
    EXPECT_EQ(crowd.killedPeopleIds, (std::vector<std::string>{"?", "A", "B", "C", "D"}));
    EXPECT_EQ(gunshots() - fired, 5);

    // E and F are unhurt and inside the window, so these presses can fail only for want of
    // bullets.
    press(320, 60);  // a sixth shot
    press(200, 260);
    EXPECT_EQ(crowd.numBulletsFired, 5);
    EXPECT_EQ(crowd.killedPeopleIds.size(), 5u);
    EXPECT_EQ(gunshots() - fired, 5);

    // The pointer is put inside the window, where the sight would otherwise follow it.
    kit::FlxG::mouse.x = 200;
    kit::FlxG::mouse.y = 200;
    crowd.update();
    EXPECT_EQ(crowd.gunsiteSprite->x, -10000);  // no bullets left: no sight
}

TEST_F(CrowdTest, GunSightFollowsThePointerInsideTheWindowOnly) {
    const Network network;
    Crowd running(4, Crowd::kConfigRunning, network);
    Crowd walking(0, Crowd::kConfigWalking, network);
    kit::FlxG::mouse.x = 200;
    kit::FlxG::mouse.y = 100;
    running.update();
    walking.update();
    // The 50-pixel sight is centred on the pointer: 200 - 25 and 100 - 25. An x of -10000 parks it
    // off the screen.
    EXPECT_EQ(running.gunsiteSprite->x, 175);
    EXPECT_EQ(running.gunsiteSprite->y, 75);
    EXPECT_EQ(walking.gunsiteSprite->x, -10000);
    kit::FlxG::mouse.x = 350;
    running.update();
    EXPECT_EQ(running.gunsiteSprite->x, -10000);
}

TEST_F(CrowdTest, OverlayTintsFromTheLightsOrFlashesAfterAShot) {
    const Network network;
    for (int config = 0; config < 4; ++config) {
        Crowd crowd(config, config, network);
        crowd.time = 30.3;  // column 121 mod 100 = 21 of band `config`
        crowd.update();
        EXPECT_TRUE(crowd.overlaySprite->visible);
        // The fixture's lights picture stores its band and column in the colour, so band 2 at
        // column 21 must give 0x000215. A wrong row or column shows up in the number itself.
        EXPECT_EQ(crowd.overlaySprite->color & 0xFFFFFF, std::uint32_t(config << 8 | 21)) << config;
        EXPECT_EQ(crowd.overlaySprite->alpha, 0.5);
        EXPECT_EQ(crowd.overlaySprite->blend, "multiply");
    }

    Crowd running(4, Crowd::kConfigRunning, network);
    running.update();
    EXPECT_FALSE(running.overlaySprite->visible);  // no shot yet
    EXPECT_EQ(running.overlaySprite->blend, "screen");
    running.time = 2;
    // A shot at the current time gives full strength. Half a second later the expected 0.25 equals
    // (1 - 0.5) squared, and after 1.2 seconds the flash is hidden.
    running.shotTime = 2;
    running.update();
    EXPECT_TRUE(running.overlaySprite->visible);
    EXPECT_DOUBLE_EQ(running.overlaySprite->alpha, 1);
    running.time = 2.5;
    running.update();
    EXPECT_DOUBLE_EQ(running.overlaySprite->alpha, 0.25);
    running.time = 3.2;
    running.update();
    EXPECT_FALSE(running.overlaySprite->visible);
}

TEST_F(CrowdTest, UpdateSortsBackToFrontWithEffectsOnTop) {
    const Network network;
    Crowd crowd(0, Crowd::kConfigWalking, network);
    crowd.update();
    const std::size_t n = crowd.people.size();
    for (std::size_t i = 1; i < n; ++i) {
        const auto& a = static_cast<const kit::FlxObject&>(*crowd.members[i - 1]);
        const auto& b = static_cast<const kit::FlxObject&>(*crowd.members[i]);
        // The key puts feet height first and x second. A figure at (208, 190) has key 190208 and
        // one at (200, 200) has 200200, so the second is drawn later and stands in front.
        ASSERT_LE(a.y * 1000 + a.x, b.y * 1000 + b.x) << i;
    }
    // After an update the splatter comes last, above the overlay, whereas a newly built crowd has
    // the overlay last.
    EXPECT_EQ(crowd.members[n], crowd.gunsiteSprite);
    EXPECT_EQ(crowd.members[n + 1], crowd.overlaySprite);
    EXPECT_EQ(crowd.members[n + 2], crowd.bloodSplatterSprite);
}

TEST_F(CrowdTest, BusSwaysTheWholeLoad) {
    const Network network;
    Crowd bus(2, Crowd::kConfigRidingBus, network);
    bus.time = 0.1;
    bus.update();
    // At time 0.1 the sideways offset is about 9.95. The vertical one uses the sine of ten times
    // the time, here 1.0, and its absolute value keeps the offset from going negative.
    EXPECT_DOUBLE_EQ(bus.peopleOffset.x, 10 * std::cos(0.1));
    EXPECT_DOUBLE_EQ(bus.peopleOffset.y, 3 * std::abs(std::sin(1.0)));
    // The same time in another scene must leave the offset at zero, so the sway belongs to the bus
    // and not to the clock.
    Crowd movie(1, Crowd::kConfigWatchingMovie, network);
    movie.time = 0.1;
    movie.update();
    EXPECT_EQ(movie.peopleOffset.x, 0);
    EXPECT_EQ(movie.peopleOffset.y, 0);
}

}  // namespace
}  // namespace corvalis
