#pragma once
#include <memory>
#include <string>

#include "FontData.h"

namespace rt {

// The embedded fonts by family name ("system", "FEED", "HEAD" ...), which text fields draw with:
// the font registry of the current runtime context. Registering a family again replaces it.
class Font {
public:
    static void registerFont(std::shared_ptr<const FontData> font);
    static std::shared_ptr<const FontData> find(const std::string& family);  // nullptr if unknown
    static void clearRegistry();
};

}  // namespace rt
