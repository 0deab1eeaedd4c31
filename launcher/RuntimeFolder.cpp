#include "RuntimeFolder.h"

#include <QDir>
#include <QtGlobal>

namespace launcher {

void RuntimeFolder::keepOffTheRoot() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
    // Qt reports a missing temporary folder as an empty path.
    if (!QDir::tempPath().isEmpty()) return;
    qputenv("XDG_RUNTIME_DIR", kUnavailable);
}

}  // namespace launcher
