/*
 * Checks how a group updates, draws, adds, removes, sorts and destroys its members, and how
 * objects test for overlap. No game is started: the groups are called directly. Probes write each
 * call they receive into a log shared by the test, so one comparison covers both which calls were
 * made and their order. Empty slots, which are null members, are mixed in because the group has to
 * keep working around them.
 */
#include <gtest/gtest.h>

#include "kit/FlxGroup.h"
#include "kit/FlxObject.h"

namespace kittest {
namespace {

using kit::FlxBasic;
using kit::FlxGroup;
using kit::FlxObject;

// Logs its update phases and draws as "<name>:<what>".
class Probe : public FlxObject {
public:
    // The parameter y hides the field of the same name, hence this->y in the body. The log is not
    // owned and must outlive the probe.
    Probe(std::vector<std::string>* log, std::string name, double y = 0) : log_(log), name_(std::move(name)) {
        this->y = y;
    }
    void preUpdate() override { log_->push_back(name_ + ":pre"); }
    void update() override { log_->push_back(name_ + ":update"); }
    void postUpdate() override { log_->push_back(name_ + ":post"); }
    void draw() override { log_->push_back(name_ + ":draw"); }
    void destroy() override { log_->push_back(name_ + ":destroy"); }
    const std::string& name() const { return name_; }

private:
    std::vector<std::string>* log_;
    std::string name_;
};

TEST(FlxGroupTest, UpdatesAndDrawsInOrderSkippingEmptySlotsAndHonouringFlags) {
    std::vector<std::string> log;
    FlxGroup group;
    auto a = group.add(std::make_shared<Probe>(&log, "a"));
    group.members.push_back(nullptr);
    auto hidden = group.add(std::make_shared<Probe>(&log, "hidden"));
    auto inactive = group.add(std::make_shared<Probe>(&log, "inactive"));
    auto gone = group.add(std::make_shared<Probe>(&log, "gone"));
    auto nested = group.add(std::make_shared<FlxGroup>());
    nested->add(std::make_shared<Probe>(&log, "inner"));
    hidden->visible = false;
    inactive->active = false;
    gone->exists = false;

    group.update();
    // A hidden member is still updated, an inactive one is not, and one that does not exist is
    // skipped. The nested group passes all three phases on to its own member.
    EXPECT_EQ(log, (std::vector<std::string>{"a:pre", "a:update", "a:post", "hidden:pre", "hidden:update",
                                             "hidden:post", "inner:pre", "inner:update", "inner:post"}));
    log.clear();
    group.draw();
    // The flags act the other way round here: the inactive member is drawn and the hidden one is
    // not.
    EXPECT_EQ(log, (std::vector<std::string>{"a:draw", "inactive:draw", "inner:draw"}));
}

TEST(FlxGroupTest, AddFillsTheFirstEmptySlotAndNeverAddsTwice) {
    std::vector<std::string> log;
    FlxGroup group;
    auto a = group.add(std::make_shared<Probe>(&log, "a"));
    auto b = group.add(std::make_shared<Probe>(&log, "b"));
    // Already a member, so the length stays at 2.
    group.add(a);
    EXPECT_EQ(group.length(), 2);
    group.remove(a.get());
    EXPECT_EQ(group.length(), 2) << "remove without splice leaves an empty slot";
    EXPECT_EQ(group.members[0], nullptr);
    // Takes slot 0, left empty by removing a, instead of making the group longer.
    auto c = group.add(std::make_shared<Probe>(&log, "c"));
    EXPECT_EQ(group.members[0], c);
    // With splice the slot itself goes, so the length drops from 2 to 1.
    group.remove(b.get(), true);
    EXPECT_EQ(group.length(), 1);
}

class ByNameDescending : public FlxGroup {
public:
    // A negative result puts a first: for "d" and "a" it returns -1, so "d" comes before "a". The
    // casts hold only while every member is a Probe.
    int sortHandler(const FlxBasic& a, const FlxBasic& b) const override {
        const auto& na = static_cast<const Probe&>(a).name();
        const auto& nb = static_cast<const Probe&>(b).name();
        return na > nb ? -1 : na < nb ? 1 : 0;
    }
};

TEST(FlxGroupTest, SortUsesTheHandlerAndPutsEmptySlotsLast) {
    std::vector<std::string> log;
    FlxGroup byY;
    // With the default handler the y values 30, 10 and 20 sort upwards to high, mid, low, and both
    // empty slots move to the end.
    byY.members = {std::make_shared<Probe>(&log, "low", 30), nullptr, std::make_shared<Probe>(&log, "high", 10),
                   nullptr, std::make_shared<Probe>(&log, "mid", 20)};
    byY.sort();
    std::string order;
    for (const auto& m : byY.members) order += m ? static_cast<Probe&>(*m).name() + " " : "_ ";
    EXPECT_EQ(order, "high mid low _ _ ");

    ByNameDescending byName;
    for (const char* n : {"b", "d", "a", "c"}) byName.add(std::make_shared<Probe>(&log, n));
    byName.sort();
    order.clear();
    for (const auto& m : byName.members) order += static_cast<Probe&>(*m).name();
    EXPECT_EQ(order, "dcba");
}

TEST(FlxGroupTest, DestroyDestroysEveryMemberInOrderAndEmptiesTheGroup) {
    std::vector<std::string> log;
    FlxGroup group;
    group.add(std::make_shared<Probe>(&log, "a"));
    // An empty slot between members, which destroy() has to step over to reach those after it.
    group.members.push_back(nullptr);
    auto nested = group.add(std::make_shared<FlxGroup>());
    nested->add(std::make_shared<Probe>(&log, "inner"));
    group.add(std::make_shared<Probe>(&log, "b"));
    group.destroy();
    EXPECT_EQ(log, (std::vector<std::string>{"a:destroy", "inner:destroy", "b:destroy"}));
    EXPECT_EQ(group.length(), 0);
}

TEST(FlxObjectTest, OverlapsPointIsStrictlyInside) {
    const FlxObject box(10, 20, 30, 40);
    struct Case {
        double x, y;
        bool inside;
    };
    // The box spans x 10 to 40 and y 20 to 60. Points 0.01 inside a corner count, while points
    // exactly on an edge or corner do not.
    const Case cases[] = {{25, 40, true},  {10.01, 20.01, true}, {39.99, 59.99, true}, {10, 40, false},
                          {40, 40, false}, {25, 20, false},      {25, 60, false},     {9, 40, false},
                          {10, 20, false}, {40, 60, false}};
    for (const Case& c : cases)
        EXPECT_EQ(box.overlapsPoint({c.x, c.y}), c.inside) << c.x << "," << c.y;
}

TEST(FlxObjectTest, OverlapsIsAStrictBoxOverlap) {
    const FlxObject box(0, 0, 50, 50);
    struct Case {
        double x, y, w, h;
        bool overlap;
    };
    // Boxes that only touch do not overlap: one starting at x = 50 meets the edge at 50. The one
    // at -9.5 with width 10 reaches 0.5 and does overlap.
    const Case cases[] = {{50, 0, 50, 50, false},  {-50, 0, 50, 50, false}, {0, 50, 50, 50, false},
                          {0, -50, 50, 50, false}, {49.5, 0, 10, 10, true}, {-9.5, -9.5, 10, 10, true},
                          {10, 10, 5, 5, true},    {-10, -10, 100, 100, true}, {50, 50, 10, 10, false}};
    for (const Case& c : cases) {
        const FlxObject other(c.x, c.y, c.w, c.h);
        EXPECT_EQ(box.overlaps(other), c.overlap) << c.x << "," << c.y;
        // Asked from both sides, since the answer must not depend on which box is the caller, even
        // when one contains the other.
        EXPECT_EQ(other.overlaps(box), c.overlap) << c.x << "," << c.y;
    }
}

}  // namespace
}  // namespace kittest
