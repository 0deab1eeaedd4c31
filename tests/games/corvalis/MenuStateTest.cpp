/*
 * Drives the menu screen on a headless stage through one round: the briefing after launch, its
 * button into play, the verdict on the people shot, and the way back to a fresh briefing. The
 * tests share the global state in Game: network holds the saboteurs and recentKilledPeopleIds the
 * outcome. An empty record gives the briefing, a filled one a result, so a test sets the record
 * before it enters a new MenuState. Texts, cards, sounds and log lines are then compared with what
 * the network itself answers.
 */
#include "GameFixture.h"
#include "corvalis/MenuState.h"
#include "corvalis/PlayState.h"

namespace corvalis {
namespace {

using MenuStateTest = GameFixture;

// One id as a string, since the network's lookups take strings. An index past the end makes substr
// throw, while an index equal to the length gives an empty string.
std::string at(const std::string& ids, std::size_t i) { return ids.substr(i, 1); }

TEST_F(MenuStateTest, LaunchOpensTheBriefingWithMastermindAndBomberNamed) {
    EXPECT_TRUE(kit::FlxG::debug);
    EXPECT_TRUE(logHas("Assets_mainFont"));
    MenuState* menu = current<MenuState>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->mode, MenuState::Mode::Intro);

    const Network& network = *Game::network;
    const std::string ids = network.getSaboteurIds(false);
    const std::string mastermind = network.getPersonName(at(ids, 0));
    const std::string bomber = network.getPersonName(at(ids, 4));
    EXPECT_EQ(menu->titleText->getText(), "ALERT!");
    EXPECT_EQ(menu->nextButton->label->getText(), "BEGIN");
    const std::string& message = menu->messageText->getText();
    EXPECT_NE(message.find("the " + mastermind + " as the mastermind"), std::string::npos) << message;
    EXPECT_NE(message.find("The " + bomber + " was seen placing the bomb"), std::string::npos) << message;
    EXPECT_EQ(message.find("[SAB"), std::string::npos);
    // The two spaces before "victory" are intended: the list of people shot is empty at launch, so
    // nothing stands between them.
    EXPECT_TRUE(logHas("saboteurIds = " + network.getSaboteurIds(true) + " recentKilledPeopleIds =  victory = false"));

    ASSERT_EQ(menu->saboteurCards.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE("card " + std::to_string(i));
        const NamedSprite& card = *menu->saboteurCards[i];
        // Position in the id string carries the role: 0 is the mastermind and 4 the bomber. The
        // three between them must stay "Unknown" with frame 0, or the briefing would give them
        // away.
        const bool named = i == 0 || i == 4;
        EXPECT_EQ(card.getName(), named ? network.getPersonName(at(ids, i)) : "Unknown");
        EXPECT_EQ(card.sprite->frame, named ? network.getPersonSpriteFrame(at(ids, i)) : 0);
        EXPECT_EQ(card.verdictText->getText(), "");
        EXPECT_EQ(card.sprite->scale.x, 2);
    }
    EXPECT_EQ(menu->saboteurCards[0]->pos.x, 195);
    EXPECT_EQ(menu->saboteurCards[4]->pos.x, 255);
    EXPECT_EQ(soundsSince(0), std::vector<std::string>{"Assets_introSound"});
    saveScreen("menu_intro");
}

TEST_F(MenuStateTest, BeginPlaysTheNetworkOfTheBriefing) {
    // Kept only to compare addresses: a network rebuilt on the way into play would hold other
    // people than the briefing named.
    const Network* briefed = Game::network.get();
    click(*current<MenuState>()->nextButton);
    ASSERT_NE(current<PlayState>(), nullptr);
    EXPECT_EQ(Game::network.get(), briefed);
    EXPECT_EQ(current<PlayState>()->crowds.size(), 5u);
}

// A tap: the pointer, last sampled over the briefing, arrives on the button with the press.
TEST_F(MenuStateTest, ATapOnBeginPlaysTheDay) {
    const kit::FlxButton& begin = *current<MenuState>()->nextButton;
    runner->mouseMove(2 * 100, 2 * 100);
    runner->step();
    runner->tap((begin.x + begin.width / 2) * 2, (begin.y + begin.height / 2) * 2);
    EXPECT_NE(current<PlayState>(), nullptr) << "the tap missed BEGIN";
}

// The result is judged by which ids occur among the people shot, not by their order or count.
TEST_F(MenuStateTest, ResultJudgesWhetherEverySaboteurWasShot) {
    const Network& network = *Game::network;
    const std::string s = network.getSaboteurIds(false);
    std::string innocent;
    // Ends with the last letter from A to N that is no saboteur.
    for (char c = 'A'; c <= 'N'; ++c)
        if (!network.getIsSaboteur(std::string(1, c))) innocent = std::string(1, c);

    struct Case {
        std::string name, killed;
        MenuState::Mode mode;
        std::string escaped;  // ids whose card reads "ESCAPED"
    };
    // With saboteurs "ABCDE" the records are "EDCBA", "A?BDE" (C escaped) and, for innocent N,
    // "NABCD" (E escaped). Each has five entries, so a count alone could not tell them apart.
    const Case cases[] = {
        {"victory", std::string(s.rbegin(), s.rend()), MenuState::Mode::Victory, ""},
        {"failure_bystander", at(s, 0) + "?" + at(s, 1) + at(s, 3) + at(s, 4), MenuState::Mode::Failure, at(s, 2)},
        {"failure_innocent", innocent + s.substr(0, 4), MenuState::Mode::Failure, at(s, 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game::recentKilledPeopleIds = c.killed;
        // Counted before the switch, so the sounds of the launch and of earlier cases stay out of
        // the comparison.
        const std::size_t sounds = soundCount();
        enter(std::make_unique<MenuState>());
        MenuState* menu = current<MenuState>();
        ASSERT_NE(menu, nullptr);
        const bool victory = c.mode == MenuState::Mode::Victory;
        EXPECT_EQ(menu->mode, c.mode);
        EXPECT_EQ(menu->titleText->getText(), victory ? "MISSION ACCOMPLISHED!" : "MISSION FAILED");
        EXPECT_EQ(menu->nextButton->label->getText(), "AGAIN");
        EXPECT_EQ(soundsSince(sounds),
                  std::vector<std::string>{victory ? "Assets_victorySound" : "Assets_failureSound"});
        // rfind with position 0 can match only at the start, so this checks how the message
        // begins.
        EXPECT_EQ(menu->messageText->getText().rfind(victory ? "Fantastic work!" : "Blast it!", 0), 0u);
        // The log is searched as a whole, but the record differs in each case, so a line left by
        // an earlier one cannot satisfy this.
        EXPECT_TRUE(logHas("saboteurIds = " + s + " recentKilledPeopleIds = " + c.killed +
                           " victory = " + (victory ? "true" : "false")));
        for (std::size_t i = 0; i < 5; ++i) {
            const NamedSprite& card = *menu->saboteurCards[i];
            // For the victory case the escaped string is empty, nothing is found in it, and each
            // card must read "ELIMINATED".
            const bool escaped = c.escaped.find(s[i]) != std::string::npos;
            EXPECT_EQ(card.getName(), network.getPersonName(at(s, i)));
            EXPECT_EQ(card.sprite->frame, network.getPersonSpriteFrame(at(s, i)));
            EXPECT_EQ(card.verdictText->getText(), escaped ? "ESCAPED" : "ELIMINATED");
            EXPECT_EQ(card.verdictText->color, escaped ? 0xFFA00010u : 0xFF20A000u);
        }
        saveScreen("menu_" + c.name);
    }
}

TEST_F(MenuStateTest, AgainStartsANewGameAtANewBriefing) {
    const std::string oldPeople = Game::network->peopleIds;
    // A failure only while some saboteur lies outside A to E. The fixture's seed decides that, so
    // another seed may need another record here.
    Game::recentKilledPeopleIds = "ABCDE";
    enter(std::make_unique<MenuState>());
    ASSERT_EQ(current<MenuState>()->mode, MenuState::Mode::Failure);

    click(*current<MenuState>()->nextButton);
    // Fetched anew after the click: both screens are a MenuState, and the Intro mode below is what
    // tells the new one from the result.
    MenuState* menu = current<MenuState>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->mode, MenuState::Mode::Intro);
    EXPECT_EQ(Game::recentKilledPeopleIds, "");
    EXPECT_NE(Game::network->peopleIds, oldPeople);
    const std::string ids = Game::network->getSaboteurIds(false);
    EXPECT_EQ(menu->saboteurCards[0]->getName(), Game::network->getPersonName(at(ids, 0)));
    EXPECT_EQ(menu->nextButton->label->getText(), "BEGIN");
}

}  // namespace
}  // namespace corvalis
