/*
 * Checks that a stage listener stays attached exactly as long as the object holding it. The tests
 * dispatch mouse events on a bare stage and count the calls, before and after the listener is
 * destroyed, moved from or assigned over.
 */
#include <gtest/gtest.h>

#include "kit/StageListener.h"

namespace kittest {
namespace {

using Type = rt::Stage::EventType;

// An owner that counts presses through a listener it holds.
struct Owner {
    // The callback captures this, so an Owner must stay at one address; the tests keep it in a
    // unique_ptr. count is set after listener, but is read only on a dispatch.
    explicit Owner(rt::Stage& stage, int* presses)
        : listener(stage, Type::MouseDown, [this](const rt::StageEvent&) { ++*count; }), count(presses) {}
    kit::StageListener listener;
    int* count;
};

TEST(StageListenerTest, ListenerIsDetachedWhenItsOwnerIsDestroyed) {
    rt::Stage stage(100, 100);
    int presses = 0;
    auto owner = std::make_unique<Owner>(stage, &presses);
    stage.dispatch(Type::MouseDown, {1, 1});
    EXPECT_EQ(presses, 1);
    owner.reset();
    stage.dispatch(Type::MouseDown, {1, 1});
    EXPECT_EQ(presses, 1);
}

TEST(StageListenerTest, MovingKeepsOneAttachmentAndAssigningDetachesTheOld) {
    rt::Stage stage(100, 100);
    int a = 0, b = 0;
    kit::StageListener first(stage, Type::MouseUp, [&](const rt::StageEvent&) { ++a; });
    kit::StageListener moved(std::move(first));
    EXPECT_FALSE(first.attached());
    stage.dispatch(Type::MouseUp, {});
    EXPECT_EQ(a, 1);
    // Assigning drops the first callback, so the next event raises b alone and a stays at 1.
    moved = kit::StageListener(stage, Type::MouseUp, [&](const rt::StageEvent&) { ++b; });
    stage.dispatch(Type::MouseUp, {});
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
}

TEST(StageListenerTest, AnOwnerDestroyedDuringADispatchIsNotCalledAgain) {
    rt::Stage stage(100, 100);
    int presses = 0;
    std::unique_ptr<Owner> owner;
    // Runs first and destroys the owner while the stage is still delivering the same event.
    kit::StageListener killer(stage, Type::MouseDown, [&](const rt::StageEvent&) { owner.reset(); });
    owner = std::make_unique<Owner>(stage, &presses);  // registered after the killer
    stage.dispatch(Type::MouseDown, {});
    EXPECT_EQ(presses, 0);
    EXPECT_FALSE(owner);
}

TEST(StageListenerTest, WithoutAStageTheListenerStaysDetached) {
    kit::StageListener l(Type::MouseDown, [](const rt::StageEvent&) {});
    EXPECT_FALSE(l.attached());
}

}  // namespace
}  // namespace kittest
