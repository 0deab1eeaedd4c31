// movie_shot: a movie file played without a window by the headless runner, then saved as PNG.
//
//   movie_shot MOVIE.swf [--seed N] --shot out.png [--frames N] [--click X,Y]... [--key CODE]...
//
// The movie is read and its document class created as the player control does; --seed makes the
// random source repeatable (before the document class is created). The rest is HeadlessShot's:
// one step, the clicks and keys in order, N frames (default 30), the stage saved at its zoom.
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

#include "movie/MovieReader.h"
#include "player/HeadlessShot.h"
#include "runtime/Library.h"
#include "runtime/Random.h"
#include "runtime/StageRoot.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    if (args.size() < 2 || args[1].startsWith("--")) {
        std::fprintf(stderr, "usage: movie_shot MOVIE.swf [--seed N] --shot FILE.png [--frames N] [--click X,Y]... [--key CODE]...\n");
        return 2;
    }
    const QString path = args.takeAt(1);
    std::string error;
    auto movie = rt::MovieReader::readFile(path.toStdString(), &error);
    if (!movie) {
        std::fprintf(stderr, "movie_shot: %s: %s\n", qPrintable(path), error.c_str());
        return 1;
    }
    if (const qsizetype at = args.indexOf("--seed"); at > 0) {
        bool ok = at + 1 < args.size();
        const qulonglong seed = ok ? args[at + 1].toULongLong(&ok) : 0;
        if (!ok) {
            std::fprintf(stderr, "movie_shot: --seed needs a whole number\n");
            return 2;
        }
        args.remove(at, 2);
        rt::Random::seed(seed);
    }
    rt::Library::install(movie);
    std::unique_ptr<rt::StageRoot> root = rt::DocumentClasses::create(movie->documentClass);
    if (!root) {
        std::fprintf(stderr, "movie_shot: no document class \"%s\" in this program\n", movie->documentClass.c_str());
        return 1;
    }
    return rt::HeadlessShot::run("movie_shot", args, std::move(root), 30);
}
