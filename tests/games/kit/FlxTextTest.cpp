#include "KitFixture.h"
#include "kit/FlxCamera.h"
#include "kit/FlxG.h"
#include "kit/FlxText.h"

namespace kittest {
namespace {

using kit::FlxG;
using kit::FlxText;

class FlxTextTest : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        FlxG::camera = &camera_;
        camera_.fill(0xFF000000);
    }
    void TearDown() override {
        FlxG::camera = nullptr;
        KitFixture::TearDown();
    }
    // Columns of the camera buffer holding a pixel of the colour.
    int firstColumnOf(std::uint32_t colour) const {
        for (int x = 0; x < camera_.buffer.width(); ++x)
            for (int y = 0; y < camera_.buffer.height(); ++y)
                if (camera_.buffer.getPixel32(x, y) == colour) return x;
        return -1;
    }
    kit::FlxCamera camera_{120, 60, 1};
};

TEST_F(FlxTextTest, DefaultsAreSystemSize8WhiteLeft) {
    FlxText t(0, 0, 100, "Hi");
    EXPECT_EQ(t.getFont(), "system");
    EXPECT_EQ(t.getSize(), 8);
    EXPECT_EQ(t.color & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(t.getAlignment(), "left");
    EXPECT_EQ(t.width, 100);
    t.draw();
    EXPECT_GE(firstColumnOf(0xFFFFFFFF), 0);
    EXPECT_LT(firstColumnOf(0xFFFFFFFF), 6);
}

TEST_F(FlxTextTest, HeightFollowsTheWrappedTextAtOnce) {
    FlxText t(0, 0, 60, "One");
    const double oneLine = t.height;
    EXPECT_GT(oneLine, 4);
    t.setText("One two three four five six seven eight");
    EXPECT_GT(t.height, 2.5 * (oneLine - 4)) << "wrapped into several lines";
    const double small = t.height;
    t.setSize(16);
    EXPECT_GT(t.height, small);
    t.setText("");
    EXPECT_LE(t.height, oneLine);
}

TEST_F(FlxTextTest, FormatSetsColourAlignmentAndShadow) {
    FlxText t(0, 10, 120, "Mid");
    t.setFormat("HEAD", 8, 0xFFCDB077, "center", 0xFF2B211C);
    EXPECT_EQ(t.getFont(), "HEAD");
    t.draw();
    const int textLeft = firstColumnOf(0xFFCDB077);
    EXPECT_GT(textLeft, 45);
    EXPECT_LT(textLeft, 60);
    EXPECT_GE(firstColumnOf(0xFF2B211C), textLeft) << "the shadow lies one pixel right and down";

    camera_.fill(0xFF000000);
    t.setAlignment("right");
    t.draw();
    EXPECT_GT(firstColumnOf(0xFFCDB077), 95);

    camera_.fill(0xFF000000);
    t.color = 0xFF20A000;  // the text colour, not a tint
    t.shadow = 0;
    t.draw();
    EXPECT_GT(firstColumnOf(0xFF20A000), 0);
    EXPECT_EQ(firstColumnOf(0xFF2B211C), -1);
}

TEST_F(FlxTextTest, AnUnknownFontDrawsNothingAndDoesNotFail) {
    FlxText t(0, 0, 100, "Hi");
    t.setFont("NOSUCHFONT");
    t.draw();
    EXPECT_EQ(firstColumnOf(0xFFFFFFFF), -1);
}

// A turned text without smoothing moves whole letters: every pixel of the upright text is drawn,
// none is lost or doubled, and the line climbs from one end to the other. The outline rings the
// letters without covering them.
TEST_F(FlxTextTest, TurnedTextKeepsEveryLetterPixelAndOutlineRingsIt) {
    // Pixels of the colour, and the lowest row holding one right of x 90.
    auto inkPixels = [this](std::uint32_t colour, int& bottomRight) {
        int n = 0;
        bottomRight = -1;
        for (int y = 0; y < camera_.buffer.height(); ++y)
            for (int x = 0; x < camera_.buffer.width(); ++x)
                if (camera_.buffer.getPixel32(x, y) == colour) {
                    ++n;
                    if (x > 90) bottomRight = std::max(bottomRight, y);
                }
        return n;
    };
    FlxText upright(0, 20, 120, "GUILTY INNOCENT MMMM");
    upright.setFormat("system", 8, 0xFF20A000);
    upright.draw();
    int uprightRight = 0;
    const int uprightInk = inkPixels(0xFF20A000, uprightRight);
    ASSERT_GT(uprightInk, 100);

    for (const double angle : {5.0, -5.0}) {
        SCOPED_TRACE(angle);
        camera_.fill(0xFF000000);
        FlxText turned(0, 20, 120, "GUILTY INNOCENT MMMM");
        turned.setFormat("system", 8, 0xFF20A000);
        turned.angle = angle;
        turned.outline = 0xFF101010;
        turned.draw();
        int right = 0;
        EXPECT_EQ(inkPixels(0xFF20A000, right), uprightInk);
        // Clockwise (positive) turns lower the right end; the left end rises.
        if (angle > 0) EXPECT_GT(right, uprightRight);
        else EXPECT_LT(right, uprightRight);
        int outlineRight = 0;
        EXPECT_GT(inkPixels(0xFF101010, outlineRight), uprightInk / 2);
    }
}

}  // namespace
}  // namespace kittest
