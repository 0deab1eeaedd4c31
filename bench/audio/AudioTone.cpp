// audio_tone [--seconds N]: plays a steady 441 Hz tone, looped without a seam, through the mixer
// and the product's audio output (the Qt sink on its own thread) for N seconds (default 60), then
// ends. Any drop-out of the output is a gap of silence in a recording of the sink.
#include <QAudioDevice>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <vector>

#include "runtime/AudioMixer.h"
#include "audio/qt/QtAudioOutput.h"
#include "runtime/Sound.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Plays a steady tone through the game's audio output.");
    parser.addHelpOption();
    parser.addOption({"seconds", "How long to play (default 60).", "N", "60"});
    parser.process(app);
    bool ok = false;
    const int seconds = parser.value("seconds").toInt(&ok);
    if (!ok || seconds <= 0) {
        std::fprintf(stderr, "audio_tone: --seconds needs a positive whole number\n");
        return 2;
    }
    if (QMediaDevices::defaultAudioOutput().isNull()) {
        std::fprintf(stderr, "audio_tone: no audio device\n");
        return 1;
    }

    // One second holds exactly 441 periods of 100 samples: the loop has no seam.
    constexpr int kRate = rt::Sound::kSampleRate;
    std::vector<float> samples(std::size_t(kRate) * 2);
    for (int i = 0; i < kRate; ++i)
        samples[2 * i] = samples[2 * i + 1] = float(0.3 * std::sin(2 * std::numbers::pi * i / 100.0));
    auto& mixer = rt::AudioMixer::instance();
    mixer.setOutput(std::make_unique<rt::QtAudioOutput>());
    mixer.play(rt::Sound::fromSamples(std::move(samples), "tone"), 1.0, true);
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    const int result = app.exec();
    mixer.stopAll();
    mixer.setOutput(nullptr);
    return result;
}
