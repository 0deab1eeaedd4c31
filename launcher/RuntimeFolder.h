#pragma once

namespace launcher {

// Qt keeps per-user runtime files in the folder named by XDG_RUNTIME_DIR. Without that variable
// it makes "runtime-<user>" in the temporary folder, and when the temporary folder is missing that
// lands at the filesystem root. Nothing of the launcher's may be written there.
class RuntimeFolder {
public:
    // Called before the application object exists. When XDG_RUNTIME_DIR is unset and the
    // temporary folder is missing, points XDG_RUNTIME_DIR at a folder that can never be made:
    // Qt then goes without a runtime folder (with a warning) instead of writing at the root.
    static void keepOffTheRoot();
    // The folder used then: below a device, so not even root can create it.
    static constexpr const char* kUnavailable = "/dev/null/no-runtime-folder";
};

}  // namespace launcher
