#pragma once
#include <memory>
#include <string>

#include "kit/FlxButton.h"
#include "kit/FlxSprite.h"
#include "kit/FlxState.h"
#include "kit/FlxText.h"
#include "times/StatMeters.h"

namespace times {

// The morning briefing that opens every day: the ministry's letter to the editor (the assignment
// on day 1; later the verdict on loyalty and readers against the current goal, the family line and
// the day's lesson), the day, and one button that starts the work day or, once the game is over,
// a new game. Also the first screen of the game.
class MorningState : public kit::FlxState {
public:
    // The letter of GameStatus::instance's day, with "[GOV]" expanded, and what it decided.
    // Composing the rebels' victory inverts stateInControl first, so that letter already carries
    // the new government's name.
    struct Letter {
        std::string text;
        bool gameOver = false;
        bool victory = false;
    };
    static Letter composeLetter();

    // "Your performance is: -LABEL-" for a loyalty.
    static std::string getPerformanceMessage(int loyalty);
    // "Your family ..." for a loyalty.
    static std::string getFamilyMessage(int loyalty);
    // The rule lesson of days 2 to 7; the empty text for any other day.
    static std::string getTutorialMessage(int dayNumber);

    // Ordinary mornings: on to the work day.
    static void onClickNext();
    // Game-over mornings: the next game, at its day-1 briefing.
    static void onClickGameOver();

    void create() override;

    std::shared_ptr<kit::FlxSprite> backgroundSprite;
    std::shared_ptr<kit::FlxSprite> logoSprite;
    std::shared_ptr<kit::FlxText> messageText;
    std::shared_ptr<kit::FlxText> dayText;
    std::shared_ptr<kit::FlxText> creditsText;
    std::shared_ptr<kit::FlxButton> nextButton;
    std::shared_ptr<StatMeters> statMeters;  // from day 2 on
    bool gameOver = false;
    bool victory = false;
};

}  // namespace times
