/*
 * Keeps one program-wide map from lower-cased class id to factory; add and create both lower the
 * id, so its case does not matter.
 */
#include "host/ControlRegistry.h"

#include <map>

#include "host/AxControl.h"

namespace rt {

namespace {

std::map<QString, ControlRegistry::Factory>& registry() {
    static std::map<QString, ControlRegistry::Factory> controls;
    return controls;
}

}  // namespace

void ControlRegistry::add(const QString& classId, Factory factory) {
    // Adding an id again replaces its earlier factory.
    registry()[classId.toLower()] = std::move(factory);
}

std::unique_ptr<AxControl> ControlRegistry::create(const QString& classId, QWidget* parent) {
    auto it = registry().find(classId.toLower());
    if (it == registry().end() || !it->second) return nullptr;
    return it->second(parent);
}

}  // namespace rt
