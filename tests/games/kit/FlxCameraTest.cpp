#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "kit/FlxCamera.h"

namespace {

// Two small pictures and a frame drawn from them; `scene` says where and what.
struct Scene {
    rt::BitmapData a{3, 2, 0xFF3366CC};
    rt::BitmapData b{2, 2, 0x80FF0000};
    int ax = 1, ay = 1;
    double turn = 0;
    bool withRect = true;
};

// One frame as a game draws it.
void drawScene(kit::FlxCamera& camera, Scene& s, bool reuseA = false) {
    camera.fill(0xFF102030);
    camera.copyPixels(s.a, s.ax, s.ay);
    if (reuseA) {  // a picture changed after it was drawn, and drawn again
        s.a.setPixel32(0, 0, 0xFFFFFFFF);
        camera.copyPixels(s.a, s.ax + 4, s.ay);
    }
    rt::Matrix m;
    m.rotate(s.turn);
    m.translate(6, 3);
    camera.draw(s.b, m, rt::BlendMode::Screen, false);
    if (s.withRect) camera.drawRect({0, 5, 4, 2}, 0x8000FF00);
}

// A frame as FlxGame::render draws it; false when it had to be drawn a second time.
bool frame(kit::FlxCamera& camera, Scene& s, bool reuseA = false) {
    camera.beginFrame();
    drawScene(camera, s, reuseA);
    if (camera.endFrame()) return true;
    camera.beginFrame(false);
    drawScene(camera, s, reuseA);
    camera.endFrame();
    return false;
}

// What a camera that never held anything back draws for the scene.
rt::BitmapData fresh(Scene s, bool reuseA = false) {
    kit::FlxCamera camera(12, 8, 1);
    drawScene(camera, s, reuseA);
    return camera.buffer;
}

TEST(FlxCameraTest, ARepeatedFrameDrawsNothingAndTheNextChangeShowsAsAFreshCameraDrawsIt) {
    struct Case {
        const char* name;
        std::function<void(Scene&)> change;
    };
    const Case cases[] = {
        {"a picture's pixel written", [](Scene& s) { s.a.setPixel32(2, 1, 0xFF00FF00); }},
        {"a picture moved", [](Scene& s) { s.ax = 2; }},
        {"a transform changed", [](Scene& s) { s.turn = 0.5; }},
        {"a call fewer", [](Scene& s) { s.withRect = false; }},
        {"a picture replaced by another of the same size",
         [](Scene& s) { s.b = rt::BitmapData(2, 2, 0x80FF0000); }},  // same pixels: either way right
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kit::FlxCamera camera(12, 8, 1);
        Scene scene;
        frame(camera, scene);
        const std::uint64_t drawn = camera.buffer.generation();
        EXPECT_TRUE(frame(camera, scene));
        EXPECT_EQ(camera.buffer.generation(), drawn) << "an unchanged frame was drawn";
        c.change(scene);
        EXPECT_TRUE(frame(camera, scene));
        EXPECT_EQ(camera.buffer, fresh(scene));
        EXPECT_TRUE(frame(camera, scene));
        EXPECT_EQ(camera.buffer, fresh(scene));
    }
}

// Drawing that changes a picture it has already drawn in the same frame is noticed: the frame is
// drawn again from its start, with the pictures as they are then (the kit's own drawing never does
// this: a sprite's frame picture is made before it is drawn).
TEST(FlxCameraTest, APictureChangedAfterItWasHeldBackMakesTheFrameDrawnAgain) {
    kit::FlxCamera camera(12, 8, 1);
    Scene scene;
    frame(camera, scene);
    frame(camera, scene);
    EXPECT_FALSE(frame(camera, scene, true));
    EXPECT_EQ(camera.buffer, fresh(scene, true));
}

TEST(FlxCameraTest, ABufferWrittenOutsideAFrameIsDrawnOverAgain) {
    kit::FlxCamera camera(12, 8, 1);
    Scene scene;
    frame(camera, scene);
    camera.buffer.setPixel32(0, 0, 0xFFFFFFFF);
    frame(camera, scene);
    EXPECT_EQ(camera.buffer, fresh(scene));
}

}  // namespace
