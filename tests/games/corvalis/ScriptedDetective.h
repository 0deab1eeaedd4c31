#pragma once
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "corvalis/MenuState.h"
#include "corvalis/PlayState.h"
#include "PackedMovie.h"
#include "runtime/StageRoot.h"

namespace corvalis {

// A careful player of Corvalis, playing through the mouse alone. The movie's document class is
// created by name, as the player control creates it. The detective reads what the screens show
// (titles, hints, the names on the cards) and keeps notes by name; the network is consulted only
// to find where a person he wants to click stands, and every click is aimed at a pixel where
// that person is drawn.
class ScriptedDetective : public GameFixture {
protected:
    // What the detective learned from the screens, by name.
    struct Notes {
        std::string mastermind;               // named by the briefing
        std::string bomber;                   // named by the briefing
        std::vector<std::string> movers;      // the one person away from home on days 1 to 3
        std::vector<std::string> acquaintances;  // clicked in the mastermind's group on day 0
    };

    // A fresh run of the movie with the random source seeded: the menu is up after one step.
    void startMovie(std::uint64_t seed) {
        runner.reset();
        const auto movie = corvalistest::packedMovie();
        rt::Random::seed(seed);
        auto root = rt::DocumentClasses::create(movie->documentClass);
        ASSERT_NE(root, nullptr) << movie->documentClass;
        runner = std::make_unique<rt::HeadlessRunner>(std::move(root));
        runner->step();
    }

    // Reads the briefing's cards, then "BEGIN".
    void readBriefing() {
        MenuState* menu = current<MenuState>();
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->titleText->getText(), "ALERT!");
        notes = Notes{};
        notes.mastermind = menu->saboteurCards.front()->getName();
        notes.bomber = menu->saboteurCards.back()->getName();
        const std::string& message = menu->messageText->getText();
        EXPECT_NE(message.find("the " + notes.mastermind), std::string::npos) << message;
        EXPECT_NE(message.find("the " + notes.bomber), std::string::npos) << message;
        click(*menu->nextButton);
        ASSERT_NE(current<PlayState>(), nullptr);
    }

    // Days 0 to 3: notes the mastermind's acquaintances, then the person who left his group on
    // each later day, each read off his card after a click on him.
    void investigate() {
        PlayState& play = *current<PlayState>();
        ASSERT_EQ(play.clickedPersonSprite->getName(), notes.mastermind);  // day 0 opens on him
        EXPECT_NE(play.hintText->getText().find(notes.mastermind), std::string::npos);
        const Network& network = *Game::network;
        const std::string homeGroup = network.getGroupsForDay(0)[0];
        for (char id : homeGroup) {
            const std::string name = clickOn(play, std::string(1, id));
            if (HasFatalFailure()) return;
            if (name != notes.mastermind) notes.acquaintances.push_back(name);
        }
        for (int day = 1; day <= 3; ++day) {
            click(*play.nextButton);
            ASSERT_EQ(play.curDay, day);
            const std::string moverId = network.connections[day - 1].substr(0, 1);
            const std::string name = clickOn(play, moverId);
            if (HasFatalFailure()) return;
            notes.movers.push_back(name);
            expectStandsWith(*play.crowds[day], moverId, network.getGroupsForDay(day)[day]);
        }
        EXPECT_NE(play.hintText->getText().find(notes.bomber), std::string::npos) << play.hintText->getText();
    }

    // Day 4: one shot at each of the five named people, aimed where each is drawn; "Bystander"
    // shoots the first bystander that can be aimed at. After every hit the gun HUD's newest card
    // shows the victim and whether he was a saboteur. Returns the ids shot, in order.
    std::string shoot(const std::vector<std::string>& names) {
        PlayState& play = *current<PlayState>();
        while (play.curDay < 4) click(*play.nextButton);
        Crowd& running = *play.crowds[4];
        const Network& network = *Game::network;
        std::string shot;
        for (const std::string& name : names) {
            const Person* victim =
                pressPerson(running, [&](const Person& p) { return network.getPersonName(p.id) == name; });
            EXPECT_NE(victim, nullptr) << name << " could not be aimed at";
            if (!victim) return shot;
            shot += victim->id;
            const NamedSprite& card = *play.gunHud->killedPeopleSprites[shot.size() - 1];
            EXPECT_TRUE(card.exists);
            EXPECT_EQ(card.getName(), name);
            EXPECT_EQ(card.verdictText->getText(), network.getIsSaboteur(victim->id) ? "GUILTY" : "INNOCENT");
        }
        return shot;
    }

    // Steps until the menu has replaced the day screen (the countdown and the fade take 3 s).
    MenuState* awaitMenu() {
        for (int i = 0; i < 60 * 5 && !current<MenuState>(); ++i) runner->step();
        return current<MenuState>();
    }

    Notes notes;

private:
    // Clicks on the person with `id` in the shown crowd and returns the name his card then shows.
    std::string clickOn(PlayState& play, const std::string& id) {
        Crowd& crowd = *play.crowds[play.curDay];
        const Person* pressed = pressPerson(crowd, [&](const Person& p) { return p.id == id; });
        EXPECT_NE(pressed, nullptr) << id << " could not be aimed at on day " << play.curDay;
        if (!pressed) return "";
        EXPECT_TRUE(play.clickedPersonSprite->exists);
        return play.clickedPersonSprite->getName();
    }

    // The network member drawn nearest to `id` belongs to `group` (the group he visits that day).
    static void expectStandsWith(Crowd& crowd, const std::string& id, const std::string& group) {
        std::map<std::string, const Person*> members;
        for (const auto& person : crowd.people)
            if (person->id != "?") members[person->id] = person.get();
        const Person& mover = *members.at(id);
        std::string nearest;
        double best = std::numeric_limits<double>::max();
        for (const auto& [other, person] : members) {
            if (other == id) continue;
            const double d = std::hypot(person->x - mover.x, person->y - mover.y);
            if (d < best) best = d, nearest = other;
        }
        EXPECT_NE(group.find(nearest), std::string::npos)
            << id << " stands nearest to " << nearest << ", not with " << group;
    }
};

}  // namespace corvalis
