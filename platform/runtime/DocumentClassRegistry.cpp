/*
 * Keeps factories by class name and runs the matching one for each stage root asked for.
 */
#include "DocumentClassRegistry.h"

#include "StageRoot.h"

namespace rt {

DocumentClassRegistry& DocumentClassRegistry::linked() {
    // Built on the first call, so static objects elsewhere can register whatever their
    // initialisation order.
    static DocumentClassRegistry classes;
    return classes;
}

void DocumentClassRegistry::add(const std::string& className, Factory factory) { classes_[className] = std::move(factory); }

std::unique_ptr<StageRoot> DocumentClassRegistry::create(const std::string& className) const {
    const auto it = classes_.find(className);
    // Calling an empty std::function would throw.
    if (it == classes_.end() || !it->second) return nullptr;
    return it->second();
}

}  // namespace rt
