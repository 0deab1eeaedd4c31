// installed_game_check: starts a game installed in a Debian root as its desktop entry says and
// checks its window and its movie file (InstalledGameCheck); scripts/ci-packages.sh runs it.
//   installed_game_check --root DIR --desktop /usr/share/applications/ID.desktop --user UID:GID
//                        --title TITLE --size WxH --movie FILE [--shot PNG]
// The X server is the one in DISPLAY. Exit code 0 when every check passed, 1 otherwise.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <cstdio>

#include "InstalledGameCheck.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Starts an installed game as its desktop entry says and checks its window.");
    parser.addHelpOption();
    const QCommandLineOption root("root", "The Debian root the game is installed in.", "dir");
    const QCommandLineOption desktop("desktop", "The desktop entry's path inside the root.", "file");
    const QCommandLineOption user("user", "The numeric user and group the game runs as.", "uid:gid");
    const QCommandLineOption title("title", "The window title expected.", "title");
    const QCommandLineOption size("size", "The client size expected.", "WxH");
    const QCommandLineOption movie("movie", "The movie's file name in the temporary folder.", "file");
    const QCommandLineOption shot("shot", "Where to save the window's picture.", "png");
    parser.addOptions({root, desktop, user, title, size, movie, shot});
    parser.process(app);

    const auto sizeMatch = QRegularExpression("^(\\d+)x(\\d+)$").match(parser.value(size));
    for (const auto* option : {&root, &desktop, &user, &title, &movie})
        if (parser.value(*option).isEmpty()) {
            std::fprintf(stderr, "installed_game_check: --%s is missing\n", qPrintable(option->names().first()));
            return 2;
        }
    if (!sizeMatch.hasMatch()) {
        std::fprintf(stderr, "installed_game_check: --size must be WIDTHxHEIGHT\n");
        return 2;
    }
    const QString display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty()) {
        std::fprintf(stderr, "installed_game_check: DISPLAY is not set\n");
        return 2;
    }

    packagetest::InstalledGameCheck check(parser.value(root), parser.value(desktop), parser.value(user), display);
    const bool passed = check.run({parser.value(title), QSize(sizeMatch.captured(1).toInt(), sizeMatch.captured(2).toInt()),
                                   parser.value(movie)},
                                  parser.value(shot));
    for (const QString& line : check.report()) std::printf("%s\n", qPrintable(line));
    std::printf("%s: %s\n", qPrintable(parser.value(title)), passed ? "passed" : "FAILED");
    return passed ? 0 : 1;
}
