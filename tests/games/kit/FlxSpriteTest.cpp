/*
 * Checks how a sprite turns its picture into the frame it shows, and that frame into pixels in a
 * camera. A test sets fields on a sprite and reads either framePixels(), where frame, tint and
 * mirroring count, or the camera buffer after draw(), where position, scale, angle, alpha and
 * blend count as well. The camera and the step length are globals in FlxG, set before each test
 * because draw() and postUpdate() work from them. Animation time passes through postUpdate()
 * calls, so the tests measure it in steps.
 */
#include <cmath>

#include "KitFixture.h"
#include "kit/FlxCamera.h"
#include "kit/FlxCollision.h"
#include "kit/FlxG.h"
#include "kit/FlxSprite.h"
#include "kit/SharedFrames.h"

namespace kittest {
namespace {

using kit::FlxG;
using kit::FlxSprite;

// Sprites drawn into a camera of their own, without a game.
class FlxSpriteTest : public KitFixture {
protected:
    // The elapsed time of 0.016 s is the step the animation tests count in; opaque black is the
    // background that drawn colours are worked out against.
    void SetUp() override {
        KitFixture::SetUp();
        FlxG::camera = &camera_;
        FlxG::elapsed = 0.016;
        camera_.fill(0xFF000000);
    }
    // The global points at a member of this fixture, so it is cleared before the fixture goes and
    // leaves it dangling.
    void TearDown() override {
        FlxG::camera = nullptr;
        KitFixture::TearDown();
    }
    // A picture of 3 x 2 frames of 4 x 4, frame i filled with colour 0xFF0000(i + 1) * 0x10.
    static std::shared_ptr<rt::BitmapData> sheet() {
        auto bmp = std::make_shared<rt::BitmapData>(12, 8);
        for (int i = 0; i < 6; ++i) bmp->fillRect({(i % 3) * 4, (i / 3) * 4, 4, 4}, frameColour(i));
        return bmp;
    }
    static std::uint32_t frameColour(int i) { return 0xFF000000u | std::uint32_t((i + 1) * 0x10); }
    // Runs postUpdate() alone; each call adds one FlxG::elapsed to the animation, so 7 steps are
    // 0.112 s.
    static void advance(FlxSprite& s, int steps) {
        for (int i = 0; i < steps; ++i) s.postUpdate();
    }

    kit::FlxCamera camera_{64, 64, 2};
};

// A sprite drawn the same way frame after frame, as a still crowd is, shows a change made one step
// later exactly as a sprite drawn for the first time in the changed state does.
TEST_F(FlxSpriteTest, AChangeOneStepLaterIsDrawnAsAFreshSpriteDrawsIt) {
    struct Change {
        const char* name;
        void (*apply)(FlxSprite&);
    };
    const Change changes[] = {
        {"angle", [](FlxSprite& s) { s.angle += 30; }},
        {"tint", [](FlxSprite& s) { s.color = 0xFF80FF40; }},
        {"alpha", [](FlxSprite& s) { s.alpha = 0.5; }},
        {"whole-pixel move", [](FlxSprite& s) { s.x += 2; }},
        {"fractional move", [](FlxSprite& s) { s.y += 0.25; }},
        {"scale", [](FlxSprite& s) { s.scale.y = 2.2; }},
        {"frame", [](FlxSprite& s) { s.frame = 4; }},
        {"drawn on", [](FlxSprite& s) { s.drawLine(0, 0, 11, 7, 0xFFFFFF00); }},
    };
    // The fractional position, the turn and the scale make the drawn pixels depend on the whole
    // transform, not on a plain copy of the frame.
    auto place = [](FlxSprite& s) {
        s.loadGraphic(sheet(), true, false, 4, 4);
        s.frame = 1;
        s.x = 10.3;
        s.y = 12.6;
        s.scale.make(2, 2);
        s.angle = 10;
    };
    auto drawnAlone = [this](FlxSprite& s) {
        camera_.fill(0xFF000000);
        s.draw();
        return camera_.buffer;
    };
    for (const Change& change : changes) {
        FlxSprite kept, fresh, unchanged;
        place(kept);
        // Three equal draws come first, so anything the sprite keeps from one draw to the next is
        // in place when the change arrives; a stale result would then differ from the fresh
        // sprite's.
        for (int frame = 0; frame < 3; ++frame) drawnAlone(kept);
        change.apply(kept);
        const rt::BitmapData shown = drawnAlone(kept);
        place(fresh);
        change.apply(fresh);
        EXPECT_EQ(shown, drawnAlone(fresh)) << change.name;
        // Guards the comparison above: if a change had no visible effect, the kept and the fresh
        // sprite would agree whatever draw() did with it.
        place(unchanged);
        EXPECT_NE(shown, drawnAlone(unchanged)) << change.name << " changed nothing";
    }
}

TEST_F(FlxSpriteTest, FramesAreCutRowMajorFromThePicture) {
    FlxSprite s;
    s.loadGraphic(sheet(), true, false, 4, 4);
    // The sprite takes the frame's size, not the picture's. 12 / 4 = 3 columns by 8 / 4 = 2 rows
    // give 6 frames, and the origin is the frame's middle, 4 / 2 = 2.
    EXPECT_EQ(s.width, 4);
    EXPECT_EQ(s.height, 4);
    EXPECT_EQ(s.frames(), 6);
    EXPECT_EQ(s.origin.x, 2);
    for (int i = 0; i < 6; ++i) {
        s.frame = i;
        EXPECT_EQ(s.framePixels().getPixel32(1, 2), frameColour(i)) << i;
    }
    s.frame = 6;
    EXPECT_EQ(s.framePixels().getPixel32(1, 2), frameColour(5)) << "a frame past the end shows the last";
    FlxSprite single;
    single.loadGraphic(rt::AssetClass{"Assets_nextButtonImage"});
    single.frame = 2;  // as a highlighted or pressed button sets it
    EXPECT_EQ(single.framePixels().getPixel32(30, 12), 0xFF2B211Cu);

    FlxSprite square;  // animated without a size: square frames as tall as the picture
    // Squares of 8 fit once into the width of 12; the 4 columns left over make no frame.
    square.loadGraphic(sheet(), true);
    EXPECT_EQ(square.width, 8);
    EXPECT_EQ(square.frames(), 1);
    FlxSprite whole;
    whole.loadGraphic(sheet());
    EXPECT_EQ(whole.width, 12);
    EXPECT_EQ(whole.height, 8);
}

TEST_F(FlxSpriteTest, ReversedFramesAreMirroredWhenFacingLeft) {
    auto bmp = std::make_shared<rt::BitmapData>(8, 4);
    bmp->fillRect({0, 0, 1, 4}, 0xFFFF0000);  // frame 0: left column red
    FlxSprite s;
    // A frame is mirrored within its own 4 columns, so column x moves to 3 - x: the red goes from
    // 0 to 3, and column 0 shows the empty column 3.
    s.loadGraphic(bmp, true, true, 4, 4);
    EXPECT_EQ(s.framePixels().getPixel32(0, 0), 0xFFFF0000u);
    s.facing = FlxSprite::LEFT;
    EXPECT_EQ(s.framePixels().getPixel32(3, 0), 0xFFFF0000u);
    EXPECT_EQ(s.framePixels().getPixel32(0, 0), 0u);
}

TEST_F(FlxSpriteTest, AnimationAdvancesAtItsRateAndFinishesOnItsLastFrame) {
    FlxSprite s;
    s.loadGraphic(sheet(), true, false, 4, 4);
    // At 10 frames a second a frame lasts 0.1 s, so with steps of 0.016 s the changes fall on step
    // 7 (0.112 s) and step 13 (0.208 s).
    s.addAnimation("once", {1, 3, 5}, 10, false);
    s.addAnimation("loop", {2, 4}, 10, true);
    s.play("once");
    EXPECT_EQ(s.frame, 1);
    EXPECT_FALSE(s.finished);
    advance(s, 6);  // 0.096 s
    EXPECT_EQ(s.frame, 1);
    advance(s, 1);  // 0.112 s
    EXPECT_EQ(s.frame, 3);
    advance(s, 6);  // 0.208 s
    EXPECT_EQ(s.frame, 5);
    EXPECT_FALSE(s.finished);
    // A one-shot is finished only when its last frame's time has run out too, here at step 19, and
    // it then holds that frame.
    advance(s, 6);  // 0.304 s: past the last frame's time
    EXPECT_TRUE(s.finished);
    advance(s, 20);
    EXPECT_EQ(s.frame, 5);

    s.play("once");
    EXPECT_EQ(s.frame, 1) << "a finished one-shot starts again";
    EXPECT_FALSE(s.finished);
    advance(s, 7);
    s.play("once");
    EXPECT_EQ(s.frame, 3) << "a running one goes on...";
    s.play("once", true);
    EXPECT_EQ(s.frame, 1) << "...unless forced";

    // Another animation starts at its own first frame with its time at zero: 2, then 4 after 0.1
    // s, then 2 again after 0.2 s.
    s.play("loop");
    advance(s, 13);  // 0.208 s: two frame changes
    EXPECT_EQ(s.frame, 2);
    EXPECT_TRUE(s.finished) << "a loop counts as finished each time it wraps";
    advance(s, 3);
    s.play("loop");
    EXPECT_EQ(s.frame, 2) << "a running animation goes on when played again";
}

TEST_F(FlxSpriteTest, SettingTheFrameByHandStopsTheAnimation) {
    FlxSprite s;
    s.loadGraphic(sheet(), true, false, 4, 4);
    // At 60 frames a second the ten steps, 0.16 s, would bring nine changes, and 4 is not in the
    // list, so an animation still running would replace it.
    s.addAnimation("loop", {0, 1}, 60);
    s.play("loop");
    s.frame = 4;
    advance(s, 10);
    EXPECT_EQ(s.frame, 4);
}

TEST_F(FlxSpriteTest, TintMultipliesThePictureAndAlphaFadesItOnRealPixels) {
    struct Case {
        std::uint32_t picture, tint;
        double alpha;
        std::uint32_t expected;  // over black
    };
    // Each channel is picture x tint / 255, then mixed with the black below by alpha. In the last
    // row red is 0x80 x 0x80 / 255 = 0x40, halved to 0x20; green is 0xFF x 0x80 / 255 = 0x80,
    // halved to 0x40.
    const Case cases[] = {
        {0xFF808080, 0xFFFFFFFF, 1, 0xFF808080},
        {0xFF808080, 0xFFFF0000, 1, 0xFF800000},
        {0xFFFFFFFF, 0xFF20A000, 1, 0xFF20A000},
        {0xFFFFFFFF, 0x0000FF00, 1, 0xFF00FF00},  // the alpha byte of a tint is ignored
        {0xFFFFFFFF, 0xFFFFFFFF, 0.5, 0xFF808080},
        {0xFF80FF40, 0xFF808080, 0.5, 0xFF204010},
    };
    for (const Case& c : cases) {
        camera_.fill(0xFF000000);
        FlxSprite s(3, 5);
        s.makeGraphic(4, 4, c.picture);
        s.color = c.tint;
        s.alpha = c.alpha;
        s.draw();
        // The 4 x 4 sprite at (3, 5) covers x 3 to 6 and y 5 to 8, so this pixel is inside and x 2
        // and 7 are the columns just outside.
        const std::uint32_t got = camera_.buffer.getPixel32(4, 6);
        for (int shift : {0, 8, 16, 24})
            EXPECT_NEAR(int((got >> shift) & 0xFF), int((c.expected >> shift) & 0xFF), 2)
                << std::hex << c.picture << " tint " << c.tint << " alpha " << c.alpha << " got " << got;
        EXPECT_EQ(camera_.buffer.getPixel32(2, 6), 0xFF000000u) << "nothing drawn left of the sprite";
        EXPECT_EQ(camera_.buffer.getPixel32(7, 6), 0xFF000000u) << "nothing drawn right of the sprite";
    }
}

TEST_F(FlxSpriteTest, BlendModesReachTheBuffer) {
    struct Case {
        const char* blend;
        std::uint32_t expected;  // 0xFF808080 drawn over 0xFFFF8000
    };
    // The green channel shows the sums, 0x80 over 0x80: multiply gives 128 x 128 / 255 = 0x40, and
    // screen gives 255 - 127 x 127 / 255 = 0xC0.
    const Case cases[] = {{"", 0xFF808080}, {"normal", 0xFF808080}, {"multiply", 0xFF804000}, {"screen", 0xFFFFC080}};
    for (const Case& c : cases) {
        camera_.fill(0xFFFF8000);
        FlxSprite s(3, 5);
        s.makeGraphic(4, 4, 0xFF808080);
        s.blend = c.blend;
        s.draw();
        const std::uint32_t got = camera_.buffer.getPixel32(4, 6);
        for (int shift : {0, 8, 16, 24})
            EXPECT_NEAR(int((got >> shift) & 0xFF), int((c.expected >> shift) & 0xFF), 2)
                << c.blend << " got " << std::hex << got;
    }
}

TEST_F(FlxSpriteTest, DrawsAtPositionMinusOffsetAndScalesAboutTheOrigin) {
    FlxSprite s(20, 20);
    s.makeGraphic(4, 2, 0xFFFFFFFF);
    s.offset.make(2, 2);
    s.draw();
    EXPECT_EQ(camera_.buffer.getPixel32(18, 18), 0xFFFFFFFFu);
    EXPECT_EQ(camera_.buffer.getPixel32(17, 18), 0xFF000000u);
    EXPECT_EQ(camera_.buffer.getPixel32(22, 18), 0xFF000000u);

    camera_.fill(0xFF000000);
    s.offset.make(0, 0);
    s.scale.make(2, 2);  // origin (2, 1): covers x 18..26, y 19..23
    s.draw();
    EXPECT_EQ(camera_.buffer.getPixel32(18, 19), 0xFFFFFFFFu);
    EXPECT_EQ(camera_.buffer.getPixel32(25, 22), 0xFFFFFFFFu);
    EXPECT_EQ(camera_.buffer.getPixel32(17, 19), 0xFF000000u);
    EXPECT_EQ(camera_.buffer.getPixel32(26, 22), 0xFF000000u);
    EXPECT_EQ(camera_.buffer.getPixel32(18, 23), 0xFF000000u);
    // The matrix must agree with the pixels: scaling about the origin puts the corner at 20 + 2 -
    // 2 x 2 = 18 and 20 + 1 - 1 x 2 = 19.
    const rt::Point corner = s.getMatrix().transformPoint({0, 0});
    EXPECT_DOUBLE_EQ(corner.x, 18);
    EXPECT_DOUBLE_EQ(corner.y, 19);
}

TEST_F(FlxSpriteTest, DrawLineAndFillPaintTheSpritesOwnCopyOfASharedPicture) {
    FlxSprite a, b;
    a.loadGraphic(rt::AssetClass{"FlxSprite_ImgDefault"});
    b.loadGraphic(rt::AssetClass{"FlxSprite_ImgDefault"});
    a.fill(0x00000000);
    // A thickness of 2 at y 8 fills rows 7 and 8, and both end columns, 2 and 13, are painted.
    a.drawLine(2, 8, 13, 8, 0xFFFF0000, 2);
    EXPECT_EQ(a.framePixels().getPixel32(2, 7), 0xFFFF0000u);
    EXPECT_EQ(a.framePixels().getPixel32(13, 8), 0xFFFF0000u);
    EXPECT_EQ(a.framePixels().getPixel32(7, 6), 0u);
    EXPECT_EQ(a.framePixels().getPixel32(7, 9), 0u) << "two pixels thick, not three";
    EXPECT_EQ(b.framePixels().getPixel32(2, 7), 0xFFFFFFFFu) << "the other sprite keeps the library picture";
    EXPECT_EQ(rt::Library::bitmap("FlxSprite_ImgDefault")->getPixel32(2, 7), 0xFFFFFFFFu);
}

// Sprites on one picture showing the same frame with the same tint hold that frame once; a
// sprite that changes its tint, frame or picture gets its own and leaves the others as they were.
TEST_F(FlxSpriteTest, SpritesShowingTheSameFrameShareItUntilOneChanges) {
    // The count is global to the program, so it is compared with its own earlier value and not
    // with zero.
    const std::size_t heldBefore = kit::SharedFrames::held();
    {
        const std::shared_ptr<const rt::BitmapData> picture = sheet();
        FlxSprite a, b, c;
        for (FlxSprite* s : {&a, &b, &c}) {
            s->loadGraphic(picture, true, false, 4, 4);
            s->frame = 4;
            s->color = 0xFFFFFF00;  // the frames are blue: tinted, black
        }
        c.frame = 1;
        // Addresses are compared, not colours: equal pixels in two separate copies would not count
        // as sharing.
        const rt::BitmapData* shared = &a.framePixels();
        const std::uint32_t tinted = shared->getPixel32(1, 1);
        EXPECT_EQ(tinted, 0xFF000000u);
        EXPECT_EQ(&b.framePixels(), shared);
        EXPECT_NE(&c.framePixels(), shared);

        b.color = 0xFFFFFFFF;
        EXPECT_EQ(b.framePixels().getPixel32(1, 1), frameColour(4));
        EXPECT_EQ(&a.framePixels(), shared);
        EXPECT_EQ(a.framePixels().getPixel32(1, 1), tinted);

        b.color = a.color;
        b.drawLine(0, 5, 11, 5, 0xFFFFFF00);  // frame 4's second row, on b's own copy
        EXPECT_EQ(b.framePixels().getPixel32(1, 1), 0xFFFFFF00u);
        EXPECT_EQ(a.framePixels().getPixel32(1, 1), tinted) << "the line stays on b's picture";
        EXPECT_EQ(picture->getPixel32(5, 5), frameColour(4));

        FlxSprite whole;  // the whole picture untinted is the picture, not a copy of it
        whole.loadGraphic(picture);
        EXPECT_EQ(&whole.framePixels(), picture.get());
        // Loaded without reversed frames, the sprite ignores its facing and still shows the
        // picture itself.
        whole.facing = FlxSprite::LEFT;
        EXPECT_EQ(&whole.framePixels(), picture.get());
    }
    EXPECT_EQ(kit::SharedFrames::held(), heldBefore) << "frames no sprite shows are let go";
}

TEST_F(FlxSpriteTest, PicturesOfOneColourAreSharedUntilASpriteDrawsOnIt) {
    FlxSprite a, b, c;
    a.makeGraphic(6, 4, 0xFF204060);
    b.makeGraphic(6, 4, 0xFF204060);
    c.makeGraphic(6, 4, 0xFF204061);
    EXPECT_EQ(&a.pixels(), &b.pixels());
    EXPECT_NE(&c.pixels(), &a.pixels());
    EXPECT_EQ(c.pixels().getPixel32(5, 3), 0xFF204061u);

    b.drawLine(0, 1, 5, 1, 0xFFFFFFFF);
    EXPECT_NE(&b.pixels(), &a.pixels());
    EXPECT_EQ(b.framePixels().getPixel32(3, 1), 0xFFFFFFFFu);
    EXPECT_EQ(a.framePixels().getPixel32(3, 1), 0xFF204060u) << "the line stays on b's picture";
    // A sprite made after b's line must get the plain colour again; a line painted into the shared
    // picture would show here, at (3, 1).
    FlxSprite d;
    d.makeGraphic(6, 4, 0xFF204060);
    EXPECT_EQ(d.pixels().getPixel32(3, 1), 0xFF204060u);
}

TEST_F(FlxSpriteTest, AMissingPictureIsTransparentAndLogged) {
    FlxG::logLines.clear();
    FlxSprite s;
    s.loadGraphic(rt::AssetClass{"Assets_nothing"}, true, false, 10, 6);
    EXPECT_EQ(s.width, 10);
    EXPECT_EQ(s.height, 6);
    EXPECT_EQ(s.framePixels().getPixel32(5, 3), 0u);
    ASSERT_FALSE(FlxG::logLines.empty());
    EXPECT_NE(FlxG::logLines.back().find("Assets_nothing"), std::string::npos);
    s.draw();  // no crash, nothing visible
    EXPECT_EQ(camera_.buffer.getPixel32(5, 3), 0xFF000000u);
}

TEST_F(FlxSpriteTest, PixelPerfectCheckFollowsWhatARotatedScaledSpriteShows) {
    // 10 x 10: left half opaque, right half transparent except a faint column.
    auto bmp = std::make_shared<rt::BitmapData>(10, 10);
    bmp->fillRect({0, 0, 5, 10}, 0xFFFFFFFF);
    bmp->fillRect({8, 0, 1, 10}, 0x40FFFFFF);
    FlxSprite s(20.25, 20.25);  // no pixel centre falls on an edge of the drawn frame
    s.loadGraphic(bmp);
    s.scale.make(2, 1.5);
    s.angle = 90;  // clockwise: the opaque left half ends up on top
    s.draw();

    // Around the centre (25.25, 25.25) the turned frame covers x 17.75 to 32.75 (10 x 1.5) and y
    // 15.25 to 35.25 (10 x 2). The opaque half ends at y 25.25, so y 20 hits, y 29 falls in the
    // transparent half and y 40 is below the frame.
    EXPECT_TRUE(kit::FlxCollision::pixelPerfectPointCheck(25, 20, s));
    EXPECT_FALSE(kit::FlxCollision::pixelPerfectPointCheck(25, 29, s));
    EXPECT_FALSE(kit::FlxCollision::pixelPerfectPointCheck(25, 40, s)) << "outside the frame";
    int opaque = 0, agreed = 0, checked = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Only the opaque half turns the black buffer fully white. The faint column, alpha
            // 0x40, leaves a dark grey, and the tolerance of 255 leaves it out of the check too.
            const bool drawn = (camera_.buffer.getPixel32(x, y) & 0xFFFFFF) == 0xFFFFFF;
            const bool hit = kit::FlxCollision::pixelPerfectPointCheck(x, y, s, 255);
            opaque += hit;
            agreed += drawn == hit;
            ++checked;
        }
    }
    EXPECT_EQ(agreed, checked) << "the check agrees with the drawn pixels everywhere";
    EXPECT_EQ(opaque, 150) << "5 x 10 opaque pixels scaled by 2 x 1.5";
    // The faint column counts only with a low tolerance.
    int faint = 0;
    // Alpha 0x40 lies between the two tolerances. Column 8 has 10 pixels, each scaled to 2 x 1.5,
    // which makes 30.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            faint += kit::FlxCollision::pixelPerfectPointCheck(x, y, s, 0x30) &&
                     !kit::FlxCollision::pixelPerfectPointCheck(x, y, s, 0x80);
    EXPECT_EQ(faint, 30);
}

}  // namespace
}  // namespace kittest
