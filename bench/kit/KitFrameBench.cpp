// A state like game B's busiest screen: 60 animated, tinted figures scaled by 2 (a third of them
// rotated), 20 wrapped texts and 4 buttons on a 450 x 380 screen at zoom 2. Measures one logic
// step, one drawn frame, and the drawn frame presented at the zoom.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cmath>

#include "kit/FlxButton.h"
#include "kit/FlxG.h"
#include "kit/FlxGame.h"
#include "kit/FlxState.h"
#include "kit/FlxText.h"
#include "player/HeadlessRunner.h"

namespace {

// Fills the screen once in create(), then keeps it moving in update(), so that successive drawn
// frames differ.
class BusyState : public kit::FlxState {
public:
    void create() override {
        auto sheet = std::make_shared<rt::BitmapData>(25 * 8, 40);
        // Each 25-pixel cell holds a 17-pixel bar with 4 clear pixels on either side. The product
        // for i = 7 is 0x1018200; its carry falls on alpha bits already set, giving the opaque
        // 0xFF018200.
        for (int i = 0; i < 8; ++i) sheet->fillRect({i * 25 + 4, 2, 17, 38}, 0xFF000000u | (0x203040u * (i + 1)));
        for (int i = 0; i < 60; ++i) {
            // Ten to a row, six rows: the last figure, i = 59, stands at (380, 310).
            auto s = add(std::make_shared<kit::FlxSprite>(20 + (i % 10) * 40, 60 + (i / 10) * 50));
            s->loadGraphic(sheet, true, false, 25, 40);
            s->addAnimation("walk", {0, 1, 2, 3, 4, 5, 6, 7}, 8);
            s->play("walk");
            s->scale.make(2, 2);
            s->color = 0xFFFFE0C0;
            figures_.push_back(s);
        }
        for (int i = 0; i < 20; ++i)
            add(std::make_shared<kit::FlxText>(10 + (i % 4) * 110, 10 + (i / 4) * 70, 100,
                                               "Twelve hours ago, the crowd walked past the station."));
        for (int i = 0; i < 4; ++i) add(std::make_shared<kit::FlxButton>(10 + i * 100, 350, "Button"));
    }
    void update() override {
        kit::FlxState::update();
        time_ += kit::FlxG::elapsed;
        // Indices 0, 3, ... 57 turn, 20 of the 60. The index shifts the phase, so the angles
        // differ within -10 to 10.
        for (std::size_t i = 0; i < figures_.size(); i += 3) figures_[i]->angle = 10 * std::sin(time_ + double(i));
    }

private:
    std::vector<std::shared_ptr<kit::FlxSprite>> figures_;
    double time_ = 0;
};

// One game serves all three measures, each going on from where the last left it. The first call
// also steps and draws once, which keeps that first frame out of the timings as long as runner()
// is called before the loop.
rt::HeadlessRunner& runner() {
    static rt::HeadlessRunner r(std::make_unique<kit::FlxGame>(450, 380, kit::FlxGame::stateClass<BusyState>(), 2, 60, 30, true));
    static bool started = [] {
        r.step();
        r.render();
        return true;
    }();
    (void)started;
    return r;
}

void BM_Step(benchmark::State& state) {
    auto& r = runner();
    for (auto _ : state) r.step();
}
BENCHMARK(BM_Step);

// The step is timed too, so that each drawing follows a change; compare with BM_Step to see the
// share of drawing.
void BM_DrawFrame(benchmark::State& state) {
    auto& r = runner();
    for (auto _ : state) {
        r.step();
        r.render();
    }
}
BENCHMARK(BM_DrawFrame);

void BM_DrawAndPresentAtZoom(benchmark::State& state) {
    auto& r = runner();
    for (auto _ : state) {
        r.step();
        r.render();
        benchmark::DoNotOptimize(r.presentation());
    }
}
BENCHMARK(BM_DrawAndPresentAtZoom);

}  // namespace

int main(int argc, char** argv) {
    // Has to be set before the application object is made, which picks its platform then; no
    // display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
