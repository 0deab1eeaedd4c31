#include <QImage>
#include <algorithm>
#include <cstdlib>

#include "ScriptedDetective.h"

namespace corvalis {
namespace {

// How the detective spends his five bullets.
enum class Aim {
    Saboteurs,  // the five people his notes name
    Innocent,   // an acquaintance of the mastermind in place of the bomber
    Bystander,  // a faceless bystander in place of the second person who moved
};

const char* aimName(Aim aim) {
    switch (aim) {
        case Aim::Saboteurs: return "saboteurs";
        case Aim::Innocent: return "innocent";
        case Aim::Bystander: return "bystander";
    }
    return "";
}

// Pixels of the rectangle within 40 of `color` in every channel.
int pixelsNear(const QImage& image, const QRect& area, std::uint32_t color) {
    const QColor want = QColor::fromRgb(color);
    int count = 0;
    for (int y = std::max(0, area.top()); y <= std::min(image.height() - 1, area.bottom()); ++y)
        for (int x = std::max(0, area.left()); x <= std::min(image.width() - 1, area.right()); ++x) {
            const QColor got = image.pixelColor(x, y);
            if (std::abs(got.red() - want.red()) <= 40 && std::abs(got.green() - want.green()) <= 40 &&
                std::abs(got.blue() - want.blue()) <= 40)
                ++count;
        }
    return count;
}

class WholeGameTest : public ScriptedDetective {
protected:
    // Plays one game from the briefing to the result menu, checking the result as the player
    // sees it, and returns the result menu.
    MenuState* playGame(Aim aim, const std::string& screenName) {
        readBriefing();
        if (HasFatalFailure()) return nullptr;
        investigate();
        if (HasFatalFailure()) return nullptr;
        EXPECT_EQ(notes.movers.size(), 3u);
        if (notes.movers.size() != 3) return nullptr;

        std::vector<std::string> targets = {notes.mastermind, notes.movers[0], notes.movers[1], notes.movers[2],
                                            notes.bomber};
        std::string escaped;
        if (aim == Aim::Innocent) {
            const auto innocent = std::find_if(notes.acquaintances.begin(), notes.acquaintances.end(), [&](const auto& n) {
                return std::find(targets.begin(), targets.end(), n) == targets.end();
            });
            EXPECT_NE(innocent, notes.acquaintances.end()) << "the mastermind's group holds an innocent";
            if (innocent == notes.acquaintances.end()) return nullptr;
            escaped = targets[4];
            targets[4] = *innocent;
        } else if (aim == Aim::Bystander) {
            escaped = targets[2];
            targets[2] = "Bystander";
        }

        const std::size_t soundsBefore = soundCount();
        const std::string shot = shoot(targets);
        EXPECT_EQ(shot.size(), 5u);
        if (shot.size() != 5) return nullptr;
        runner->step(40);  // the flash of the last shot has passed
        saveScreen(screenName + "_shot");
        EXPECT_EQ(Game::recentKilledPeopleIds, "");  // stored only when the countdown ends

        MenuState* menu = awaitMenu();
        EXPECT_NE(menu, nullptr);
        if (!menu) return nullptr;
        EXPECT_EQ(Game::recentKilledPeopleIds, shot);
        const auto sounds = soundsSince(soundsBefore);
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Assets_gunshotSound"), 5);
        const bool victory = aim == Aim::Saboteurs;
        EXPECT_EQ(menu->mode, victory ? MenuState::Mode::Victory : MenuState::Mode::Failure);
        EXPECT_EQ(menu->titleText->getText(), victory ? "MISSION ACCOMPLISHED!" : "MISSION FAILED");
        EXPECT_EQ(sounds.back(), victory ? "Assets_victorySound" : "Assets_failureSound");
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Assets_introSound"), 0);

        // The cards name the five saboteurs in the note's order; only the one missed escaped.
        const std::vector<std::string> saboteurs = {notes.mastermind, notes.movers[0], notes.movers[1],
                                                    notes.movers[2], notes.bomber};
        runner->step();
        runner->render();
        const QImage withStamps = runner->screen().copy();
        for (std::size_t i = 0; i < menu->saboteurCards.size(); ++i) {
            NamedSprite& card = *menu->saboteurCards[i];
            SCOPED_TRACE(card.getName());
            EXPECT_EQ(card.getName(), saboteurs.at(i));
            const bool gotAway = card.getName() == escaped;
            EXPECT_EQ(card.verdictText->getText(), gotAway ? "ESCAPED" : "ELIMINATED");
            expectStampDrawn(card, withStamps, gotAway ? NamedSprite::kVerdictRed : NamedSprite::kVerdictGreen);
        }
        saveScreen(screenName + "_menu");
        return menu;
    }

    // The stamp is drawn in its colour: hiding it takes that colour away from under the card.
    void expectStampDrawn(NamedSprite& card, const QImage& withStamp, std::uint32_t color) {
        const QRect area(int(card.pos.x) - 50, int(card.verdictText->y) - 12, 100, 40);
        card.verdictText->visible = false;
        runner->render();
        const int without = pixelsNear(runner->screen(), area, color);
        card.verdictText->visible = true;
        EXPECT_GT(pixelsNear(withStamp, area, color), without + 15);
    }

    // "AGAIN": a new briefing in intro mode with a new network.
    void startAgain(MenuState& result) {
        const std::string oldPeople = Game::network->peopleIds;
        const std::size_t soundsBefore = soundCount();
        click(*result.nextButton);
        MenuState* menu = current<MenuState>();
        ASSERT_NE(menu, nullptr);
        ASSERT_NE(menu, &result);
        EXPECT_EQ(menu->mode, MenuState::Mode::Intro);
        EXPECT_EQ(menu->titleText->getText(), "ALERT!");
        EXPECT_EQ(menu->nextButton->label->getText(), "BEGIN");
        EXPECT_EQ(Game::recentKilledPeopleIds, "");
        EXPECT_NE(Game::network->peopleIds, oldPeople);
        const auto sounds = soundsSince(soundsBefore);
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Assets_introSound"), sounds.end());
        for (std::size_t i = 1; i + 1 < menu->saboteurCards.size(); ++i) {
            EXPECT_EQ(menu->saboteurCards[i]->getName(), "Unknown");
            EXPECT_EQ(menu->saboteurCards[i]->verdictText->getText(), "");
        }
        EXPECT_TRUE(logHas("peopleIds = " + Game::network->peopleIds));
    }
};

struct Case {
    std::uint64_t seed;
    Aim first;
    Aim second;
};
const Case kCases[] = {
    {3, Aim::Saboteurs, Aim::Innocent},
    {17, Aim::Bystander, Aim::Saboteurs},
    {29, Aim::Innocent, Aim::Bystander},
};

// Two games in one run of the movie: played to its end, "AGAIN", and the next one played through.
TEST_F(WholeGameTest, TheDetectivePlaysToEachEndingAndAgain) {
    for (const Case& c : kCases) {
        const std::string name = "whole_" + std::to_string(c.seed);
        SCOPED_TRACE(name);
        startMovie(c.seed);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(kit::FlxG::debug);
        const auto atLaunch = soundsSince(0);
        EXPECT_NE(std::find(atLaunch.begin(), atLaunch.end(), "Assets_introSound"), atLaunch.end());

        MenuState* result = playGame(c.first, name + "_" + aimName(c.first));
        ASSERT_NE(result, nullptr);
        startAgain(*result);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_NE(playGame(c.second, name + "_" + aimName(c.second)), nullptr);
    }
}

// The same seed plays the same game: the network, the clicks and the shots repeat exactly.
TEST_F(WholeGameTest, ASeededRunRepeatsItself) {
    std::string firstRun;
    for (int run = 0; run < 2; ++run) {
        startMovie(kCases[0].seed);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_NE(playGame(Aim::Innocent, "repeat"), nullptr);
        const std::string thisRun = Game::network->peopleIds + "/" + Game::recentKilledPeopleIds;
        if (run == 0) {
            firstRun = thisRun;
        } else {
            EXPECT_EQ(thisRun, firstRun);
        }
    }
}

}  // namespace
}  // namespace corvalis
