#pragma once
#include <functional>
#include <memory>
#include <string>

namespace rt {

class BitmapData;
class Stage;

// The movie's root object (its document class), driven by the player window or the headless
// runner: whole logic steps, then drawn frames of its logical screen, presented enlarged by zoom().
class StageRoot {
public:
    virtual ~StageRoot() = default;

    // Called once when placed on the stage, before the first step.
    virtual void addedToStage(Stage& stage) = 0;
    // One logic step of stepMilliseconds().
    virtual void step() = 0;
    // Draws the current frame into screen().
    virtual void render() = 0;
    // The logical screen (the camera buffer), logical size.
    virtual const BitmapData& screen() const = 0;
    virtual int zoom() const = 0;
    virtual int stepMilliseconds() const = 0;
    virtual int frameRate() const = 0;
};

// Document classes by class name, in the current runtime context. Each game registers its own
// from a static object, before main: that makes it one of the program's linked classes, which
// every context starts with (DocumentClassRegistry).
class DocumentClasses {
public:
    using Factory = std::function<std::unique_ptr<StageRoot>()>;
    static void add(const std::string& className, Factory factory);
    // nullptr when no class of that name is registered.
    static std::unique_ptr<StageRoot> create(const std::string& className);
    static bool has(const std::string& className);
};

}  // namespace rt
