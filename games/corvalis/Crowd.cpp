/*
 * Builds and runs one day's crowd scene. The constructor picks a scene row, sizes a grid to the
 * window, fills it with people and then gives some of them the letters of the day's groups. After
 * that, each update moves the effects and people on and re-sorts them, while mouse presses arrive
 * separately through the stage listener. Both sides share the scene clock, the bullet count and
 * the splatter sprite.
 */
#include "corvalis/Crowd.h"

#include <algorithm>
#include <cmath>

#include "corvalis/Assets.h"
#include "corvalis/Network.h"
#include "kit/FlxG.h"
#include "kit/Util.h"
#include "runtime/Random.h"

namespace corvalis {
namespace {

// Cell sizes are given before scaling by Person::kDefaultScale. From the first update on,
// overlayBlend lasts only in the running scene, as updateOverlay sets "multiply" in the others.
struct SceneConfig {
    double randomPlacement;
    double walkSpeed;
    int cellWidth;
    int cellHeight;
    const char* overlayBlend;
};

// Indexed by the kConfig constants, so the rows must keep their order.
constexpr SceneConfig kScenes[] = {
    {1, 1, 10, 20, "screen"},       // walking
    {0.25, 0, 17, 12, "multiply"},  // movie
    {0, 0, 15, 20, "overlay"},      // bus
    {1, 0, 12, 20, "overlay"},      // speech
    {1, 5, 10, 20, "screen"},       // running
};

constexpr double kWindowWidth = 250;
constexpr double kWindowHeight = 340;

// Cells needed to cover `window` with cells of at least `cell`, and the smallest whole cell size
// with which that many cover it.
std::pair<int, int> coverWindow(int window, int cell) {
    // Both divisions round up. A window of 340 with cells of 40 gives 379 / 40 = 9 cells, then 348
    // / 9 = 38, and 9 x 38 = 342 covers it. The size returned can thus be smaller than the one
    // asked for, but not larger.
    const int count = (window + cell - 1) / cell;
    return {count, (window + count - 1) / count};
}

}  // namespace

Crowd::Crowd(int day, int config, const Network& network) {
    kit::FlxG::log("--------------");
    // Clamping keeps the index into kScenes in range.
    peopleConfig = std::clamp(config, kConfigWalking, kConfigRunning);
    numBulletsAtStart = network.getNumSaboteurs();
    window = {kit::FlxG::width / 2.0 - kWindowWidth / 2, 10, kWindowWidth, kWindowHeight};
    overlaySprite = std::make_shared<kit::FlxSprite>(window.x, window.y);
    // A white graphic lets the overlay take on whatever colour it is tinted with later.
    overlaySprite->makeGraphic(int(kWindowWidth), int(kWindowHeight), 0xFFFFFFFF);

    const SceneConfig& scene = kScenes[peopleConfig];
    peopleRandomPlacement = scene.randomPlacement;
    peopleWalkSpeed = scene.walkSpeed;
    overlaySprite->blend = scene.overlayBlend;

    // The order matters: the grid needs the window, the people need the grid, and the groups need
    // both the people and the visible rows.
    makeGrid(scene.cellWidth, scene.cellHeight);
    makePeople();
    placeGroups(day, network);

    gunsiteSprite = add(std::make_shared<kit::FlxSprite>(0, 0, Assets::siteImage));
    // Waits off screen at x = -1000 until a shot is fired.
    bloodSplatterSprite = std::make_shared<kit::FlxSprite>(-1000, 0);
    bloodSplatterSprite->loadGraphic(Assets::bloodSplatterImage, true, false, 50, 50);
    bloodSplatterSprite->addAnimation("splatter", {0, 1, 2, 3}, 15, false);
    add(bloodSplatterSprite);
    lightsSprite = std::make_shared<kit::FlxSprite>(0, 0, Assets::lightsImage);
    add(overlaySprite);

    mouseDownListener_ = kit::StageListener(rt::Stage::EventType::MouseDown,
                                            [this](const rt::StageEvent& e) { onMouseDown(e); });
    // Day 0 starts with the first saboteur already picked; an empty id list leaves the pick empty.
    if (day == 0) clickedPersonId = network.getSaboteurIds(false).substr(0, 1);
}

Crowd::~Crowd() = default;

void Crowd::destroy() {
    // Detached first, because the listener holds a bare this and must not fire into a crowd being
    // torn down.
    mouseDownListener_.detach();
    people.clear();
    kit::FlxGroup::destroy();
}

void Crowd::makeGrid(int baseCellWidth, int baseCellHeight) {
    const auto [columns, width] = coverWindow(int(window.width), baseCellWidth * Person::kDefaultScale);
    const auto [rows, height] = coverWindow(int(window.height), baseCellHeight * Person::kDefaultScale);
    cellCountX = columns;
    // Two rows more than the window needs; makePeople finds out which rows really show.
    cellCountY = rows + 2;
    cellSize.make(width, height);
    kit::FlxG::log("cellCount = " + std::to_string(cellCountX) + "," + std::to_string(cellCountY) + "(" +
                   std::to_string(cellCountX * cellCountY) + ") cellSize = " + std::to_string(width) + "," +
                   std::to_string(height));
}

void Crowd::makePeople() {
    for (int row = 0; row < cellCountY; ++row) {
        for (int column = 0; column < cellCountX; ++column) {
            auto person = std::make_shared<Person>(*this, column, row);
            // People are stored row by row, so a cell's index is row * cellCountX + column.
            // placeGroups relies on this, and personAt later breaks the order by sorting.
            people.push_back(person);
            add(person);
            if (person->y - Person::kDefaultHeight > window.y - 3) visibleRowMin = std::min(visibleRowMin, row);
            if (person->y < window.bottom() + Person::kDefaultHeight / 2)
                visibleRowMax = std::max(visibleRowMax, row);
        }
    }
    kit::FlxG::log("visibleRowMin = " + std::to_string(visibleRowMin) +
                   " visibleRowMax = " + std::to_string(visibleRowMax));
}

void Crowd::placeGroups(int day, const Network& network) {
    const int visibleRows = visibleRowMax - visibleRowMin + 1;
    const bool isStatic = peopleWalkSpeed == 0;
    kit::FlxG::log(std::string("avoidTopAndBottomRows = ") + (isStatic ? "true" : "false"));
    // Static scenes keep the groups in the rows the window shows; moving ones walk them through.
    const int baseCell = isStatic ? visibleRowMin * cellCountX : 0;
    const int rangeSize = isStatic ? visibleRows * cellCountX : int(people.size());
    // With no visible row the limits keep their starting values, giving -1000 - 1000 + 1 = -1999
    // rows, and nobody is placed.
    if (visibleRows <= 0 || rangeSize <= 0) return;

    const double rowStart = std::floor(rt::Random::next() * visibleRows);
    const std::vector<std::string> groups = network.getGroupsForDay(day);
    const int numGroups = int(groups.size());
    for (int k = 0; k < numGroups; ++k) {
        const std::string letters = kit::Util::shuffleString(groups[k]);
        // Spreads the groups evenly from one shared random row. With 10 visible rows, 3 groups and
        // a start of 4, they get rows 4, 7 and 10; in a static scene row 10 wraps to the first
        // visible one.
        const int row = int(std::floor(double(visibleRows) * k / numGroups + rowStart));
        // Starting within the spare columns keeps a group on one row; a group longer than the row
        // spills into the next.
        const int spare = std::max(0, cellCountX - int(letters.size()));
        const int startCell = row * cellCountX + int(std::floor(rt::Random::next() * spare));
        kit::FlxG::log("Filling crowd with group: " + letters + " starting at " + std::to_string(startCell));
        for (int i = 0; i < int(letters.size()); ++i) {
            Person& person = *people[baseCell + (startCell + i) % rangeSize];
            person.id = std::string(1, letters[i]);
            person.frame = network.getPersonSpriteFrame(person.id);
        }
    }
}

// The left and top edges count as inside, the right and bottom edges as outside.
bool Crowd::pointerInWindow() const {
    const double px = kit::FlxG::mouse.x, py = kit::FlxG::mouse.y;
    return px >= window.left() && px < window.right() && py >= window.top() && py < window.bottom();
}

int Crowd::sortHandler(const kit::FlxBasic& a, const kit::FlxBasic& b) const {
    // The overlay and its effects always lie on top of the people, in a fixed order.
    for (const kit::FlxSprite* top : {bloodSplatterSprite.get(), overlaySprite.get(), gunsiteSprite.get()}) {
        if (&a == top) return 1;
        if (&b == top) return -1;
    }
    const auto& oa = static_cast<const kit::FlxObject&>(a);
    const auto& ob = static_cast<const kit::FlxObject&>(b);
    // A whole unit of y outweighs any x difference below 1000: (200, 50) gives 50200 and (10, 51)
    // gives 51010, so the second lies in front.
    const double d = (oa.y * 1000 + oa.x) - (ob.y * 1000 + ob.x);
    return d < 0 ? -1 : (d > 0 ? 1 : 0);
}

Person* Crowd::personAt(double pointerX, double pointerY) {
    // Sorted back to front so that the reverse walk below meets the front-most person first.
    std::stable_sort(people.begin(), people.end(),
                     [this](const auto& a, const auto& b) { return sortHandler(*a, *b) < 0; });
    for (auto it = people.rbegin(); it != people.rend(); ++it) {
        Person& person = **it;
        // Skipping the shot lets a press reach whoever stands behind them.
        if (person.getShot()) continue;
        // Takes the pointer back into the picture's own pixels; a person whose matrix has no
        // inverse cannot be hit.
        const auto inverse = person.getMatrix().inverted();
        if (!inverse) continue;
        const rt::Point p = inverse->transformPoint({pointerX, pointerY});
        const int px = int(std::floor(p.x + 0.5)), py = int(std::floor(p.y + 0.5));
        const rt::BitmapData& picture = person.framePixels();
        if (px < 0 || py < 0 || px >= picture.width() || py >= picture.height()) continue;
        // The top byte is alpha, so 0x80 and above counts as a hit and see-through parts of the
        // picture do not.
        if ((picture.getPixel32(px, py) >> 24) >= 128) return &person;
    }
    return nullptr;
}

void Crowd::onMouseDown(const rt::StageEvent&) {
    if (!exists || !pointerInWindow()) return;
    const double px = kit::FlxG::mouse.x, py = kit::FlxG::mouse.y;
    Person* person = personAt(px, py);
    if (!person) return;
    if (peopleConfig != kConfigRunning) {
        clickedPersonId = person->id;
        return;
    }
    // Presses that hit nobody have already returned, so a miss costs no bullet.
    if (numBulletsFired >= numBulletsAtStart) return;
    kit::FlxG::play(Assets::gunshotSound);
    person->setShot(true);
    // Centres the 50 x 50 splatter frame on the pointer.
    bloodSplatterSprite->x = px - 25;
    bloodSplatterSprite->y = py - 25;
    bloodSplatterSprite->play("splatter", true);
    killedPeopleIds.push_back(person->id);
    shotTime = time;
    ++numBulletsFired;
}

void Crowd::updateOverlay() {
    overlaySprite->visible = false;
    if (peopleConfig == kConfigRunning) {
        // shotTime starts as NaN, which fails this comparison, so there is no flash before the
        // first shot.
        if (shotTime > 0.001) {
            // The white flash fades over one second, and squaring makes it drop faster at first:
            // after half a second fade is 0.5 and alpha 0.25.
            const double fade = kit::Util::lerpScale(time - shotTime, 0, 1, 1, 0);
            overlaySprite->color = 0xFFFFFFFF;
            overlaySprite->alpha = fade * fade;
            overlaySprite->visible = overlaySprite->alpha >= 0.001;
        }
        return;
    }
    // Band `config` of the lights image, walked at 4 columns per second.
    const int column = int(std::fmod(time * 4, 100));
    // Reads the second row of the scene's four-row band, row 9 for scene 2, and forces the colour
    // opaque.
    overlaySprite->color = lightsSprite->pixels().getPixel32(column, peopleConfig * 4 + 1) | 0xFF000000;
    overlaySprite->alpha = 0.5;
    overlaySprite->blend = "multiply";
    overlaySprite->visible = true;
}

void Crowd::update() {
    const bool armed = peopleConfig == kConfigRunning && numBulletsFired < numBulletsAtStart;
    if (armed && pointerInWindow()) {
        gunsiteSprite->x = kit::FlxG::mouse.x - 25;
        gunsiteSprite->y = kit::FlxG::mouse.y - 25;
    } else {
        // Moves the sight far off screen when there is nothing to aim at or no bullet left.
        gunsiteSprite->x = -10000;
    }
    updateOverlay();
    // The bus sways up to 10 to either side about every 6.3 seconds; the absolute sine makes it
    // jolt between 0 and 3 without changing sign. This is set before the group's update, so
    // members see this step's offset.
    if (peopleConfig == kConfigRidingBus)
        peopleOffset.make(10 * std::cos(time), 3 * std::abs(std::sin(10 * time)));
    time += kit::FlxG::elapsed;
    kit::FlxGroup::update();
    // Sorting follows the update because walking changes the y values that decide who is in front.
    sort();
    if (bloodSplatterSprite->finished) bloodSplatterSprite->x = -1000;
}

}  // namespace corvalis
