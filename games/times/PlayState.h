#pragma once
#include <memory>

#include "kit/FlxButton.h"
#include "kit/FlxSprite.h"
#include "kit/FlxState.h"
#include "times/CenterPopup.h"
#include "times/Clock.h"
#include "times/Day.h"
#include "times/Feed.h"
#include "times/Paper.h"
#include "times/StatMeters.h"

namespace times {

// One timed work day: the day's stories arrive in the feed at their times, the player lays out
// the page, and when the day's time is up the page is sent to print and the night screen follows.
// GameStatus::instance->dayNumber is the day played. A fresh PlayState is made for every day.
class PlayState : public kit::FlxState {
public:
    static constexpr double kSpeedFirstDay = 0.5;
    static constexpr double kSpeedNormal = 1;
    static constexpr double kSpeedHurried = 10;
    // Share of the day after which the alarm sounds.
    static constexpr double kAlarmFraction = 0.75;

    static constexpr const char* kDayOverMessage =
        "The day is over. There is no more time. We must send to print immediately.";
    static constexpr const char* kSendToPrint = "Send to Print";

    void create() override;
    // Advances the day's time by the step time x speed, sounds the alarm, ends the day, lets
    // the stories whose time has passed into the feed and moves the clock; then updates members.
    void update() override;

    // End Day: the rest of the day runs ten times as fast.
    void onClickEndDay();
    // Send to Print: applies the page's tally to the readership, marks the printed stories used
    // and switches to the night screen. Only the first call counts.
    void onClickDayOver();

    std::shared_ptr<Paper> paper;
    std::shared_ptr<Feed> feed;
    std::shared_ptr<kit::FlxSprite> background;
    // Game seconds elapsed in this day, 0 to Const::dayDuration.
    double time = 0;
    std::unique_ptr<Day> day;
    std::shared_ptr<Clock> clock;
    std::shared_ptr<CenterPopup> centerPopup;
    std::shared_ptr<kit::FlxButton> endDayButton;
    double speed = kSpeedNormal;
    std::shared_ptr<StatMeters> statMeters;

private:
    void endDay();
    bool printed_ = false;
};

}  // namespace times
