// runtime_demo: shows the runtime demo in the player window, or with --shot saves it headless.
//
//   runtime_demo                                  a window; click to play a tone
//   runtime_demo --shot demo.png [--frames N] [--click X,Y]...
//                                                 N frames (default 60) without a window, clicks at
//                                                 stage pixels X,Y first; saves the stage as PNG and
//                                                 lists the sounds started
#include <QApplication>
#include <QStringList>
#include <cstdio>

#include "DemoRoot.h"
#include "player/HeadlessRunner.h"
#include "player/PlayerWidget.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: runtime_demo [--shot FILE.png [--frames N] [--click X,Y]...]\n");
    return 2;
}

void reportFontErrors(const demo::DemoRoot& root) {
    for (const std::string& e : root.fontErrors()) std::fprintf(stderr, "runtime_demo: font not loaded: %s\n", e.c_str());
}

int shot(const QStringList& args) {
    QString path;
    int frames = 60;
    std::vector<QPointF> clicks;
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size();
        bool ok = true;
        if (a == "--shot" && hasValue) {
            path = args[++i];
        } else if (a == "--frames" && hasValue) {
            frames = args[++i].toInt(&ok);
            ok = ok && frames >= 0;
        } else if (a == "--click" && hasValue) {
            const QStringList xy = args[++i].split(',');
            bool okY = false;
            if (xy.size() == 2) clicks.emplace_back(xy[0].toDouble(&ok), xy[1].toDouble(&okY));
            ok = ok && okY;
        } else {
            ok = false;
        }
        if (!ok) return usage();
    }
    auto root = std::make_unique<demo::DemoRoot>();
    reportFontErrors(*root);
    rt::HeadlessRunner runner(std::move(root));
    for (const QPointF& c : clicks) runner.click(c.x(), c.y());
    runner.runFrames(frames);
    if (!runner.savePresentation(path)) {
        std::fprintf(stderr, "runtime_demo: cannot write %s\n", qPrintable(path));
        return 1;
    }
    for (const auto& s : runner.soundsStarted())
        std::printf("sound %s volume %.2f%s\n", s.name.c_str(), s.volume, s.loop ? " looping" : "");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() > 1) return args.contains("--shot") ? shot(args) : usage();

    auto root = std::make_unique<demo::DemoRoot>();
    reportFontErrors(*root);
    rt::PlayerWidget window;
    window.setWindowTitle("Runtime demo");
    window.setBackgroundColor(QColor(0x20, 0x20, 0x28));
    window.play(std::move(root));
    window.resize(window.sizeHint());
    window.show();
    return app.exec();
}
