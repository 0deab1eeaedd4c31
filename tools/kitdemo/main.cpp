// kitdemo: the framework's demo screens in the player window, or headless with --shot.
//
//   kitdemo                                            a window
//   kitdemo --shot out.png [--frames N] [--click X,Y]... [--key CODE]...
//                                                      clicks at stage pixels and key presses first,
//                                                      then N frames (default 30); saves the stage as
//                                                      PNG and lists the sounds started
#include <QApplication>
#include <QStringList>
#include <cstdio>

#include "KitDemoGame.h"
#include "movie/MovieReader.h"
#include "player/HeadlessRunner.h"
#include "player/PlayerWidget.h"
#include "runtime/Library.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: kitdemo [--shot FILE.png [--frames N] [--click X,Y]... [--key CODE]...]\n");
    return 2;
}

int shot(const QStringList& args) {
    QString path;
    int frames = 30;
    rt::HeadlessRunner runner(std::make_unique<kitdemo::KitDemoGame>());
    runner.step();
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        if (i + 1 >= args.size()) return usage();
        const QString value = args[++i];
        bool ok = true;
        if (a == "--shot") {
            path = value;
        } else if (a == "--frames") {
            frames = value.toInt(&ok);
        } else if (a == "--click") {
            const QStringList xy = value.split(',');
            bool okY = false;
            ok = xy.size() == 2;
            if (ok) {
                const double x = xy[0].toDouble(&ok), y = xy[1].toDouble(&okY);
                if (ok && okY) runner.click(x, y);
            }
            ok = ok && okY;
        } else if (a == "--key") {
            const int code = value.toInt(&ok);
            if (ok) {
                runner.keyDown(code);
                runner.keyUp(code);
            }
        } else {
            ok = false;
        }
        if (!ok) return usage();
    }
    if (path.isEmpty()) return usage();
    runner.runFrames(frames);
    if (!runner.savePresentation(path)) {
        std::fprintf(stderr, "kitdemo: cannot write %s\n", qPrintable(path));
        return 1;
    }
    for (const auto& s : runner.soundsStarted())
        std::printf("sound %s volume %.2f%s\n", s.name.c_str(), s.volume, s.loop ? " looping" : "");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::string error;
    auto movie = rt::MovieReader::readFile(KITDEMO_MOVIE, &error);
    if (!movie) {
        std::fprintf(stderr, "kitdemo: %s: %s\n", KITDEMO_MOVIE, error.c_str());
        return 1;
    }
    rt::Library::install(movie);
    const QStringList args = app.arguments();
    if (args.size() > 1) return shot(args);

    rt::PlayerWidget window;
    window.setWindowTitle("kitdemo");
    window.play(std::make_unique<kitdemo::KitDemoGame>());
    window.show();
    return app.exec();
}
