// launcher_icons: writes a launcher's window icon as PNG files of every size.
//   launcher_icons <times|corvalis> <folder>  ->  <folder>/icon-16.png ... icon-256.png
#include <QCoreApplication>
#include <QDir>
#include <cstdio>

#include "IconPainter.h"
#include "cli/ToolCommandLine.h"

// Stops at the first picture that cannot be drawn or saved and returns 1; smaller sizes already
// written stay in the folder. An unknown style fails at size 16.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    cli::ToolCommandLine line("Writes a launcher's window icon as PNG files of every size (icon-16.png ... icon-256.png).",
                              {{"style", "times or corvalis."}, {"folder", "Where the icons go."}});
    line.process(app);
    const QString style = line.argument(0), folder = line.argument(1);
    // The result is not tested: a folder that could not be made shows up as a failed save.
    QDir().mkpath(folder);
    // WindowIcon::set lists the same sizes; one listed there without a file here would give an
    // empty picture.
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        QImage icon = launcher::IconPainter::paint(style, size);
        QString path = folder + QStringLiteral("/icon-%1.png").arg(size);
        if (icon.isNull() || !icon.save(path)) {
            std::fprintf(stderr, "launcher_icons: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
