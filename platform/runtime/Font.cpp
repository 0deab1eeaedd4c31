/*
 * Passes each call to the font registry of whichever runtime context is current at that moment; no
 * fonts are held here.
 */
#include "Font.h"

#include "FontRegistry.h"
#include "RuntimeContext.h"

namespace rt {

void Font::registerFont(std::shared_ptr<const FontData> font) { RuntimeContext::current().fonts().add(std::move(font)); }

std::shared_ptr<const FontData> Font::find(const std::string& family) { return RuntimeContext::current().fonts().find(family); }

void Font::clearRegistry() { RuntimeContext::current().fonts().clear(); }

}  // namespace rt
