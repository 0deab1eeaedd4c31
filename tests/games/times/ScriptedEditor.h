#pragma once
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "kit/FlxG.h"
#include "player/HeadlessRunner.h"
#include "times/Blurb.h"
#include "times/CenterPopup.h"
#include "times/Const.h"
#include "times/Feed.h"
#include "times/MorningState.h"
#include "times/NewsItem.h"
#include "times/NightState.h"
#include "times/Paper.h"
#include "times/GameStatus.h"
#include "times/PaperSummary.h"
#include "times/PlayState.h"
#include "times/Readership.h"

namespace timestest {

// How the editor lays out a day's page.
enum class Editorial {
    Loyal,  // for the government: loyalty of 20 first, then readers
    Rebel,  // for the rebels: loyalty down to -30 and readers up
    Dull,   // a single big article of the best loyal story: a page too empty to keep readers
};

// A player of The Varkovia Times who uses the mouse alone: presses the screens' buttons, pulls
// stories out of the feed by their size icons and drags them onto free cells of the page. The
// stories are chosen by the loyalty effect and the interest of the story behind each blurb.
// Anything that does not go as a player expects (a missing screen, an article that does not stay
// where it was dropped, a day that never ends) throws, which ends the test with the reason.
class ScriptedEditor {
public:
    explicit ScriptedEditor(rt::HeadlessRunner& runner) : runner_(runner) {}

    template <typename State>
    State& screen() const {
        auto* state = dynamic_cast<State*>(kit::FlxG::state);
        if (!state) throw std::runtime_error(std::string("the screen is not the expected one: ") + typeid(State).name());
        return *state;
    }

    // The morning's button ("Start Work", "Accept Fate" or "Let's Go!"), then the next screen.
    void pressMorningButton() {
        clickOn(*screen<times::MorningState>().nextButton);
        runner_.step();
    }

    // One work day from its first step to the night.
    void workDay(Editorial editorial) {
        layOutPage(editorial);
        sendToPrint();
    }

    // Waits until the day's stories have arrived (the alarm at three quarters of the day) and the
    // feed has come to rest, then lays out the page.
    void layOutPage(Editorial editorial) {
        times::PlayState& day = screen<times::PlayState>();
        stepsWaited_ = 0;
        const double allArrived = times::PlayState::kAlarmFraction * times::Const::dayDuration;
        while (day.time < allArrived || day.feed->blurbsTop != day.feed->blurbsTopTarget) step(day);
        layOut(day, editorial);
    }

    // End Day, and when the popup comes, "Send to Print".
    void sendToPrint() {
        times::PlayState& day = screen<times::PlayState>();
        clickOn(*day.endDayButton);
        for (int i = 0; i < kStepsOfADay && !day.centerPopup->visible; ++i) runner_.step();
        if (!day.centerPopup->visible) throw std::runtime_error("the day does not end after End Day");
        clickOn(*day.centerPopup->nextButton);
        runner_.step();
    }

    // "Go to Sleep" on the night screen, then the next morning.
    void goToSleep() {
        clickOn(*screen<times::NightState>().nextButton);
        runner_.step();
    }

    // Morning, work day and night of one day.
    void playDay(Editorial editorial) {
        pressMorningButton();
        workDay(editorial);
        goToSleep();
    }

private:
    struct Slot {
        int size;
        double x, y;  // where the pointer lets the article go: the centre of its cells
    };
    // One big, one medium and three small articles fill 19 of the page's 20 cells.
    static std::vector<Slot> pageSlots() {
        const double px = times::Const::paperX, py = times::Const::paperY, p = times::Const::p;
        return {{times::Paper::kArticleSizeB, px + 1.5 * p, py + 1.5 * p},
                {times::Paper::kArticleSizeM, px + 1 * p, py + 4 * p},
                {times::Paper::kArticleSizeS, px + 3.5 * p, py + 1 * p},
                {times::Paper::kArticleSizeS, px + 3.5 * p, py + 3 * p},
                {times::Paper::kArticleSizeS, px + 2.5 * p, py + 4 * p}};
    }

    // What the editor makes of a page: how close the readership after printing it comes to the
    // editorial line's aim. Loyal: loyalty up to the ministry's 20, a point of it weighing twenty
    // readers; beyond 20 loyalty only breaks ties. Rebel: loyalty down to -30 and readers up to
    // 1200, a point of loyalty weighing ten readers.
    static double worth(const times::Readership& after, Editorial editorial) {
        const double loyalty = after.curLoyalty, readers = after.curReaderCount;
        if (editorial == Editorial::Rebel) return -10 * loyalty + std::min(readers, 1200.0);
        return 20 * std::min(loyalty, 20.0) + readers + 0.01 * loyalty;
    }

    // The printable stories of the feed for the page's slots (nullptr: the slot stays empty),
    // chosen by trying every way of filling the big, the medium and the three small slots and
    // judging the readership that each page would leave. A dull editor prints the big slot only.
    static std::vector<times::Blurb*> choose(times::Feed& feed, Editorial editorial) {
        std::vector<times::Blurb*> pool;
        for (int i = 0; i < times::Feed::kPoolSize; ++i) {
            times::Blurb& blurb = feed.blurbAt(i);
            if (blurb.visible && blurb.newsItem && blurb.newsItem->hasArticleText()) pool.push_back(&blurb);
        }
        const std::vector<Slot> page = pageSlots();
        const times::Readership now = times::GameStatus::instance->readership;
        const Editorial aim = editorial == Editorial::Dull ? Editorial::Loyal : editorial;
        std::vector<times::Blurb*> best(page.size(), nullptr), trial(page.size(), nullptr);
        double bestWorth = -1e18;
        // Fills slot `index` and the ones after it with stories not yet on the trial page; the
        // small slots take stories in pool order so that each set of small stories is tried once.
        std::function<void(std::size_t, std::size_t)> fill = [&](std::size_t index, std::size_t firstSmall) {
            if (index == page.size()) {
                times::PaperSummary summary;
                for (std::size_t i = 0; i < page.size(); ++i)
                    if (trial[i]) summary.applyNewsItem(*trial[i]->newsItem, page[i].size);
                times::Readership after = now;
                after.applyPaperSummary(summary);
                const double w = worth(after, aim);
                if (w > bestWorth) bestWorth = w, best = trial;
                return;
            }
            const bool small = page[index].size == times::Paper::kArticleSizeS;
            trial[index] = nullptr;
            fill(index + 1, firstSmall);
            if (editorial == Editorial::Dull && index > 0) return;
            for (std::size_t k = small ? firstSmall : 0; k < pool.size(); ++k) {
                if (std::find(trial.begin(), trial.end(), pool[k]) != trial.end()) continue;
                trial[index] = pool[k];
                fill(index + 1, small ? k + 1 : firstSmall);
                trial[index] = nullptr;
            }
        };
        fill(0, 0);
        return best;
    }

    void layOut(times::PlayState& day, Editorial editorial) {
        const std::vector<Slot> page = pageSlots();
        const std::vector<times::Blurb*> chosen = choose(*day.feed, editorial);
        for (std::size_t i = 0; i < chosen.size(); ++i)
            if (chosen[i]) drag(day, *chosen[i], page[i]);
    }

    // Presses the blurb's icon of the slot's size and lets the article go over the slot.
    void drag(times::PlayState& day, times::Blurb& blurb, const Slot& slot) {
        const kit::FlxSprite& icon = *blurb.iconForSize(slot.size);
        runner_.mouseMove(2 * (icon.x + icon.width / 2), 2 * (icon.y + icon.height / 2));
        runner_.step();
        runner_.mouseDown(2 * (icon.x + icon.width / 2), 2 * (icon.y + icon.height / 2));
        runner_.step();
        runner_.mouseMove(2 * slot.x, 2 * slot.y);
        runner_.step();
        runner_.mouseUp(2 * slot.x, 2 * slot.y);
        runner_.step();
        if (day.paper->getArticleSizeWithNewsItem(blurb.newsItem) != slot.size)
            throw std::runtime_error("the article of \"" + blurb.text->getText() + "\" did not stay on the page");
    }

    // One step of the work day before the page is laid out; a day whose time runs out first is a
    // failure of the script.
    void step(times::PlayState& day) {
        if (day.centerPopup->visible || ++stepsWaited_ > kStepsOfADay)
            throw std::runtime_error("the day ended before the page was laid out");
        runner_.step();
    }

    template <typename Object>
    void clickOn(const Object& object) {
        runner_.click(2 * (object.x + object.width / 2), 2 * (object.y + object.height / 2));
    }

    // More steps than the slowest day takes (day 1, at half speed: 120 s of 16 ms steps).
    static constexpr int kStepsOfADay = 8000;

    rt::HeadlessRunner& runner_;
    int stepsWaited_ = 0;
};

}  // namespace timestest
