#pragma once
#include <QString>
#include <QStringList>

namespace launchertest {

// Keys and pointer the way a person uses them, through xdotool (the XTEST extension).
class Xdotool {
public:
    // Runs xdotool with `arguments` on `display`; true when it ran and succeeded.
    static bool run(const QString& display, const QStringList& arguments);
};

}  // namespace launchertest
