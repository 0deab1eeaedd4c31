/*
 * Turns a blend mode's name into its enum value by exact, case-sensitive comparison.
 */
#include "ColorTransform.h"

#include <cstring>

namespace rt {

BlendMode blendModeFromName(const char* name) {
    // strcmp must not be given null.
    if (!name) return BlendMode::Normal;
    if (std::strcmp(name, "screen") == 0) return BlendMode::Screen;
    if (std::strcmp(name, "multiply") == 0) return BlendMode::Multiply;
    if (std::strcmp(name, "overlay") == 0) return BlendMode::Overlay;
    return BlendMode::Normal;
}

}  // namespace rt
