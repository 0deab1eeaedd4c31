#pragma once
#include <filesystem>

namespace launchertest {

// The asset set of the launcher test movie: a 24 x 24 tile picture "Assets_tile" (a red house
// with a dark roof on transparency), a 0.25 s mono beep "Assets_beep", a 0.5 s stereo chord
// "Assets_chord" and the font "Assets_label" (family "LABEL", DejaVu Sans, printable ASCII).
class LauncherTestMedia {
public:
    static constexpr double kBeepSeconds = 0.25;
    static constexpr double kChordSeconds = 0.5;
    static constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // Writes the files and manifest.txt into `folder`. Throws std::runtime_error.
    static void write(const std::filesystem::path& folder);
};

}  // namespace launchertest
