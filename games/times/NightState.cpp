/*
 * Shows the outcome of the paper just printed and leads on to the next day. The figures come from
 * the shared readership, which must already have the day's paper applied, because the changes
 * shown are differences from the values saved at that moment. Leaving the screen is what moves the
 * game's day number forward.
 */
#include "times/NightState.h"

#include "kit/FlxG.h"
#include "kit/Util.h"
#include "times/Assets.h"
#include "times/GameStatus.h"
#include "times/MorningState.h"
#include "times/ScreenParts.h"

namespace times {

using kit::FlxG;

std::string NightState::formatResult(const std::string& name, int value, int change) {
    std::string line = name + ": " + std::to_string(value) + "   (";
    // Only a gain needs its sign added, as to_string writes the minus itself: 5 with change 2 ends
    // in "5   (+2)", with -2 in "5   (-2)".
    if (change > 0) return line + "+" + std::to_string(change) + ")";
    if (change < 0) return line + std::to_string(change) + ")";
    return line + "no change)";
}

std::string NightState::composeMessage(const Readership& readership) {
    const std::string indent(6, ' ');
    std::string text = "Today's issue has been printed and distributed.\n\nRESULTS\n\n";
    text += indent + formatResult("Loyalty", readership.curLoyalty, readership.getLoyaltyDelta()) + "\n";
    text += indent + formatResult("Readership", readership.curReaderCount, readership.getReaderCountDelta()) + "\n\n";
    return text + readership.comments;
}

void NightState::onClickNext() {
    if (leaving_) return;
    leaving_ = true;
    // The day goes up before the morning screen is made, so whatever that screen reads is already
    // the new day.
    ++GameStatus::instance->dayNumber;
    FlxG::switchState(std::make_unique<MorningState>());
}

void NightState::create() {
    const Readership& readership = GameStatus::instance->readership;

    FlxG::bgColor = 0xFF000000;
    FlxG::playMusic(Assets::nightMusic, 0.5);

    printedPaper = add(std::make_shared<kit::FlxSprite>(0, 30, Assets::printedPaperImage));
    // The width is known only once the picture is loaded, hence the centring afterwards.
    printedPaper->x = FlxG::width / 2.0 - printedPaper->width / 2;

    nextButton = add(ScreenParts::makeBottomButton("Go to Sleep", [this] { onClickNext(); }));
    messageText = add(ScreenParts::makeMessageText(composeMessage(readership), 0xFFFFFF));

    statMeters = add(std::make_shared<StatMeters>(450, 120, false));
    statMeters->setValues(readership, true);

    add(kit::Util::createMuteButton(kit::Util::kCornerBL));
    kit::Util::attachButtonSounds();
}

}  // namespace times
