#pragma once

namespace launcher {

// What differs between the launcher programs. Each program's build generates the definitions
// (cmake/Launcher.cmake, add_launcher).
class Deliverable {
public:
    static const char* movieFile();  // "VarkoviaTimes.swf": the resource name and the extracted name
    static const char* title();
    static int width();   // the player window's client size, equal to the movie's stage size
    static int height();
    // Registers the controls linked into this program with the ControlRegistry.
    static void registerControls();
};

}  // namespace launcher
