// The drawn frame of a crowd-like scene: 150 figures of 25 x 40 pixels at scale 2 with small
// rotations and tints, a full-window "multiply" overlay, on a 450 x 380 stage presented at zoom 2
// (900 x 760). Measured once through the runtime's own span loops and once the plain QPainter
// way (setTransform + drawImage per figure, CompositionMode_Multiply for the overlay, one scaled
// drawImage to present). The QPainter way gets its tints for free: its figures are tinted once
// at set-up, while the runtime tints every pixel as it draws.
//
// The still crowd draws the same figures the same way every frame, which the runtime's raster
// cache serves from samples kept; the moving crowd turns and shifts every figure by a fraction of
// a pixel each frame, so that every figure is sampled anew, as in a scene where all walk.
//
// Both ways are timed by the CPU time of the whole process: QPainter hands large fills, blends and
// the scaled present to Qt's worker threads, whose time the calling thread's clock leaves out.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QTransform>
#include <random>
#include <vector>

#include "RatioReporter.h"
#include "runtime/BitmapData.h"
#include "runtime/ScaleNearest.h"

namespace {

constexpr int kStageW = 450, kStageH = 380, kZoom = 2, kFigures = 150;
constexpr int kFigureW = 25, kFigureH = 40;

struct Figure {
    double x, y, angle;
    std::uint32_t tint;
};

// A figure: head, body and legs on a clear background.
rt::BitmapData figurePicture() {
    rt::BitmapData b(kFigureW, kFigureH);
    b.fillRect({8, 0, 9, 9}, 0xFFE0B090);
    b.fillRect({4, 10, 17, 16}, 0xFFC0C0C0);
    b.fillRect({6, 26, 5, 14}, 0xFF606060);
    b.fillRect({14, 26, 5, 14}, 0xFF606060);
    return b;
}

rt::BitmapData overlayPicture() {
    rt::BitmapData b(kStageW, kStageH);
    for (int y = 0; y < kStageH; ++y)
        for (int x = 0; x < kStageW; ++x)
            b.setPixel32(x, y, 0xFF000000 | (200 + x * 55 / kStageW) << 16 | (180 + y * 75 / kStageH) << 8 | 230);
    return b;
}

std::vector<Figure> crowd() {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> px(0, kStageW - 50), py(0, kStageH - 80), turn(-0.2, 0.2);
    std::uniform_int_distribution<int> channel(128, 255);
    std::vector<Figure> figures;
    for (int i = 0; i < kFigures; ++i)
        figures.push_back({px(random), py(random), turn(random),
                           std::uint32_t(channel(random) << 16 | channel(random) << 8 | channel(random))});
    return figures;
}

QImage asImage(const rt::BitmapData& b) {
    return QImage(reinterpret_cast<const uchar*>(b.pixels()), b.width(), b.height(), b.width() * 4,
                  QImage::Format_ARGB32_Premultiplied)
        .copy();
}

// Frame `frame` of a crowd: still, or every figure turned and moved a little further each frame.
std::vector<Figure> crowdAt(const std::vector<Figure>& start, bool moving, int frame) {
    std::vector<Figure> figures = start;
    if (moving)
        for (Figure& f : figures) {
            f.x += 0.37 * (frame % 64);
            f.angle += 0.001 * (frame % 64);
        }
    return figures;
}

void crowdFrame(benchmark::State& state, bool moving) {
    const rt::BitmapData figure = figurePicture(), overlay = overlayPicture();
    const std::vector<Figure> start = crowd();
    rt::BitmapData stage(kStageW, kStageH), present;
    int frame = 0;
    for (auto _ : state) {
        const std::vector<Figure> figures = crowdAt(start, moving, frame++);
        stage.fillRect({0, 0, kStageW, kStageH}, 0xFF3A5F3A);
        for (const Figure& f : figures) {
            rt::Matrix m;
            m.translate(-kFigureW / 2.0, -kFigureH / 2.0);
            m.scale(2, 2);
            m.rotate(f.angle);
            m.translate(f.x + kFigureW, f.y + kFigureH);
            stage.draw(figure, m, rt::ColorTransform::fromTint(f.tint, 1));
        }
        stage.draw(overlay, rt::Matrix{}, {}, rt::BlendMode::Multiply);
        rt::scaleNearest(stage, kZoom, present);
        benchmark::DoNotOptimize(present.pixels());
    }
}

void crowdFrameQPainter(benchmark::State& state, bool moving) {
    const QImage overlay = asImage(overlayPicture());
    const std::vector<Figure> start = crowd();
    std::vector<QImage> tinted;
    for (const Figure& f : start) {
        rt::BitmapData t(kFigureW, kFigureH);
        t.draw(figurePicture(), rt::Matrix{}, rt::ColorTransform::fromTint(f.tint, 1));
        tinted.push_back(asImage(t));
    }
    QImage stage(kStageW, kStageH, QImage::Format_ARGB32_Premultiplied);
    QImage present(kStageW * kZoom, kStageH * kZoom, QImage::Format_ARGB32_Premultiplied);
    int frame = 0;
    for (auto _ : state) {
        const std::vector<Figure> figures = crowdAt(start, moving, frame++);
        QPainter p(&stage);
        p.fillRect(stage.rect(), QColor(0x3A, 0x5F, 0x3A));
        for (std::size_t i = 0; i < figures.size(); ++i) {
            const Figure& f = figures[i];
            QTransform t;
            t.translate(f.x + kFigureW, f.y + kFigureH);
            t.rotateRadians(f.angle);
            t.scale(2, 2);
            t.translate(-kFigureW / 2.0, -kFigureH / 2.0);
            p.setTransform(t);
            p.drawImage(0, 0, tinted[i]);
        }
        p.resetTransform();
        p.setCompositionMode(QPainter::CompositionMode_Multiply);
        p.drawImage(0, 0, overlay);
        p.end();
        QPainter q(&present);
        q.drawImage(present.rect(), stage);
        q.end();
        benchmark::DoNotOptimize(present.bits());
    }
}

void BM_CrowdFrame(benchmark::State& state) { crowdFrame(state, false); }
void BM_CrowdFrameQPainterNaive(benchmark::State& state) { crowdFrameQPainter(state, false); }
void BM_MovingCrowdFrame(benchmark::State& state) { crowdFrame(state, true); }
void BM_MovingCrowdFrameQPainterNaive(benchmark::State& state) { crowdFrameQPainter(state, true); }

BENCHMARK(BM_CrowdFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Repetitions(7)->DisplayAggregatesOnly(true);
BENCHMARK(BM_CrowdFrameQPainterNaive)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Repetitions(7)->DisplayAggregatesOnly(true);
BENCHMARK(BM_MovingCrowdFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Repetitions(7)->DisplayAggregatesOnly(true);
BENCHMARK(BM_MovingCrowdFrameQPainterNaive)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Repetitions(7)->DisplayAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter report;
    report.compare("BM_CrowdFrame", "BM_CrowdFrameQPainterNaive");
    report.compare("BM_MovingCrowdFrame", "BM_MovingCrowdFrameQPainterNaive");
    benchmark::RunSpecifiedBenchmarks(&report);
    benchmark::Shutdown();
    return 0;
}
