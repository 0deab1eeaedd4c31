#pragma once
#include <memory>
#include <vector>

#include "corvalis/Crowd.h"
#include "corvalis/GunHud.h"
#include "corvalis/NamedSprite.h"
#include "kit/FlxButton.h"
#include "kit/FlxSound.h"
#include "kit/FlxSprite.h"
#include "kit/FlxState.h"
#include "kit/FlxText.h"

namespace corvalis {

// The day screen, where the investigation of Game::network is played: one crowd scene per day,
// one shown at a time behind the backdrop's window, with the day's caption and hint. On days 0
// to 3 the card of the person last clicked is shown; on the last day the gun HUD counts the
// bullets. Two seconds after the last bullet has hit someone the ids of the people shot go to
// Game::recentKilledPeopleIds, the screen fades to black and the menu shows the result.
class PlayState : public kit::FlxState {
public:
    void create() override;
    void update() override;

    void onClickPrevButton();
    void onClickNextButton();
    // Shows the crowd of curDay with its caption, hint, buttons and music.
    void showCrowdForCurDay();
    // Called when the fade to black is over: back to the menu.
    void endGame();

    std::vector<std::shared_ptr<Crowd>> crowds;
    int curDay = 0;
    std::shared_ptr<kit::FlxSprite> backdropSprite;
    std::shared_ptr<kit::FlxText> activityText;
    std::shared_ptr<kit::FlxText> hintText;
    std::shared_ptr<kit::FlxButton> prevButton;
    std::shared_ptr<kit::FlxButton> nextButton;
    // Where both buttons stand when shown; a hidden one is moved far above the screen.
    double prevNextButtonY = 0;
    std::shared_ptr<GunHud> gunHud;
    std::shared_ptr<NamedSprite> clickedPersonSprite;
    std::shared_ptr<kit::FlxSound> crowdMusic;
    // Seconds left before the game ends; 0 while no end is pending.
    double endCountdown = 0;

private:
    int lastDay() const { return static_cast<int>(crowds.size()) - 1; }
    void updateEnd();
    void updatePersonCard();

    bool ending_ = false;
};

}  // namespace corvalis
