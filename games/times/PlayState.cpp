/*
 * Drives a work day from its first story to the printed page. create builds the screen and the
 * day's stories; update advances a scaled clock that releases stories, sounds the alarm and
 * finally opens the popup. Its button applies the page to the shared readership before the night
 * screen takes over, which then shows the changes.
 */
#include "times/PlayState.h"

#include "kit/FlxG.h"
#include "kit/Util.h"
#include "times/Assets.h"
#include "times/Const.h"
#include "times/GameStatus.h"
#include "times/NewsItem.h"
#include "times/NightState.h"

namespace times {

namespace {

constexpr double kEffectVolume = 0.25;
constexpr int kEndDayWidth = 60;
constexpr int kEndDayHeight = 20;

}  // namespace

void PlayState::create() {
    const int dayNumber = GameStatus::instance->dayNumber;
    kit::FlxG::bgColor = 0xFFFFFFFF;
    kit::FlxG::playMusic(Assets::nullSound, 1);

    background = add(std::make_shared<kit::FlxSprite>(0, 0, Assets::backgroundImage));

    // The page listens to the stage before the feed, so a press is seen by the page first.
    paper = std::make_shared<Paper>();
    feed = std::make_shared<Feed>(paper);
    add(feed);
    add(feed->subObjects);
    add(paper);
    add(paper->subObjects);

    clock = add(std::make_shared<Clock>(dayNumber));
    add(clock->dayNumberText);

    centerPopup = add(std::make_shared<CenterPopup>());
    add(centerPopup->subObjects);

    // The button's frame is part of the background; only its label is drawn.
    endDayButton = std::make_shared<kit::FlxButton>(0, 94, "", [this] { onClickEndDay(); });
    endDayButton->makeGraphic(kEndDayWidth, kEndDayHeight, 0);
    endDayButton->label->setText("End Day");
    add(endDayButton);

    statMeters = add(std::make_shared<StatMeters>(3, 240));
    statMeters->setValues(GameStatus::instance->readership, false);

    time = 0;
    speed = dayNumber == 1 ? kSpeedFirstDay : kSpeedNormal;
    day = std::make_unique<Day>(dayNumber);

    add(kit::Util::createMuteButton(kit::Util::kCornerCustom, 265, 5));
    kit::Util::attachButtonSounds();
}

void PlayState::update() {
    const double oldTime = time;
    time += kit::FlxG::elapsed * speed;

    const double alarmTime = kAlarmFraction * Const::dayDuration;
    // Comparing the times before and after the step sounds the alarm once, in the step that
    // crosses the mark, even when a hurried step jumps well past it.
    if (oldTime < alarmTime && time >= alarmTime) kit::FlxG::play(Assets::alarmSound, kEffectVolume);

    if (time > Const::dayDuration) {
        // Time is held at the limit, so later steps exceed it again; the popup's visibility keeps
        // the day from being ended anew each time.
        if (!centerPopup->visible) endDay();
        time = Const::dayDuration;
    }

    // An appear time stays passed for the rest of the day, so hasBlurb is needed to keep a story
    // in the feed from being added again at each step.
    for (NewsItem* item : day->newsItems)
        if (item->appearTime < time && !feed->hasBlurb(item)) feed->addBlurb(item);

    clock->setTime(time / Const::dayDuration);
    kit::FlxState::update();
}

void PlayState::endDay() {
    // The page drops a held article in its next update, which runs in this same step, so an
    // unfinished drag is not counted in the printed tally.
    paper->enabled = false;
    feed->enabled = false;
    kit::FlxG::play(Assets::dayOverSound, kEffectVolume);
    centerPopup->show(kDayOverMessage, kSendToPrint, [this] { onClickDayOver(); });
}

// Only the clock speeds up: the remaining stories still arrive and the day ends by the usual path
// in update.
void PlayState::onClickEndDay() { speed = kSpeedHurried; }

void PlayState::onClickDayOver() {
    // A second release before the switch takes effect must not print the paper twice.
    if (printed_) return;
    printed_ = true;
    // The tally must reach the readership before the switch, because the night screen reads its
    // results from there.
    GameStatus::instance->readership.applyPaperSummary(paper->getSummary());
    paper->markNewsItemsUsed();
    kit::FlxG::switchState(std::make_unique<NightState>());
}

}  // namespace times
