#pragma once

namespace launcher {

// Qt keeps per-user runtime files in the folder named by XDG_RUNTIME_DIR. Without a usable one it
// makes "runtime-<user>" in the temporary folder, and when the temporary folder is missing that
// lands at the filesystem root. Nothing of the launcher's may be written there.
class RuntimeFolder {
public:
    // Called before the application object exists. When the temporary folder is missing and
    // XDG_RUNTIME_DIR names no folder, makes a private runtime folder below /tmp for this process,
    // names it in XDG_RUNTIME_DIR and removes it when the process ends (also through exit()).
    static void keepOffTheRoot();
};

}  // namespace launcher
