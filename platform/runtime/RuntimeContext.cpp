#include "RuntimeContext.h"

#include <algorithm>
#include <vector>

#include "AssetLibrary.h"
#include "AudioMixer.h"
#include "DocumentClassRegistry.h"
#include "FontRegistry.h"
#include "RandomSource.h"

namespace rt {
namespace {

// The live contexts, oldest first. Contexts are made, used and ended on the program's main thread.
std::vector<RuntimeContext*>& live() {
    static std::vector<RuntimeContext*> contexts;
    return contexts;
}

}  // namespace

RuntimeContext::RuntimeContext()
    : mixer_(std::make_unique<AudioMixer>()),
      fonts_(std::make_unique<FontRegistry>()),
      library_(std::make_unique<AssetLibrary>(*fonts_)),
      random_(std::make_unique<RandomSource>()),
      documentClasses_(std::make_unique<DocumentClassRegistry>(DocumentClassRegistry::linked())) {
    live().push_back(this);
}

RuntimeContext::~RuntimeContext() { std::erase(live(), this); }

bool RuntimeContext::exists() { return !live().empty(); }

RuntimeContext& RuntimeContext::current() {
    if (live().empty()) {
        // Outside any context (a tool's main): one for the rest of the program.
        static RuntimeContext program;
    }
    return *live().back();
}

}  // namespace rt
