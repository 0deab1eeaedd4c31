/*
 * Generates the launcher test's picture and sounds in code and hands them, with a font taken from
 * an installed file, to one AssetSet for the given folder. The set is filled first and finish() is
 * called last.
 */
#include "LauncherTestMedia.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <numbers>

#include "common/AssetSet.h"

namespace launchertest {

namespace {

QImage tile() {
    QImage image(24, 24, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.fillRect(4, 11, 16, 13, QColor(0xC0, 0x30, 0x30));
    p.fillRect(10, 16, 4, 8, QColor(0x5A, 0x3A, 0x1A));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x30, 0x30, 0x40));
    p.drawPolygon(QPolygon({QPoint(1, 12), QPoint(12, 2), QPoint(23, 12)}));
    // Source mode replaces the wall's pixels, so the window keeps its alpha of 200; the default
    // mode would blend it into an opaque colour.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(6, 14, 3, 3, QColor(255, 240, 160, 200));  // half-transparent window
    return image;
}

}  // namespace

void LauncherTestMedia::write(const std::filesystem::path& folder) {
    assets::AssetSet set(folder);
    set.bitmap("Assets_tile", tile());
    set.sound("Assets_beep", assets::SampleBuffer::generate(1, kBeepSeconds, [](double t) {
        return 0.5f * float(std::sin(2 * std::numbers::pi * 880 * t));
    }));
    // The two channels carry different tones, 440 Hz and 554.37 Hz, so a swap or a mixdown to mono
    // changes the data.
    assets::SampleBuffer chord = assets::SampleBuffer::ofSeconds(2, kChordSeconds);
    for (std::size_t i = 0; i < chord.frames(); ++i) {
        double t = double(i) / assets::SampleBuffer::kSampleRate;
        chord.at(i, 0) = 0.3f * float(std::sin(2 * std::numbers::pi * 440 * t));
        chord.at(i, 1) = 0.3f * float(std::sin(2 * std::numbers::pi * 554.37 * t));
    }
    set.sound("Assets_chord", chord);
    set.font("Assets_label", "LABEL", kFontFile, 0, "20-7E");
    set.finish();
}

}  // namespace launchertest
