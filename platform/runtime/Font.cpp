#include "Font.h"

#include <map>
#include <mutex>

namespace rt {
namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<const FontData>> fonts;
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

void Font::registerFont(std::shared_ptr<const FontData> font) {
    if (!font) return;
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.fonts[font->family] = std::move(font);
}

std::shared_ptr<const FontData> Font::find(const std::string& family) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    const auto it = r.fonts.find(family);
    return it == r.fonts.end() ? nullptr : it->second;
}

void Font::clearRegistry() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.fonts.clear();
}

}  // namespace rt
