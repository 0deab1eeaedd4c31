#include "StageRoot.h"

#include "DocumentClassRegistry.h"
#include "RuntimeContext.h"

namespace rt {

void DocumentClasses::add(const std::string& className, Factory factory) {
    // Before main (a game's static registration) no context exists yet: the class is one of the
    // program's linked classes, which every context starts with. Later, it is the current
    // context's alone.
    if (RuntimeContext::exists())
        RuntimeContext::current().documentClasses().add(className, std::move(factory));
    else
        DocumentClassRegistry::linked().add(className, std::move(factory));
}

std::unique_ptr<StageRoot> DocumentClasses::create(const std::string& className) {
    return RuntimeContext::current().documentClasses().create(className);
}

bool DocumentClasses::has(const std::string& className) { return RuntimeContext::current().documentClasses().has(className); }

}  // namespace rt
