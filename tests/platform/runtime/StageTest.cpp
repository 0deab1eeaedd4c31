/*
 * Checks that a stage passes events to its listeners by type and in the order they were added, and
 * that the listener list may change while a dispatch is running. Listeners append to a list or
 * raise a counter, and the tests compare what was recorded after each dispatch. The last test
 * covers creating document classes by name within a runtime context.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/RuntimeContext.h"
#include "runtime/Stage.h"
#include "runtime/StageRoot.h"

namespace rt {
namespace {

using Type = Stage::EventType;

TEST(StageTest, ListenersRunInOrderForTheirTypeAndSeeThePointer) {
    Stage stage(450, 380);
    std::vector<std::string> calls;
    stage.addEventListener(Type::MouseDown, [&](const StageEvent& e) { calls.push_back("a" + std::to_string(int(e.stageX))); });
    stage.addEventListener(Type::MouseUp, [&](const StageEvent&) { calls.push_back("up"); });
    // Reading the pointer from the stage, not from the event, shows that it is updated before the
    // listeners run.
    stage.addEventListener(Type::MouseDown, [&](const StageEvent&) { calls.push_back("b" + std::to_string(int(stage.mouseY()))); });
    stage.dispatch(Type::MouseDown, {12, 34});
    EXPECT_EQ(calls, (std::vector<std::string>{"a12", "b34"}));
    // Key events leave the pointer where it was.
    stage.dispatch(Type::KeyDown, {0, 0, Key::Zero});
    EXPECT_EQ(stage.mouseX(), 12);
    EXPECT_EQ(stage.mouseY(), 34);
}

TEST(StageTest, ListenerRemovedDuringDispatchIsNotCalledAfterwards) {
    Stage stage(10, 10);
    std::vector<std::string> calls;
    // Declared ahead of the listeners, which capture them by reference: the first one reads the id
    // of a listener that is added after it.
    Stage::ListenerId second = 0, self = 0;
    stage.addEventListener(Type::MouseDown, [&](const StageEvent&) {
        calls.push_back("first");
        stage.removeEventListener(second);  // a later listener of this very dispatch
    });
    second = stage.addEventListener(Type::MouseDown, [&](const StageEvent&) { calls.push_back("second"); });
    self = stage.addEventListener(Type::MouseDown, [&](const StageEvent&) {
        calls.push_back("self");
        stage.removeEventListener(self);  // removes itself while running
    });
    // In the first round "second" is removed before its turn and "self" runs once. The second
    // round leaves only "first", whose repeated removal of "second" has no effect.
    stage.dispatch(Type::MouseDown, {});
    stage.dispatch(Type::MouseDown, {});
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "self", "first"}));
}

TEST(StageTest, ListenerAddedDuringDispatchRunsFromTheNextOne) {
    Stage stage(10, 10);
    int added = 0, outer = 0;
    stage.addEventListener(Type::MouseUp, [&](const StageEvent&) {
        // Only the first call adds a listener, so the second dispatch finds exactly one and the
        // count ends at 1.
        if (outer++ == 0) stage.addEventListener(Type::MouseUp, [&](const StageEvent&) { ++added; });
    });
    stage.dispatch(Type::MouseUp, {});
    EXPECT_EQ(added, 0);
    stage.dispatch(Type::MouseUp, {});
    EXPECT_EQ(added, 1);
}

// A listener dispatches another event type and removes that type's listener between two such
// dispatches. Only the move to 1,1 is counted: the one to 2,2 and the one sent after the outer
// dispatch come after the removal.
TEST(StageTest, NestedDispatchKeepsRemovalsSafe) {
    Stage stage(10, 10);
    int moves = 0;
    Stage::ListenerId move = stage.addEventListener(Type::MouseMove, [&](const StageEvent&) { ++moves; });
    stage.addEventListener(Type::MouseDown, [&](const StageEvent&) {
        stage.dispatch(Type::MouseMove, {1, 1});
        stage.removeEventListener(move);
        stage.dispatch(Type::MouseMove, {2, 2});
    });
    stage.dispatch(Type::MouseDown, {});
    stage.dispatch(Type::MouseMove, {});
    EXPECT_EQ(moves, 1);
    stage.removeEventListener(12345);  // unknown ids are ignored
}

// The least a root needs to be created. It has no bitmap to return, so screen() throws, and the
// zoom of 3 is what the test below recognises it by.
class EmptyRoot : public StageRoot {
public:
    void addedToStage(Stage&) override {}
    void step() override {}
    void render() override {}
    const BitmapData& screen() const override { throw std::logic_error("no screen"); }
    int zoom() const override { return 3; }
    int stepMilliseconds() const override { return 16; }
    int frameRate() const override { return 30; }
};

TEST(DocumentClassesTest, CreatesRegisteredClassesByName) {
    // Must exist before the class is added: the registration goes into the current context and so
    // stays out of other tests.
    RuntimeContext context;
    DocumentClasses::add("TestDocument", [] { return std::make_unique<EmptyRoot>(); });
    EXPECT_TRUE(DocumentClasses::has("TestDocument"));
    const auto root = DocumentClasses::create("TestDocument");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->zoom(), 3);
    // An unknown name is no error: has() says false and create() returns null.
    EXPECT_FALSE(DocumentClasses::has("Missing"));
    EXPECT_EQ(DocumentClasses::create("Missing"), nullptr);
}

}  // namespace
}  // namespace rt
