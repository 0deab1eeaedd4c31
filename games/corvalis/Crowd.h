#pragma once
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "corvalis/Person.h"
#include "kit/FlxGroup.h"
#include "kit/FlxPoint.h"
#include "kit/FlxRect.h"
#include "kit/FlxSprite.h"
#include "kit/StageListener.h"
#include "runtime/Stage.h"

namespace corvalis {

class Network;

// The moving picture of one day: a grid of people seen through the window in the middle of the
// day screen, the day's network members standing in their groups among faceless bystanders. On
// the first four days a press on a person records who he is; on the running day a press shoots
// him, one bullet per saboteur. Members: the people, the gun sight, the blood splatter and the
// light overlay, re-sorted back to front every step.
class Crowd : public kit::FlxGroup {
public:
    static constexpr int kConfigWalking = 0;
    static constexpr int kConfigWatchingMovie = 1;
    static constexpr int kConfigRidingBus = 2;
    static constexpr int kConfigWatchingSpeech = 3;
    static constexpr int kConfigRunning = 4;

    // Builds the scene of `day` (0 to 4) in `config` for the network's groups of that day, and
    // starts listening to mouse presses on the framework's stage. The network is read only here.
    Crowd(int day, int config, const Network& network);
    ~Crowd() override;

    void update() override;
    void destroy() override;
    // Handles a press at the pointer position the framework last sampled.
    void onMouseDown(const rt::StageEvent& event);
    // People by the y of their feet, then x; then the gun sight, the overlay, the blood splatter.
    int sortHandler(const kit::FlxBasic& a, const kit::FlxBasic& b) const override;

    int peopleConfig = kConfigWalking;
    kit::FlxRect window;
    kit::FlxPoint cellSize;
    int cellCountX = 0;
    int cellCountY = 0;
    double peopleRandomPlacement = 0;
    double peopleWalkSpeed = 0;
    kit::FlxPoint peopleOffset;
    std::vector<std::shared_ptr<Person>> people;
    double time = 0;
    int numBulletsAtStart = 0;
    int numBulletsFired = 0;
    std::vector<std::string> killedPeopleIds;
    // The person last pressed on days 0 to 3 ("?" for a bystander); empty for none.
    std::string clickedPersonId;
    double shotTime = std::numeric_limits<double>::quiet_NaN();

    std::shared_ptr<kit::FlxSprite> gunsiteSprite;
    std::shared_ptr<kit::FlxSprite> bloodSplatterSprite;
    std::shared_ptr<kit::FlxSprite> overlaySprite;
    // Read as a table of colours only; never added or drawn.
    std::shared_ptr<kit::FlxSprite> lightsSprite;

    // The rows in which a person's starting position shows in the window.
    int visibleRowMin = 1000;
    int visibleRowMax = -1000;

private:
    void makeGrid(int baseCellWidth, int baseCellHeight);
    void makePeople();
    void placeGroups(int day, const Network& network);
    bool pointerInWindow() const;
    // The front-most living person with an opaque pixel under the point, or nullptr.
    Person* personAt(double pointerX, double pointerY);
    void updateOverlay();

    kit::StageListener mouseDownListener_;
};

}  // namespace corvalis
