#pragma once
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "FontData.h"

namespace rt {

// The embedded fonts of one running movie by family name ("system", "FEED", "HEAD" ...), which its
// text fields draw with. Registering a family again replaces it.
class FontRegistry {
public:
    void add(std::shared_ptr<const FontData> font);
    std::shared_ptr<const FontData> find(const std::string& family) const;  // nullptr if unknown
    void clear();

private:
    mutable std::mutex mutex_;
    std::map<std::string, std::shared_ptr<const FontData>> fonts_;
};

}  // namespace rt
