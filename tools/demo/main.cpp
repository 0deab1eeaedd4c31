// runtime_demo: shows the runtime demo in the player window, or with --shot saves it headless.
//
//   runtime_demo                                  a window; click to play a tone
//   runtime_demo --shot demo.png [--frames N] [--click X,Y]...
//                                                 clicks at stage pixels X,Y first, then N frames
//                                                 (default 60) without a window; saves the stage as
//                                                 PNG and lists the sounds started
#include <QApplication>
#include <QStringList>
#include <cstdio>

#include "DemoRoot.h"
#include "player/HeadlessShot.h"
#include "player/PlayerWidget.h"

namespace {

std::unique_ptr<demo::DemoRoot> makeRoot() {
    auto root = std::make_unique<demo::DemoRoot>();
    for (const std::string& e : root->fontErrors()) std::fprintf(stderr, "runtime_demo: font not loaded: %s\n", e.c_str());
    return root;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() > 1) return rt::HeadlessShot::run("runtime_demo", args, makeRoot(), 60);

    rt::PlayerWidget window;
    window.setWindowTitle("Runtime demo");
    window.setBackgroundColor(QColor(0x20, 0x20, 0x28));
    window.play(makeRoot());
    window.resize(window.sizeHint());
    window.show();
    return app.exec();
}
