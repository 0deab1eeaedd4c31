#pragma once
#include <memory>
#include <string>
#include <vector>

#include "corvalis/NamedSprite.h"
#include "kit/FlxButton.h"
#include "kit/FlxState.h"
#include "kit/FlxText.h"

namespace corvalis {

// The menu, which is both the briefing before a game and the result after it. Its mode is
// decided once, in create: intro while Game::recentKilledPeopleIds is empty ("ALERT!", the
// mastermind and the bomber named, "BEGIN"), otherwise the result: victory when every saboteur
// occurs among the people shot, failure when one escaped ("AGAIN" either way). Five cards along
// the path of the secret note show the saboteurs.
class MenuState : public kit::FlxState {
public:
    enum class Mode { Intro, Victory, Failure };

    // Message texts; "[SAB0]" stands for the mastermind's name, "[SAB1]" for the bomber's.
    static const char* const kIntroMessage;
    static const char* const kVictoryMessage;
    static const char* const kFailureMessage;

    void create() override;

    // "BEGIN": the day screen for the current network.
    void onClickStartButton();
    // "AGAIN": a new game, opening on a new briefing.
    void onClickNewGameButton();

    Mode mode = Mode::Intro;
    std::shared_ptr<kit::FlxText> titleText;
    std::shared_ptr<kit::FlxText> messageText;
    std::shared_ptr<kit::FlxButton> nextButton;
    // Mastermind, the three connectors, bomber.
    std::vector<std::shared_ptr<NamedSprite>> saboteurCards;

private:
    void addSaboteurCards(const std::string& saboteurIds);
};

}  // namespace corvalis
