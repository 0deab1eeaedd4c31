// Drawing a text field into its picture: a letter of about 700 characters in a 5 x 8 pixel face at
// size 8 (the morning briefing's), and a two-line headline in an outline face at size 16 (the big
// article's), smoothed and not. Measured through the runtime's TextField and, as the reference,
// the same glyphs at the same whole-pixel origins filled as QPainterPaths with anti-aliasing.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <stdexcept>
#include <string>

#include "fontfile/FontFile.h"
#include "runtime/Font.h"
#include "runtime/TextField.h"
#include "runtime/TextLayout.h"

namespace {

// The blank lines come from the "\n\n" pairs, so the layout has to handle empty lines and forced
// breaks as well as wrapping.
const std::string kLetter =
    "Dear Editor,\n\nThe Ministry welcomes you to the Varkovia Times. Our people deserve a newspaper that "
    "tells them of their country's successes: the harvests, the factories, the victories of our athletes. "
    "Print the stories that make them proud, and keep the others off the front page. By the end of the "
    "third day we expect the loyalty of our readers to be at least 20.\n\nThe stories arrive on the news "
    "wire through the day. Choose a size for each one and place it on the page before the presses start "
    "at six. Bigger stories weigh more with the readers, for better or worse.\n\nWe trust you will not "
    "disappoint us.\n\nThe Ministry of Information";
const std::string kHeadline = "Smugglers Foiled at Border! Army Retreats From Hills!";

// Loads both faces once per process: the static's initialiser runs on the first call and later
// calls find it done. If it throws, the static stays uninitialised and the next call tries again.
void registerFonts() {
    static const bool done = [] {
        std::string error;
        // Only the printable ASCII range 0x20 to 0x7E is loaded, so a character outside it in the
        // sample texts would have no glyph here.
        auto pixel = rt::FontFile::load("/usr/share/fonts/X11/misc/5x8.pcf.gz", "PIXEL", {{0x20, 0x7E}}, 8, &error);
        auto outline = rt::FontFile::load("/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf", "OUTLINE",
                                          {{0x20, 0x7E}}, 16, &error);
        // Both loads are checked before either font is registered, so a missing file leaves
        // neither of them registered by this function.
        if (!pixel || !outline) throw std::runtime_error(error);
        rt::Font::registerFont(std::move(pixel));
        rt::Font::registerFont(std::move(outline));
        return true;
    }();
    (void)done;
}

// Fonts are registered before the field names one by family. The letter and the headline differ in
// face, size and width together, so timings of the two are not comparable as a change of one
// factor.
rt::TextField field(bool letter, bool smooth) {
    registerFonts();
    rt::TextField f;
    f.text = letter ? kLetter : kHeadline;
    f.font = letter ? "PIXEL" : "OUTLINE";
    f.size = letter ? 8 : 16;
    f.width = letter ? 340 : 130;
    f.color = 0x000000;
    f.smooth = smooth;
    return f;
}

void BM_TextField(benchmark::State& state, bool letter, bool smooth) {
    // The field is built outside the loop, which keeps font loading and text copying out of the
    // timing.
    const rt::TextField f = field(letter, smooth);
    for (auto _ : state) benchmark::DoNotOptimize(f.render());
}

// The glyphs of the same layout filled the QPainter way, at the same whole-pixel origins.
void BM_QPainterPaths(benchmark::State& state, bool letter) {
    // The smooth flag given here does not steer the painter below, which has anti-aliasing
    // switched on for both texts.
    const rt::TextField f = field(letter, true);
    const auto font = rt::Font::find(f.font);
    // The text width is the field's width less a gutter on either side. Layout and height are
    // worked out once, so the loop times only making the image, building paths and filling them.
    const rt::TextLayout layout(font.get(), f.size, f.width - 2 * rt::TextField::kGutter, f.text);
    const double scale = f.size / rt::FontData::kEmUnits;
    const int height = f.height();
    for (auto _ : state) {
        // QImage leaves new pixels uninitialised, so the fill with 0 is needed to start from a
        // transparent picture.
        QImage image(f.width, height, QImage::Format_ARGB32_Premultiplied);
        image.fill(0);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::NoPen);
        for (std::size_t i = 0; i < layout.lines().size(); ++i) {
            // The line offset is multiplied out before rounding, so fractions do not pile up: a
            // line height of 9.5 puts the third line exactly 19 below the first.
            const double baseline = std::round(rt::TextField::kGutter + layout.ascent() + i * layout.lineHeight());
            for (const auto& placed : layout.lines()[i].glyphs) {
                const auto& glyph = font->glyphs[placed.glyph];
                // Rounds halves upwards, so 12.5 becomes 13 and -0.5 becomes 0, where std::round
                // would give -1.
                const double x = std::floor(rt::TextField::kGutter + placed.x + 0.5);
                QPainterPath path;
                // With odd-even filling an inner contour cuts a hole whichever way it winds.
                path.setFillRule(Qt::OddEvenFill);
                for (const auto& cmd : glyph.path) {
                    // Glyph y is added without a change of sign, so outlines already grow
                    // downwards as the image does.
                    const QPointF to(x + cmd.x * scale, baseline + cmd.y * scale);
                    if (cmd.kind == rt::FontData::PathCommand::MoveTo) path.moveTo(to);
                    else if (cmd.kind == rt::FontData::PathCommand::LineTo) path.lineTo(to);
                    else path.quadTo(QPointF(x + cmd.cx * scale, baseline + cmd.cy * scale), to);
                }
                // Each glyph is filled by itself; in one shared path, overlapping neighbours would
                // cancel out under the odd-even rule.
                painter.fillPath(path, Qt::black);
            }
        }
        // The painter must let go of the image before its bits are read.
        painter.end();
        benchmark::DoNotOptimize(image.bits());
    }
}

BENCHMARK_CAPTURE(BM_TextField, letter_pixel_face, true, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_QPainterPaths, letter_pixel_face, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TextField, headline_smooth, false, true)->Unit(benchmark::kMicrosecond);
// This case has no path counterpart, because BM_QPainterPaths draws with anti-aliasing only.
BENCHMARK_CAPTURE(BM_TextField, headline_unsmoothed, false, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_QPainterPaths, headline_smooth, false)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
