#pragma once
#include <memory>

namespace rt {

class AssetLibrary;
class AudioMixer;
class DocumentClassRegistry;
class FontRegistry;
class RandomSource;

// Everything one running movie owns: its sound mixer, its asset library, the fonts it registered,
// its random source and the document classes it can create. The player makes one per movie it
// loads; the headless runner's users and the tests make one per run, so nothing carries over from
// one run to the next.
//
// The runtime's static entry points (AudioMixer::instance(), Library, Font, Random,
// DocumentClasses) and the framework's FlxG act on the current context: the one made last of
// those still alive. Code that runs outside any context (the tools) gets one made on first use.
class RuntimeContext {
public:
    RuntimeContext();  // becomes the current context
    ~RuntimeContext();  // the context current before it is current again
    RuntimeContext(const RuntimeContext&) = delete;
    RuntimeContext& operator=(const RuntimeContext&) = delete;

    static RuntimeContext& current();
    // Whether a context is alive (none is before main, when games register their classes).
    static bool exists();

    AudioMixer& mixer() { return *mixer_; }
    AssetLibrary& library() { return *library_; }
    FontRegistry& fonts() { return *fonts_; }
    RandomSource& random() { return *random_; }
    DocumentClassRegistry& documentClasses() { return *documentClasses_; }

private:
    // Declared so that the mixer, whose output thread may still pull, goes last.
    std::unique_ptr<AudioMixer> mixer_;
    std::unique_ptr<FontRegistry> fonts_;
    std::unique_ptr<AssetLibrary> library_;
    std::unique_ptr<RandomSource> random_;
    std::unique_ptr<DocumentClassRegistry> documentClasses_;
};

}  // namespace rt
