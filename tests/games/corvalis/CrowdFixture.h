#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "corvalis/Crowd.h"
#include "corvalis/Network.h"
#include "kit/FlxCamera.h"
#include "kit/FlxG.h"
#include "runtime/Movie.h"
#include "runtime/Library.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Random.h"
#include "runtime/Stage.h"

namespace corvalis {

// Pictures of our own for the crowd: every people-sheet frame 0 to 14 is the same two-legged
// figure (head, body, two legs with a gap of columns 11 to 13 between them), tinted by frame; the
// lights image holds, at column c of band k, the colour 0x0000kk00 + c so a test can tell which
// pixel the overlay took.
class CrowdFixture : public ::testing::Test {
protected:
    rt::RuntimeContext context_;  // fresh per test; declared first, so it outlives every other member
    static constexpr int kLegGapLeft = 11, kLegGapRight = 13, kLegTop = 28;

    static bool figureOpaque(int fx, int fy) {
        if (fy >= 2 && fy <= 9) return fx >= 9 && fx <= 15;                              // head
        if (fy >= 10 && fy < kLegTop) return fx >= 6 && fx <= 18;                         // body
        if (fy >= kLegTop && fy <= 39) return (fx >= 7 && fx <= 10) || (fx >= 14 && fx <= 17);  // legs
        return false;
    }

    void SetUp() override {
        kit::FlxG::resetGlobals(450, 380);
        kit::FlxG::elapsed = 0.016;
        kit::FlxG::stage = &stage;
        kit::FlxG::camera = &camera;
        installPictures();
        rt::Random::seed(7);
    }

    void TearDown() override {
        kit::FlxG::stage = nullptr;
        kit::FlxG::camera = nullptr;
    }

    static void installPictures() {
        auto movie = std::make_shared<rt::Movie>();
        auto people = std::make_shared<rt::BitmapData>(600, 40);
        for (int frame = 0; frame <= 14; ++frame)
            for (int fy = 0; fy < 40; ++fy)
                for (int fx = 0; fx < 25; ++fx)
                    if (figureOpaque(fx, fy)) people->setPixel32(frame * 25 + fx, fy, 0xFF202020 + frame * 0x0A0A0A);
        auto lights = std::make_shared<rt::BitmapData>(100, 16);
        for (int row = 0; row < 16; ++row)
            for (int column = 0; column < 100; ++column)
                lights->setPixel32(column, row, 0xFF000000 | ((row / 4) << 8) | column);
        add(*movie, "Assets_personImage", people);
        add(*movie, "Assets_siteImage", std::make_shared<rt::BitmapData>(50, 50, 0xFF00FF00));
        add(*movie, "Assets_bloodSplatterImage", std::make_shared<rt::BitmapData>(200, 50, 0xFFAA0000));
        add(*movie, "Assets_lightsImage", lights);
        rt::Library::install(movie);
    }

    static void add(rt::Movie& movie, const std::string& name, std::shared_ptr<rt::BitmapData> bitmap) {
        rt::MovieSymbol symbol;
        symbol.kind = rt::MovieSymbol::Kind::Bitmap;
        symbol.id = static_cast<std::uint16_t>(movie.symbols.size() + 1);
        symbol.className = name;
        symbol.bitmap = std::move(bitmap);
        movie.symbols.push_back(std::move(symbol));
    }

    // A press at logical (x, y), with the pointer sampled there first as the framework does.
    void press(double x, double y) {
        kit::FlxG::mouse.x = x;
        kit::FlxG::mouse.y = y;
        stage.dispatch(rt::Stage::EventType::MouseDown, {x * 2, y * 2});
    }

    struct Placed {
        std::string id;
        double x, y;
    };
    // Leaves only the given figures in view (everyone else far outside the window), with ids
    // set, and draws the crowd so that the hit test sees them where they were drawn.
    static void arrange(Crowd& crowd, const std::vector<Placed>& placed) {
        for (std::size_t i = 0; i < crowd.people.size(); ++i) {
            Person& p = *crowd.people[i];
            p.angle = 0;
            p.scale.make(2, 2);
            if (i < placed.size()) {
                p.id = placed[i].id;
                p.x = placed[i].x;
                p.y = placed[i].y;
            } else {
                p.id = "?";
                p.x = -2000;
            }
        }
        crowd.draw();
    }

    rt::Stage stage{900, 760};
    kit::FlxCamera camera{450, 380, 1};
};

}  // namespace corvalis
