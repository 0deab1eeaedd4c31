/*
 * Plays one game across its days, from the first scene to the fade into the result. create builds
 * a crowd for each day, and both buttons change curDay and then call showCrowdForCurDay, which
 * makes that crowd the only existing one. Each update runs the members, then checks whether the
 * last crowd's bullets are spent, then refreshes the card of the clicked person. At the end the
 * victims' ids are left in Game, where the menu picks them up.
 */
#include "corvalis/PlayState.h"

#include "corvalis/Assets.h"
#include "corvalis/Game.h"
#include "corvalis/MenuState.h"
#include "kit/FlxG.h"
#include "kit/Util.h"

namespace corvalis {

using kit::FlxG;

namespace {

constexpr int kScreenWidth = 450;
constexpr int kCaptionWidth = 200;
constexpr double kHiddenY = -1000;
constexpr double kEndDelay = 2;

// The scene of each day, in day order.
constexpr int kDayConfigs[] = {Crowd::kConfigWalking, Crowd::kConfigWatchingMovie, Crowd::kConfigRidingBus,
                               Crowd::kConfigWatchingSpeech, Crowd::kConfigRunning};

rt::AssetClass musicFor(int config) {
    switch (config) {
        case Crowd::kConfigWatchingMovie: return Assets::movieMusic;
        case Crowd::kConfigRidingBus: return Assets::busMusic;
        case Crowd::kConfigWatchingSpeech: return Assets::speechMusic;
        case Crowd::kConfigRunning: return Assets::runningMusic;
        default: return Assets::walkingMusic;
    }
}

}  // namespace

void PlayState::create() {
    const Network& network = *Game::network;
    FlxG::bgColor = 0xFF202020;

    // Four groups make days 0 to 4, one more day than groups. The second bound keeps the index
    // inside kDayConfigs.
    for (int day = 0; day <= network.getNumGroups() && day < int(std::size(kDayConfigs)); ++day)
        crowds.push_back(add(std::make_shared<Crowd>(day, kDayConfigs[day], network)));

    backdropSprite = add(std::make_shared<kit::FlxSprite>(0, 0, Assets::backdropImage));
    activityText = add(std::make_shared<kit::FlxText>(0, 360, kCaptionWidth));
    activityText->setFormat("HEAD", 8, 0xFF000000, "center");
    activityText->x = kScreenWidth / 2 - kCaptionWidth / 2;
    hintText = add(std::make_shared<kit::FlxText>(370, 70, 80));
    hintText->setFont("MAIN");

    prevButton = add(kit::Util::makePrevButton("EARLIER", [this] { onClickPrevButton(); }));
    nextButton = add(kit::Util::makeNextButton("LATER", [this] { onClickNextButton(); }));

    // Bound to the last crowd, the same one updateEnd watches, so the panel and the end of the
    // game count the same bullets.
    gunHud = add(std::make_shared<GunHud>(crowds.back(), network));

    clickedPersonSprite = add(std::make_shared<NamedSprite>());
    clickedPersonSprite->setPos(400, 240).setScale(2);
    clickedPersonSprite->exists = false;

    add(kit::Util::createMuteButton(kit::Util::kCornerTR));
    kit::Util::attachButtonSounds();

    // Must be read before showCrowdForCurDay, which moves the button off the screen on day 0;
    // otherwise the hidden position would be saved as the normal one. Both buttons are put back to
    // this height.
    prevNextButtonY = prevButton->y;
    curDay = 0;
    showCrowdForCurDay();
}

void PlayState::onClickPrevButton() {
    // With the matching check in onClickNextButton this keeps curDay a valid index into crowds.
    if (curDay == 0) return;
    --curDay;
    showCrowdForCurDay();
}

void PlayState::onClickNextButton() {
    if (curDay == Game::network->getNumGroups()) return;
    ++curDay;
    showCrowdForCurDay();
}

// Brings everything that depends on the day in line with curDay. Call it after each change of
// curDay, and only once create has made all the members it touches.
void PlayState::showCrowdForCurDay() {
    const Network& network = *Game::network;
    for (int day = 0; day <= lastDay(); ++day) {
        crowds[day]->exists = day == curDay;
        // A hidden crowd's lit overlay is a tinted copy the size of its window; it is made again
        // when the crowd shows.
        if (day != curDay) crowds[day]->overlaySprite->releaseFrame();
    }

    prevButton->y = curDay == 0 ? kHiddenY : prevNextButtonY;
    nextButton->y = curDay == network.getNumGroups() ? kHiddenY : prevNextButtonY;

    activityText->setText(network.getDayActivity(curDay));
    hintText->setText(network.getDayHint(curDay));
    gunHud->exists = curDay == lastDay();
    FlxG::log("Cur day = " + std::to_string(curDay));

    if (crowdMusic) {
        // The old track is stopped while its handle is still held; once replaced, it could no
        // longer be stopped from here and would sound together with the new one.
        crowdMusic->stop();
        crowdMusic.reset();
    }
    crowdMusic = FlxG::play(musicFor(crowds[curDay]->peopleConfig), 1);
}

void PlayState::update() {
    // The members go first, so the two checks after it see what they changed in this same step.
    kit::FlxState::update();
    updateEnd();
    updatePersonCard();
}

void PlayState::updateEnd() {
    const Crowd& last = *crowds.back();
    // 0 means that no countdown is running. It starts at 2, loses the elapsed time on each step
    // and is set back to 0 when it expires, so the block below runs once.
    if (endCountdown != 0) {
        endCountdown -= FlxG::elapsed;
        if (endCountdown <= 0) {
            std::string ids;
            // Joining is unambiguous because each id is one character. A bystander adds "?", which
            // keeps the string from being empty, and so from looking like a new game to the menu,
            // when no network member was hit.
            for (const std::string& id : last.killedPeopleIds) ids += id;
            Game::recentKilledPeopleIds = ids;
            // The ids are stored before the fade starts, since the menu that endGame opens reads
            // them to choose its mode.
            FlxG::fade(0xFF000000, 1, [this] { endGame(); });
            endCountdown = 0;
        }
    } else if (!ending_ && last.numBulletsFired == last.numBulletsAtStart) {
        // Once per game: the countdown does not start again while the fade runs.
        ending_ = true;
        endCountdown = kEndDelay;
    }
}

void PlayState::updatePersonCard() {
    const std::string& id = crowds[curDay]->clickedPersonId;
    // On the last day this card stays hidden, as the gun panel shows its own cards then.
    if (curDay >= lastDay() || id.empty()) {
        clickedPersonSprite->exists = false;
        return;
    }
    const Network& network = *Game::network;
    const std::string name = network.getPersonName(id);
    // Compares names, so the sound plays once per change and not on every step. Two bystanders in
    // a row count as the same person, which is harmless because they share the silhouette too. A
    // hidden card keeps its name, so showing the same person again is silent.
    if (clickedPersonSprite->getName() != name) {
        clickedPersonSprite->setName(name).setFrame(network.getPersonSpriteFrame(id));
        FlxG::play(Assets::clickSound);
    }
    clickedPersonSprite->exists = true;
}

void PlayState::endGame() { FlxG::switchState(std::make_unique<MenuState>()); }

}  // namespace corvalis
