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
#include "player/HeadlessShot.h"
#include "player/PlayerWidget.h"
#include "runtime/Library.h"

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
    if (args.size() > 1) return rt::HeadlessShot::run("kitdemo", args, std::make_unique<kitdemo::KitDemoGame>(), 30);

    rt::PlayerWidget window;
    window.setWindowTitle("kitdemo");
    window.play(std::make_unique<kitdemo::KitDemoGame>());
    window.show();
    return app.exec();
}
