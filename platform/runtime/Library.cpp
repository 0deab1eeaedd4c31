/*
 * Each call goes to the asset library of the runtime context that is current at that moment, so
 * nothing is held here and the same class name can give different results under different
 * contexts.
 */
#include "Library.h"

#include "AssetLibrary.h"
#include "RuntimeContext.h"

namespace rt {

void Library::install(std::shared_ptr<const Movie> movie) { RuntimeContext::current().library().install(std::move(movie)); }

// A null movie takes the same path as a real one.
void Library::clear() { install(nullptr); }

std::shared_ptr<const BitmapData> Library::bitmap(const std::string& className) {
    return RuntimeContext::current().library().bitmap(className);
}

std::shared_ptr<const Sound> Library::sound(const std::string& className) {
    return RuntimeContext::current().library().sound(className);
}

std::shared_ptr<const FontData> Library::font(const std::string& className) {
    return RuntimeContext::current().library().font(className);
}

}  // namespace rt
