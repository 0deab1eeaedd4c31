#include "StageRoot.h"

#include <map>

namespace rt {
namespace {

std::map<std::string, DocumentClasses::Factory>& registry() {
    static std::map<std::string, DocumentClasses::Factory> classes;
    return classes;
}

}  // namespace

void DocumentClasses::add(const std::string& className, Factory factory) {
    registry()[className] = std::move(factory);
}

std::unique_ptr<StageRoot> DocumentClasses::create(const std::string& className) {
    const auto it = registry().find(className);
    if (it == registry().end() || !it->second) return nullptr;
    return it->second();
}

bool DocumentClasses::has(const std::string& className) { return registry().contains(className); }

}  // namespace rt
