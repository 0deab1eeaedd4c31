// launcher_icons: writes a launcher's window icon as PNG files of every size.
//   launcher_icons <times|corvalis> <folder>  ->  <folder>/icon-16.png ... icon-256.png
#include <QDir>
#include <cstdio>

#include "IconPainter.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: launcher_icons <times|corvalis> <folder>\n");
        return 2;
    }
    QString style = QString::fromLocal8Bit(argv[1]), folder = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(folder);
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
