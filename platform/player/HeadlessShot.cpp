#include "HeadlessShot.h"

#include <cstdio>

#include "HeadlessRunner.h"
#include "runtime/StageRoot.h"

namespace rt {
namespace {

int usage(const char* program) {
    std::fprintf(stderr, "usage: %s [--shot FILE.png [--frames N] [--click X,Y]... [--key CODE]...]\n", program);
    return 2;
}

}  // namespace

int HeadlessShot::run(const char* program, const QStringList& args, std::unique_ptr<StageRoot> root,
                      int defaultFrames) {
    HeadlessRunner runner(std::move(root));
    runner.step();
    QString path;
    int frames = defaultFrames;
    for (int i = 1; i < args.size(); ++i) {
        const QString& option = args[i];
        if (i + 1 >= args.size()) return usage(program);
        const QString value = args[++i];
        bool ok = false;
        if (option == "--shot") {
            path = value;
            ok = !path.isEmpty();
        } else if (option == "--frames") {
            frames = value.toInt(&ok);
            ok = ok && frames >= 0;
        } else if (option == "--click") {
            const QStringList xy = value.split(',');
            bool okY = false;
            if (xy.size() == 2) {
                const double x = xy[0].toDouble(&ok), y = xy[1].toDouble(&okY);
                ok = ok && okY;
                if (ok) runner.click(x, y);
            }
        } else if (option == "--key") {
            const int code = value.toInt(&ok);
            if (ok) {
                runner.keyDown(code);
                runner.keyUp(code);
            }
        }
        if (!ok) return usage(program);
    }
    if (path.isEmpty()) return usage(program);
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
