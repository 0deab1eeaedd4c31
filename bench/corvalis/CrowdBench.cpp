// Step, draw and press costs of the five crowd scenes, with the packed game movie's pictures.
#include <benchmark/benchmark.h>

#include <memory>

#include "corvalis/Crowd.h"
#include "corvalis/Network.h"
#include "kit/FlxCamera.h"
#include "kit/FlxG.h"
#include "MovieBenchMain.h"
#include "runtime/Random.h"
#include "runtime/Stage.h"

namespace {

// The framework globals a crowd needs, with the movie's library installed.
struct Scene {
    rt::Stage stage{900, 760};
    kit::FlxCamera camera{450, 380, 1};
    std::unique_ptr<corvalis::Network> network;

    Scene() {
        kit::FlxG::resetGlobals(450, 380);
        kit::FlxG::elapsed = 0.016;
        kit::FlxG::stage = &stage;
        kit::FlxG::camera = &camera;
        rt::Random::seed(3);
        network = std::make_unique<corvalis::Network>();
    }
    ~Scene() {
        kit::FlxG::stage = nullptr;
        kit::FlxG::camera = nullptr;
    }
};

void BM_CrowdStep(benchmark::State& state) {
    Scene scene;
    corvalis::Crowd crowd(int(state.range(0)), int(state.range(0)), *scene.network);
    for (auto _ : state) {
        crowd.update();
        kit::FlxG::logLines.clear();
    }
}

void BM_CrowdDraw(benchmark::State& state) {
    Scene scene;
    corvalis::Crowd crowd(int(state.range(0)), int(state.range(0)), *scene.network);
    for (auto _ : state) {
        crowd.update();
        scene.camera.fill(0xFF202020);
        crowd.draw();
        benchmark::DoNotOptimize(scene.camera.buffer.pixels());
    }
}

// A press on a static scene: sort the people and hit-test them front to back.
void BM_CrowdPress(benchmark::State& state) {
    Scene scene;
    corvalis::Crowd crowd(1, corvalis::Crowd::kConfigWatchingMovie, *scene.network);
    crowd.update();
    crowd.draw();
    kit::FlxG::mouse.x = 225;
    kit::FlxG::mouse.y = 180;
    for (auto _ : state) crowd.onMouseDown({});
}

BENCHMARK(BM_CrowdStep)->DenseRange(0, 4);
BENCHMARK(BM_CrowdDraw)->DenseRange(0, 4);
BENCHMARK(BM_CrowdPress);

}  // namespace

int main(int argc, char** argv) { return runBenchmarksWithMovie("corvalis_bench", CORVALIS_MOVIE, argc, argv); }
