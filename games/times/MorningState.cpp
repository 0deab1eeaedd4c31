/*
 * Writes the letter that opens each day and builds the screen around it. The goal in force and the
 * goal of the day before decide which letter function runs; these read the readership and report a
 * lost or won game. The day's lesson and the government's name are added last. The screen composes
 * its letter first, because a win changes the government whose logo is shown, and the outcome then
 * picks the button's label and action: on to the work day, or a reset and a new first morning.
 */
#include "times/MorningState.h"

#include <cstdint>
#include <iterator>

#include "kit/FlxG.h"
#include "kit/Util.h"
#include "times/Assets.h"
#include "times/Const.h"
#include "times/GameStatus.h"
#include "times/Goal.h"
#include "times/PlayState.h"
#include "times/ScreenParts.h"

namespace times {

namespace {

using kit::FlxG;

constexpr const char* kLine = "\n";
constexpr const char* kParagraph = "\n\n";

// The ministry's verdict on every lost game.
constexpr const char* kFailureVerdict =
    "Your services are no longer required. Your family has been eliminated. You will be reassigned.";

constexpr const char* kCredits = "by\nThe Varkovia Times project\nvarkovia-times";

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kRed = 0xFF0000;

std::string number(int value) { return std::to_string(value); }

// Day 1: the assignment.
std::string assignmentLetter(const GameStatus& status, const Goal& goal) {
    std::string text = "Welcome to The [GOV] Times. You have been appointed its new editor-in-chief.";
    text += kParagraph;
    if (status.stateInControl) {
        text += "The war with Kordania is over. The rebellion has been crushed and order is returning to [GOV]. ";
        text += "The public is not loyal to the government.";
    } else {
        text += "Freedom has returned to [GOV], but the public is skeptical of its new government.";
    }
    text += kParagraph;
    text += "Your job is to raise the public's loyalty by editing The [GOV] Times carefully. Print only the "
            "stories that show [GOV] and its government in a good light.";
    text += kParagraph;
    // The 3 is fixed text matching the target day of first-state, while the loyalty comes from the
    // goal, so moving that day in Goal.cpp means editing this line too.
    text += "You have 3 days to raise the public's loyalty to " + number(goal.targetLoyalty) + ".";
    text += kParagraph;
    if (status.haveWonAtLeastOnce)
        text += "A new wife and child have been found for you. As a precaution against influence, they are "
                "kept in a safe location.";
    else
        text += "As a precaution against influence, your wife and child are kept in a safe location.";
    return text;
}

// Days 4 and 6: the judgement of the goal that has just ended. Sets gameOver when it was missed.
std::string goalChangeLetter(const Readership& readers, const Goal& goal, const Goal& previous, bool& gameOver) {
    std::string text;
    if (previous.id == "first-state") {
        // Comparing loyalty alone covers the whole goal, because first-state has a reader target
        // of 0. Exactly 20 passes.
        if (readers.curLoyalty >= previous.targetLoyalty) {
            text += "You have completed your first task. The Great and Honorable Leader is pleased. ";
            text += "Continue to print positive articles and maintain a loyalty of at least " +
                    number(goal.targetLoyalty) + ".";
            text += kParagraph;
            text += "The paper must now increase its readership. ";
            text += "Attain at least " + number(goal.targetReaderCount) + " readers by the end of day " +
                    number(goal.targetDayNumber) + ".";
            return text;
        }
        // The flag is set on failure but not cleared on success, so the caller must pass it in as
        // false, as a new Letter does.
        gameOver = true;
        return std::string("You have failed to inspire your readers. Their loyalty remains weak. ") + kFailureVerdict;
    }
    // Needs both conditions of second-state: loyalty 20 with 399 readers still fails. The failure
    // text names readers and loyalty together because it does not know which one was missed.
    if (previous.isMet(readers)) {
        text += "Congratulations on completing your second task.";
        text += kParagraph;
        text += "From now on you will no longer be under close oversight. ";
        text += "Keep increasing your readership and promoting positive news.";
        return text;
    }
    gameOver = true;
    text += "You have failed to acquire enough readers with loyalty " + number(previous.targetLoyalty) + ". ";
    text += "Without a loyal audience, The [GOV] Times has no influence.";
    text += kParagraph;
    return text + kFailureVerdict;
}

// Days 2, 3 and 5: progress towards the government's goal of the period.
std::string stateGoalLetter(const Readership& readers, const Goal& goal) {
    const int target = goal.targetLoyalty;
    const std::string byTheEnd = " by the end of day " + number(goal.targetDayNumber) + ".";
    const int change = readers.getLoyaltyDelta();
    std::string text;
    // Reaching the target outranks the trend: with a target of 20, a loyalty that has dropped to
    // 22 still earns praise.
    if (readers.curLoyalty >= target) {
        text += "Good work. The Great and Honorable Leader has been told of your diligent efforts.";
        text += kParagraph;
        text += "Keep your reader's loyalty at " + number(target) + " or higher.";
    } else if (change > 0) {
        text += "You are making good progress.";
        text += kParagraph;
        text += "Keep working towards a loyalty of " + number(target) + " or above" + byTheEnd;
    } else {
        text += change < 0 ? "This is not good. Loyalty is dropping." : "This is not good. Loyalty is not improving.";
        text += kLine;
        text += "Choose positive articles that cast [GOV] in a good light. Try harder.";
        text += kParagraph;
        text += "Bring your reader's loyalty to at least " + number(target) + byTheEnd;
    }
    // Skipped on days 2 and 3, whose goal has no reader target; on day 5 it speaks of 400 readers.
    // It is judged apart from loyalty, so praise for one can stand next to a demand for the other.
    if (goal.targetReaderCount != 0) {
        text += kLine;
        if (readers.curReaderCount >= goal.targetReaderCount)
            text += "Maintain at least " + number(goal.targetReaderCount) + " readers.";
        else
            text += "You must have " + number(goal.targetReaderCount) + " or more readers" + byTheEnd;
    }
    text += kParagraph;
    return text + MorningState::getFamilyMessage(readers.curLoyalty);
}

// Days 7 to 10: the ministry no longer watches closely and never mentions the rebels' goal.
std::string rebelDaysLetter(const Readership& readers) {
    std::string text = readers.getLoyaltyDelta() >= 0
                           ? "Good morning."
                           : "A drop in reader loyalty has been noted. Try harder.";
    text += kParagraph;
    text += MorningState::getPerformanceMessage(readers.curLoyalty);
    text += kLine;
    return text + MorningState::getFamilyMessage(readers.curLoyalty);
}

// The morning after the last day: the rebels' victory or the dismissal.
std::string finalLetter(GameStatus& status, const Goal& last, bool& victory) {
    const Readership& readers = status.readership;
    std::string text;
    if (last.isMet(readers)) {
        victory = true;
        // Lasts into the following games, since reset keeps the value: a first win ends the old
        // regime, a second one brings it back. Composing the letter twice on the same morning
        // would flip it twice, so call composeLetter once per ending.
        status.stateInControl = !status.stateInControl;
        text += "We have done it!";
        text += kParagraph;
        text += "Thank you, editor. Without you the rebellion would have failed again.";
        text += kParagraph;
        text += "A new era begins for our nation. We regret that we could not save your family.";
        text += kParagraph;
        text += "We offer you a new position: starting tomorrow, you will talk with the people.";
        text += kParagraph;
        return text + "Long Live [GOV]!";
    }
    text += "We have reviewed your file.";
    text += kParagraph;
    text += MorningState::getPerformanceMessage(readers.curLoyalty);
    text += kParagraph;
    text += "The Great and Honorable Leader has decided that printed paper is old technology. The Ministry of "
            "Media is moving to online communications. ";
    return text + kFailureVerdict;
}

// The seven loyalty bands of the performance and family lines, from the top.
int loyaltyBand(int loyalty) {
    // The order of the tests matters: the lowest band must be tested before the one above it,
    // whose condition it also fulfils. With a whole-number statMax of 100, for example, the
    // divisions round towards zero to 66 and 33, so 100 gives 0, 67 to 99 give 1, 34 to 66 give 2,
    // -33 to 33 give 3, -66 to -34 give 4, -99 to -67 give 5, and -100 gives 6.
    if (loyalty >= Const::statMax) return 0;
    if (loyalty > Const::statMax * 2 / 3) return 1;
    if (loyalty > Const::statMax / 3) return 2;
    if (loyalty >= -Const::statMax / 3) return 3;
    if (loyalty <= -Const::statMax) return 6;
    if (loyalty < -Const::statMax * 2 / 3) return 5;
    return 4;
}

// Indexed by loyaltyBand without a bounds check, so this table and the next need an entry for each
// of the seven bands. The two lowest bands share a label and differ only in the family line.
constexpr const char* kPerformanceLabels[] = {"APPRECIATED",   "ACCEPTABLE", "MARGINAL",  "UNSATISFACTORY",
                                              "DISAPPOINTING", "DISASTROUS", "DISASTROUS"};
constexpr const char* kFamilyFates[] = {"is receiving excellent treatment.",
                                        "is being well-cared for.",
                                        "lives normally under our care.",
                                        "has lost several privileges.",
                                        "is being punished for your poor performance.",
                                        "suffers due to your failures.",
                                        "endures daily beatings."};

struct Lesson {
    const char* heading;
    const char* body;
};
constexpr int kFirstLessonDay = 2;
// The position decides the day: entry 0 is shown on day 2 and entry 5 on day 7. Inserting a lesson
// moves the later ones back by a day.
constexpr Lesson kLessons[] = {
    {"Article Size",
     "Larger articles influence loyalty more. Use size to emphasise the stories you want read and to play "
     "down unflattering ones.\n"},
    {"Reader Interest",
     "The public is interested in sports, entertainment and military matters, and fascinated by the "
     "weather. Such stories raise readership.\n"},
    {"Article Positioning",
     "Placement has no effect on loyalty or interest: only size and content matter. Arrange the articles as "
     "it pleases you."},
    {"Weather", "The government cannot control the weather yet, so weather articles do not affect loyalty."},
    {"Politics", "Political stories are uninteresting, but positive ones can raise loyalty."},
    {"Article Size and Reader Interest",
     "Size does not affect interest: interesting stories of any size interest readers."},
};

}  // namespace

std::string MorningState::getPerformanceMessage(int loyalty) {
    return std::string("Your performance is: -") + kPerformanceLabels[loyaltyBand(loyalty)] + "-";
}

std::string MorningState::getFamilyMessage(int loyalty) {
    return std::string("Your family ") + kFamilyFates[loyaltyBand(loyalty)];
}

std::string MorningState::getTutorialMessage(int dayNumber) {
    const int index = dayNumber - kFirstLessonDay;
    if (index < 0 || index >= int(std::size(kLessons))) return "";
    return std::string(42, '_') + kLine + kLessons[index].heading + kParagraph + kLessons[index].body;
}

// Needs a GameStatus to exist; the instance is used without a check.
MorningState::Letter MorningState::composeLetter() {
    GameStatus& status = *GameStatus::instance;
    const Readership& readers = status.readership;
    const int day = status.dayNumber;
    const Goal* goal = Goal::getGoalForDay(day);
    // Both pointers point into allGoals, so comparing addresses tells whether the goal has
    // changed. On day 4 the day before gives first-state and today second-state, so the old goal
    // is judged; on day 5 both are second-state. Whenever today has a goal, the day before has one
    // too, so previous can be dereferenced.
    const Goal* previous = Goal::getGoalForDay(day - 1);

    Letter letter;
    if (day <= 1) {
        letter.text = assignmentLetter(status, *goal);
    } else if (!goal) {
        // Past the last target day every game ends, judged on the last goal.
        letter.gameOver = true;
        letter.text = finalLetter(status, Goal::allGoals.back(), letter.victory);
    } else if (goal != previous) {
        letter.text = goalChangeLetter(readers, *goal, *previous, letter.gameOver);
    } else if (goal->id.find("state") != std::string::npos) {
        // Matches the ids first-state and second-state but not last-rebel, so a renamed goal could
        // end up with the wrong letter.
        letter.text = stateGoalLetter(readers, *goal);
    } else {
        letter.text = rebelDaysLetter(readers);
    }
    letter.text += kParagraph;
    if (!letter.gameOver) letter.text += getTutorialMessage(day);
    // Must come after the letter is complete: the parts still hold [GOV], and a win has by now
    // changed the name that replaces it.
    letter.text = GameStatus::expandGovNames(letter.text);
    return letter;
}

void MorningState::onClickNext() { FlxG::switchState(std::make_unique<PlayState>()); }

// Serves lost games as well as won ones, so after either the next assignment letter speaks of a
// new wife and child.
void MorningState::onClickGameOver() {
    GameStatus::instance->haveWonAtLeastOnce = true;
    GameStatus::instance->reset();
    FlxG::switchState(std::make_unique<MorningState>());
}

void MorningState::create() {
    const Letter letter = composeLetter();
    gameOver = letter.gameOver;
    victory = letter.victory;
    const GameStatus& status = *GameStatus::instance;

    FlxG::bgColor = 0xFFFFFFFF;
    FlxG::playMusic(Assets::mainMusic, 0.5);

    backgroundSprite = add(std::make_shared<kit::FlxSprite>(0, 0, Assets::morningImage));

    logoSprite = add(std::make_shared<kit::FlxSprite>(0, 20, status.stateInControl ? Assets::logo : Assets::logo2));
    logoSprite->x = FlxG::width / 2 - logoSprite->width / 2;

    // Victory is tested first because a won game is also over; the other order would label it
    // "Accept Fate". The action depends on gameOver alone.
    const std::string label = victory ? "Let's Go!" : gameOver ? "Accept Fate" : "Start Work";
    nextButton = add(ScreenParts::makeBottomButton(label, gameOver ? &MorningState::onClickGameOver
                                                                   : &MorningState::onClickNext));

    messageText = add(ScreenParts::makeMessageText(letter.text, victory ? kRed : kBlack));

    dayText = add(std::make_shared<kit::FlxText>(245, 70, 50));
    dayText->setFormat("", 8, kBlack, "center");
    dayText->setText("Day " + number(status.dayNumber));

    creditsText = add(std::make_shared<kit::FlxText>(0, 285, FlxG::width));
    creditsText->setFormat("", 8, kBlack, "right");
    creditsText->setText(kCredits);

    // On day 1 statMeters stays null, so code that uses it must check.
    if (status.dayNumber > 1) {
        statMeters = add(std::make_shared<StatMeters>(450, 120, true));
        statMeters->setValues(status.readership, false);
    }

    add(kit::Util::createMuteButton(kit::Util::kCornerBL));
    kit::Util::attachButtonSounds();
}

}  // namespace times
