#pragma once
#include <memory>
#include <string>

#include "kit/FlxButton.h"
#include "kit/FlxSprite.h"
#include "kit/FlxState.h"
#include "kit/FlxText.h"
#include "times/StatMeters.h"

namespace times {

class Readership;

// The night after a work day: the printing press, the day's loyalty and reader results with their
// changes and the comment lines that explain them, and "Go to Sleep", which advances the day and
// opens the next morning.
class NightState : public kit::FlxState {
public:
    // "name: value" and three spaces, then "(+change)", "(change)" or "(no change)".
    static std::string formatResult(const std::string& name, int value, int change);
    // The screen's text for the readership after the day's paper.
    static std::string composeMessage(const Readership& readership);

    // Raises the day number by one and opens the next morning. Only the first call counts: a
    // second click that arrives before the switch must not skip a morning and its goal check.
    void onClickNext();

    void create() override;

    std::shared_ptr<kit::FlxSprite> printedPaper;
    std::shared_ptr<kit::FlxText> messageText;
    std::shared_ptr<kit::FlxButton> nextButton;
    std::shared_ptr<StatMeters> statMeters;

private:
    bool leaving_ = false;
};

}  // namespace times
