/*
 * Turns a command line into one scripted run: the options are parsed and checked, a HeadlessRunner
 * takes the root, the input is played, the frames run, and the picture is saved before the sounds
 * are listed. The file name, stray arguments and frame count are checked before the runner is
 * made, but click and key values are checked only as their turn comes. A bad one therefore ends
 * the run after earlier input was played, with nothing saved.
 */
#include "HeadlessShot.h"

#include <QCommandLineParser>
#include <cstdio>

#include "HeadlessRunner.h"
#include "runtime/StageRoot.h"

namespace rt {
namespace {

// Returns the exit code for bad arguments, so that run() can report and leave in one statement.
int usage(const char* program, const QString& error, const QCommandLineParser& parser) {
    std::fprintf(stderr, "%s: %s\n\n%s", program, qPrintable(error), qPrintable(parser.helpText()));
    return 2;
}

}  // namespace

int HeadlessShot::run(const char* program, const QStringList& args, std::unique_ptr<StageRoot> root,
                      int defaultFrames) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Without --shot: the program in a window. With it: no window; the clicks and keys given are "
        "made in their order, the frames run, the stage is saved as PNG and the sounds started are listed."));
    parser.addHelpOption();
    parser.addOptions({{"shot", "Save the stage as PNG to FILE.png.", "FILE.png"},
                       {"frames", QStringLiteral("Frames to run after the input (default %1).").arg(defaultFrames), "N"},
                       {"click", "Click at stage pixel X,Y.", "X,Y"},
                       {"key", "Press and release the key of runtime code CODE.", "CODE"}});
    // parse() hands errors and --help back to this code, where process() would handle them itself
    // and exit the program.
    if (!parser.parse(args)) return usage(program, parser.errorText(), parser);
    if (parser.isSet(QStringLiteral("help"))) {
        std::printf("%s", qPrintable(parser.helpText()));
        return 0;
    }
    const QString path = parser.value(QStringLiteral("shot"));
    if (path.isEmpty() || !parser.positionalArguments().isEmpty()) return usage(program, "--shot FILE.png is needed", parser);
    bool ok = true;
    // ok stays true when the default is used; "abc" clears it, and -1 fails the range check below.
    // 0 is accepted and draws nothing.
    const int frames = parser.isSet(QStringLiteral("frames")) ? parser.value(QStringLiteral("frames")).toInt(&ok) : defaultFrames;
    if (!ok || frames < 0) return usage(program, "--frames takes a count", parser);

    HeadlessRunner runner(std::move(root));
    // The root gets one step before the first input; it is not counted in the frames.
    runner.step();
    // Clicks and keys in the order given.
    const QStringList clicks = parser.values(QStringLiteral("click")), keys = parser.values(QStringLiteral("key"));
    qsizetype click = 0, key = 0;
    // optionNames() repeats a name for each use, in command line order, while values() groups by
    // name. With --click 1,2 --key 65 --click 3,4 the loop takes clicks[0], keys[0], clicks[1].
    for (const QString& option : parser.optionNames()) {
        if (option == QLatin1String("click")) {
            const QStringList xy = clicks[click++].split(',');
            bool okX = false, okY = false;
            // Without exactly two parts both flags stay false, so "5" and "1,2,3" are refused like
            // text that is no number.
            const double x = xy.size() == 2 ? xy[0].toDouble(&okX) : 0, y = xy.size() == 2 ? xy[1].toDouble(&okY) : 0;
            if (!okX || !okY) return usage(program, "--click takes X,Y", parser);
            runner.click(x, y);
        } else if (option == QLatin1String("key")) {
            const int code = keys[key++].toInt(&ok);
            if (!ok) return usage(program, "--key takes a key code", parser);
            // Press and release come with no step between them, so both reach the root before its
            // next step.
            runner.keyDown(code);
            runner.keyUp(code);
        }
    }
    runner.runFrames(frames);
    if (!runner.savePresentation(path)) {
        std::fprintf(stderr, "%s: cannot write %s\n", program, qPrintable(path));
        return 1;
    }
    for (const auto& s : runner.soundsStarted())
        std::printf("sound %s volume %.2f%s\n", s.name.c_str(), s.volume, s.loop ? " looping" : "");
    return 0;
}

}  // namespace rt
