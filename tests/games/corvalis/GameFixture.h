#pragma once
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "corvalis/Crowd.h"
#include "corvalis/Game.h"
#include "kit/FlxButton.h"
#include "kit/FlxG.h"
#include "kit/FlxState.h"
#include "PackedMovie.h"
#include "player/HeadlessRunner.h"
#include "runtime/Library.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Random.h"

namespace corvalis {

// Game B as the player starts it: the packed movie installed, the document class Game on a
// headless stage with a seeded random source, stepped once so the menu is up. Screens are saved
// as PNG into the folder named by CORVALIS_SCREENS when that variable is set.
class GameFixture : public ::testing::Test {
protected:
    rt::RuntimeContext context_;  // fresh per test; declared first, so it outlives every other member
    static constexpr std::uint64_t kSeed = 11;

    void SetUp() override {
        rt::Library::install(corvalistest::packedMovie());
        rt::Random::seed(kSeed);
        runner = std::make_unique<rt::HeadlessRunner>(std::make_unique<Game>());
        runner->step();
    }

    void TearDown() override {
        runner.reset();
    }

    template <typename State>
    State* current() {
        return dynamic_cast<State*>(kit::FlxG::state);
    }

    // A press and release in the middle of the button; ends with a step, so a switch that the
    // button asked for has happened.
    void click(const kit::FlxButton& button) {
        runner->click((button.x + button.width / 2) * 2, (button.y + button.height / 2) * 2);
    }

    // A new screen, entered the way a button enters it.
    void enter(std::unique_ptr<kit::FlxState> state) {
        kit::FlxG::switchState(std::move(state));
        runner->step();
    }

    std::vector<std::string> soundsSince(std::size_t first) const {
        std::vector<std::string> names;
        const auto started = runner->soundsStarted();
        for (std::size_t i = first; i < started.size(); ++i) names.push_back(started[i].name);
        return names;
    }
    std::size_t soundCount() const { return runner->soundsStarted().size(); }

    bool logHas(const std::string& line) const {
        const auto& lines = kit::FlxG::logLines;
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    void saveScreen(const std::string& name) {
        runner->render();
        const char* folder = std::getenv("CORVALIS_SCREENS");
        if (folder && *folder)
            EXPECT_TRUE(runner->savePresentation(QString::fromStdString(std::string(folder) + "/" + name + ".png")));
    }

    // True when the person covers the logical point with an opaque pixel, as the crowd's hit test
    // sees him (where he was last drawn).
    static bool covers(Person& person, double x, double y) {
        const auto inverse = person.getMatrix().inverted();
        if (!inverse) return false;
        const rt::Point p = inverse->transformPoint({x, y});
        const int px = int(std::floor(p.x + 0.5)), py = int(std::floor(p.y + 0.5));
        const rt::BitmapData& picture = person.framePixels();
        if (px < 0 || py < 0 || px >= picture.width() || py >= picture.height()) return false;
        return (picture.getPixel32(px, py) >> 24) >= 128;
    }

    // A point inside the crowd window where `target` is the front-most living person, with a
    // pixel to spare on every side (people move a little between aiming and pressing).
    static constexpr int kSpare = 1;
    static std::optional<rt::Point> aimAt(Crowd& crowd, Person& target) {
        std::vector<Person*> inFront;
        for (const auto& other : crowd.people)
            if (other.get() != &target && !other->getShot() && crowd.sortHandler(*other, target) > 0 &&
                std::abs(other->x - target.x) < 60 && std::abs(other->y - target.y) < 100)
                inFront.push_back(other.get());
        const auto clear = [&](double x, double y) {
            for (int dy = -kSpare; dy <= kSpare; ++dy)
                for (int dx = -kSpare; dx <= kSpare; ++dx) {
                    if (!covers(target, x + dx, y + dy)) return false;
                    for (Person* other : inFront)
                        if (covers(*other, x + dx, y + dy)) return false;
                }
            return true;
        };
        for (double y = std::floor(target.y) - 8; y > target.y - 80; y -= 2)
            for (double x = std::floor(target.x) - 20; x < target.x + 20; x += 2)
                if (x >= 104 && x < 346 && y >= 14 && y < 346 && clear(x, y)) return rt::Point{x, y};
        return std::nullopt;
    }

    // A step followed by a drawn frame: the crowd's hit test sees people where they were last
    // drawn, as in the player window.
    void stepAndDraw() {
        runner->step();
        runner->render();
    }

    // The front-most living person covering the point, or nullptr.
    static Person* frontMostAt(Crowd& crowd, double x, double y) {
        Person* front = nullptr;
        for (const auto& person : crowd.people)
            if (!person->getShot() && covers(*person, x, y) && (!front || crowd.sortHandler(*person, *front) > 0))
                front = person.get();
        return front;
    }

    // Steps the shown crowd until the first person matching `wanted` can be aimed at, then
    // presses there, once the pointer the framework sampled is still on him. Returns the person
    // pressed (nullptr when nobody could be pressed in 60 seconds of the scene).
    template <typename Wanted>
    Person* pressPerson(Crowd& crowd, Wanted wanted) {
        for (int attempt = 0; attempt < 60 * 60; ++attempt) {
            Person* aimed = nullptr;
            std::optional<rt::Point> point;
            for (const auto& person : crowd.people) {
                if (person->getShot() || !wanted(*person)) continue;
                point = aimAt(crowd, *person);
                if (point) {
                    aimed = person.get();
                    break;
                }
            }
            if (!aimed) {
                stepAndDraw();
                continue;
            }
            runner->mouseMove(point->x * 2, point->y * 2);
            stepAndDraw();
            if (frontMostAt(crowd, kit::FlxG::mouse.x, kit::FlxG::mouse.y) != aimed) continue;
            runner->mouseDown(point->x * 2, point->y * 2);
            runner->mouseUp(point->x * 2, point->y * 2);
            stepAndDraw();
            return aimed;
        }
        return nullptr;
    }

    std::unique_ptr<rt::HeadlessRunner> runner;
};

}  // namespace corvalis
