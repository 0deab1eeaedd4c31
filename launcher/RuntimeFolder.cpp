#include "RuntimeFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtGlobal>

namespace launcher {

void RuntimeFolder::keepOffTheRoot() {
    // Qt reports a missing temporary folder as an empty path.
    if (!QDir::tempPath().isEmpty()) return;
    if (QFileInfo(qEnvironmentVariable("XDG_RUNTIME_DIR")).isDir()) return;
    // A static object: its destructor removes the folder at exit, the failure exits included.
    static QTemporaryDir folder(QStringLiteral("/tmp/launcher-runtime-XXXXXX"));
    if (folder.isValid()) qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder.path()));
}

}  // namespace launcher
