/*
 * Keeps shared fonts by family name, holding one mutex around every map access.
 */
#include "FontRegistry.h"

namespace rt {

void FontRegistry::add(std::shared_ptr<const FontData> font) {
    if (!font) return;
    std::lock_guard lock(mutex_);
    fonts_[font->family] = std::move(font);
}

std::shared_ptr<const FontData> FontRegistry::find(const std::string& family) const {
    std::lock_guard lock(mutex_);
    const auto it = fonts_.find(family);
    // The caller's copy shares ownership, so the font survives a later clear() or replacement.
    return it == fonts_.end() ? nullptr : it->second;
}

void FontRegistry::clear() {
    std::lock_guard lock(mutex_);
    fonts_.clear();
}

}  // namespace rt
