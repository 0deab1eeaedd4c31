/*
 * Shows a briefing or a result, depending on whether Game::recentKilledPeopleIds is empty. create
 * fixes the mode first, then uses it to pick the texts and sound, and passes one string of
 * saboteur ids to both the message and the row of cards. PlayState stores the killed ids before it
 * switches here, and AGAIN clears them through Game::startNewGame, which is what turns the next
 * menu back into a briefing.
 */
#include "corvalis/MenuState.h"

#include "corvalis/Assets.h"
#include "corvalis/Game.h"
#include "corvalis/PlayState.h"
#include "kit/FlxG.h"
#include "kit/Util.h"

namespace corvalis {

using kit::FlxG;

namespace {

// A place as NamedSprite::setPos takes it: x is the card's centre line, y the top of the unscaled
// picture.
struct CardPlace {
    int x, y;
};
// Along the arrows of the cycle picture, in the order the note travels.
constexpr CardPlace kCardPlaces[] = {{195, 192}, {135, 280}, {225, 280}, {315, 280}, {255, 192}};

// The search resumes behind the inserted text, so a replacement that contains the pattern is not
// expanded again. The pattern must not be empty, since an empty one matches at every position and
// the loop would not end.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

const char* const MenuState::kIntroMessage =
    "An hour ago a bomb exploded at the mayor's rally.\n\n"
    "Intelligence implicates the [SAB0] as the mastermind behind the attack. "
    "The [SAB1] was seen placing the bomb at the rally. "
    "The [SAB0] is believed not to know the [SAB1] personally.\n\n"
    "A network of saboteurs hides among groups of innocent citizens. "
    "The bomb instructions were passed between several pairs of saboteur acquaintances.\n\n"
    "Review today's security tapes to track the note and uncover the saboteurs.";

const char* const MenuState::kVictoryMessage =
    "Fantastic work!\n\n"
    "This network of saboteurs has been shut down. "
    "The bombing was not prevented, but the crew's mayhem is over.\n\n"
    "Good job all around and thanks for playing!\n\n";

const char* const MenuState::kFailureMessage =
    "Blast it!\n\n"
    "The saboteur network lives on.\n\n"
    "It is suspected to be a small-world network, in which saboteurs in distant groups do not know "
    "of each other. Each saboteur knows of only one other saboteur, in a different group. "
    "He passes the note to this external saboteur in hopes of reaching its target.\n\n"
    "Pay special attention to who moves between the groups of people during the day.";

void MenuState::create() {
    const Network& network = *Game::network;
    const std::string& killed = Game::recentKilledPeopleIds;
    const bool intro = killed.empty();
    const std::string saboteurIds = network.getSaboteurIds(intro);
    bool victory = !intro;
    // Stops at the first saboteur who is missing from the killed ids. With saboteurs "CAHLK",
    // killed "CA?LK" lacks H and is a failure. Shot order and innocent victims make no difference.
    for (std::size_t i = 0; victory && i < saboteurIds.size(); ++i)
        victory = killed.find(saboteurIds[i]) != std::string::npos;
    mode = intro ? Mode::Intro : victory ? Mode::Victory : Mode::Failure;

    struct ModeLook {
        const char* title;
        const char* button;
        rt::AssetClass sound;
        const char* message;
    };
    // The rows must stay in the order of Mode, because the enum value is used as the index.
    const ModeLook looks[] = {{"ALERT!", "BEGIN", Assets::introSound, kIntroMessage},
                              {"MISSION ACCOMPLISHED!", "AGAIN", Assets::victorySound, kVictoryMessage},
                              {"MISSION FAILED", "AGAIN", Assets::failureSound, kFailureMessage}};
    const ModeLook& look = looks[static_cast<int>(mode)];

    FlxG::play(look.sound);
    FlxG::log("saboteurIds = " + saboteurIds + " recentKilledPeopleIds = " + killed +
              " victory = " + (victory ? "true" : "false"));

    FlxG::bgColor = 0xFF000000;
    add(std::make_shared<kit::FlxSprite>(0, 0, Assets::backdropImage));
    add(std::make_shared<kit::FlxSprite>(450 / 2 - 210 / 2, 225, Assets::cycleImage));

    titleText = add(std::make_shared<kit::FlxText>(0, 360, 200));
    titleText->setFormat("HEAD", 8, 0xFF000000, "center");
    titleText->setText(look.title);
    titleText->x = 450 / 2 - 200 / 2;

    std::string message = look.message;
    replaceAll(message, "[SAB0]", network.getPersonName(saboteurIds.substr(0, 1)));
    // The bomber is the last letter of the id string, whatever the number of connectors between.
    replaceAll(message, "[SAB1]", network.getPersonName(saboteurIds.substr(saboteurIds.size() - 1)));
    messageText = add(std::make_shared<kit::FlxText>(100, 20, 250));
    messageText->setFont("MAIN");
    messageText->setText(message);

    if (intro) nextButton = add(kit::Util::makeNextButton("BEGIN", [this] { onClickStartButton(); }));
    else nextButton = add(kit::Util::makeNextButton("AGAIN", [this] { onClickNewGameButton(); }));

    addSaboteurCards(saboteurIds);

    add(kit::Util::createMuteButton(kit::Util::kCornerTR));
    kit::Util::attachButtonSounds();
}

void MenuState::addSaboteurCards(const std::string& saboteurIds) {
    const Network& network = *Game::network;
    const bool intro = mode == Mode::Intro;
    // The ids and the places run in the same order, so the mastermind gets the first place and the
    // bomber the fifth. The second bound keeps a longer id string from reading past the table.
    for (std::size_t i = 0; i < saboteurIds.size() && i < std::size(kCardPlaces); ++i) {
        const std::string id(1, saboteurIds[i]);
        auto card = add(std::make_shared<NamedSprite>());
        card->setPos(kCardPlaces[i].x, kCardPlaces[i].y);
        card->setFrame(network.getPersonSpriteFrame(id));
        card->setScale(2);
        // A masked "?" would be named "Bystander" by the network, which is wrong for a hidden
        // saboteur, so the briefing overrides it. The frame needs no such case: "?" already gives
        // the silhouette.
        card->setName(intro && id == "?" ? "Unknown" : network.getPersonName(id));
        if (!intro) {
            if (Game::recentKilledPeopleIds.find(id) != std::string::npos)
                card->setVerdict("ELIMINATED", NamedSprite::kVerdictGreen);
            else
                card->setVerdict("ESCAPED", NamedSprite::kVerdictRed);
        }
        saboteurCards.push_back(card);
    }
}

void MenuState::onClickStartButton() { FlxG::switchState(std::make_unique<PlayState>()); }

void MenuState::onClickNewGameButton() {
    // The reset has to come before the new menu's create, which reads the killed ids and the
    // network; with the old ids still there it would show the same result again.
    Game::startNewGame();
    FlxG::switchState(std::make_unique<MenuState>());
}

}  // namespace corvalis
