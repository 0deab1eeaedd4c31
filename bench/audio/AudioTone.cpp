// audio_tone [--seconds N]: plays a steady 441 Hz tone, looped without a seam, through the mixer
// and the product's audio output (the sound server's stream; with --qt the Qt sink on its own
// thread, the product's fallback) for N seconds (default 60), then ends. Any drop-out of the
// output is a gap of silence in a recording of the sink.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <vector>

#include "runtime/AudioMixer.h"
#include "audio/pulse/PulseAudioOutput.h"
#include "audio/qt/QtAudioOutput.h"
#include "runtime/Sound.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Plays a steady tone through the game's audio output.");
    parser.addHelpOption();
    parser.addOption({"seconds", "How long to play (default 60).", "N", "60"});
    parser.addOption({"qt", "Play through Qt's audio sink instead of the sound server's stream."});
    parser.process(app);
    bool ok = false;
    const int seconds = parser.value("seconds").toInt(&ok);
    if (!ok || seconds <= 0) {
        std::fprintf(stderr, "audio_tone: --seconds needs a positive whole number\n");
        return 2;
    }

    // One second holds exactly 441 periods of 100 samples: the loop has no seam.
    constexpr int kRate = rt::Sound::kSampleRate;
    std::vector<float> samples(std::size_t(kRate) * 2);
    for (int i = 0; i < kRate; ++i)
        samples[2 * i] = samples[2 * i + 1] = float(0.3 * std::sin(2 * std::numbers::pi * i / 100.0));
    auto& mixer = rt::AudioMixer::instance();
    std::unique_ptr<rt::AudioOutput> output;
    if (parser.isSet("qt"))
        output = std::make_unique<rt::QtAudioOutput>();
    else
        output = std::make_unique<rt::PulseAudioOutput>();
    mixer.setOutput(std::move(output));
    if (!mixer.hasOutput()) {
        std::fprintf(stderr, "audio_tone: no audio device\n");
        return 1;
    }
    mixer.play(rt::Sound::fromSamples(std::move(samples), "tone"), 1.0, true);
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    const int result = app.exec();
    mixer.stopAll();
    mixer.setOutput(nullptr);
    return result;
}
