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

// A frame drawn by `draw` as FlxGame::render draws it; false when it had to be drawn a second time.
bool renderedFrame(kit::FlxCamera& camera, const std::function<void()>& draw) {
    camera.beginFrame();
    draw();
    if (camera.endFrame()) return true;
    camera.beginFrame(false);
    draw();
    camera.endFrame();
    return false;
}

bool frame(kit::FlxCamera& camera, Scene& s, bool reuseA = false) {
    return renderedFrame(camera, [&] { drawScene(camera, s, reuseA); });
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


// A backdrop with a window cut out, copied over figures that move under it: the figures before it
// are drawn only inside the window from the frame after it was first seen, and nothing but the
// window once the calls after it came unchanged. Every frame must equal what a fresh camera draws,
// through changes made a step later to the backdrop, to the buffer or to the calls before and after
// it, and on until a cover is used again after the frames drawn without one.
struct Backdrop {
    rt::BitmapData picture{160, 140, 0xFF405060};
    rt::BitmapData figure{10, 12, 0xFFC08040};
    rt::BitmapData label{20, 6, 0xC0FFFFFF};
    int x = 0, y = 0;
    int frame = 0;
    bool shown = true;
    bool extraCall = false;
    bool smoothed = false;
    int labelX = 5;
    bool tailMoves = false;     // the label over the backdrop moves every frame
    bool extraAfter = false;
    bool smoothedAfter = false;
    bool scribbled = false;     // the buffer written to between frames

    Backdrop() {
        picture.fillRect({40, 30, 60, 50}, 0);                // the window
        picture.fillRect({0, 120, 160, 2}, 0x80FFFFFF);       // a translucent band
        figure.fillRect({0, 0, 3, 3}, 0);                     // a clear corner
        figure.fillRect({4, 5, 2, 2}, 0x8000FF00);
    }
};

void drawBackdropScene(kit::FlxCamera& camera, Backdrop& s) {
    camera.fill(0xFF102030);
    if (s.extraCall) camera.drawRect({30, 20, 20, 20}, 0x80FF0000);
    for (int i = 0; i < 6; ++i) {
        rt::Matrix m;
        m.scale(2, 2);
        m.rotate(0.1 * i + 0.03 * s.frame);
        m.translate(25 + 22 * i + 0.37 * s.frame, 15 + 11 * i + 0.5 * s.frame);
        camera.draw(s.figure, m, i == 3 ? rt::BlendMode::Screen : rt::BlendMode::Normal, s.smoothed && i == 0);
    }
    camera.copyPixels(s.label, 35 + s.frame, 75);
    camera.drawRect({95, 25, 10, 70}, 0x6000FFFF);
    if (s.shown) camera.copyPixels(s.picture, s.x, s.y);
    if (s.labelX >= 0) camera.copyPixels(s.label, s.labelX + (s.tailMoves ? s.frame : 0), 5);
    if (s.extraAfter) camera.drawRect({0, 100, 50, 30}, 0x8000FF00);
    if (s.smoothedAfter) camera.draw(s.figure, rt::Matrix{1.5, 0.2, -0.2, 1.5, 3.3, 90.6}, rt::BlendMode::Normal, true);
}

void backdropFrame(kit::FlxCamera& camera, Backdrop& s) {
    if (s.scribbled) {
        camera.buffer.setPixel32(2, 2, 0xFFFFFFFF);
        camera.buffer.setPixel32(60, 50, 0xFFFFFFFF);
    }
    renderedFrame(camera, [&] { drawBackdropScene(camera, s); });
}

rt::BitmapData freshBackdropFrame(Backdrop s) {
    kit::FlxCamera camera(160, 140, 1);
    drawBackdropScene(camera, s);
    return camera.buffer;
}

TEST(FlxCameraTest, FiguresUnderABackdropShowAsAFreshCameraDrawsThemThroughChangesAStepLater) {
    struct Case {
        const char* name;
        std::function<void(Backdrop&)> change;
    };
    const Case cases[] = {
        {"nothing but the motion", [](Backdrop&) {}},
        {"the backdrop moved", [](Backdrop& s) { s.x = 7, s.y = -4; }},
        {"a hole made in the backdrop", [](Backdrop& s) { s.picture.fillRect({10, 100, 8, 8}, 0); }},
        {"the window filled", [](Backdrop& s) { s.picture.fillRect({40, 30, 60, 50}, 0xFF806040); }},
        {"a call more before the backdrop", [](Backdrop& s) { s.extraCall = true; }},
        {"the backdrop gone", [](Backdrop& s) { s.shown = false; }},
        {"a smoothed figure half under the backdrop", [](Backdrop& s) { s.smoothed = true; }},
        {"the label over the backdrop moved", [](Backdrop& s) { s.labelX = 9; }},
        {"the label over the backdrop gone", [](Backdrop& s) { s.labelX = -1; }},
        {"the label over the backdrop moving every frame", [](Backdrop& s) { s.tailMoves = true; }},
        {"a call more over the backdrop", [](Backdrop& s) { s.extraAfter = true; }},
        {"a smoothed figure over the backdrop", [](Backdrop& s) { s.smoothedAfter = true; }},
        {"the buffer written to between frames", [](Backdrop& s) { s.scribbled = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kit::FlxCamera camera(160, 140, 1);
        Backdrop scene;
        for (scene.frame = 0; scene.frame < 16; ++scene.frame) {
            if (scene.frame == 4) c.change(scene);
            backdropFrame(camera, scene);
            ASSERT_EQ(camera.buffer, freshBackdropFrame(scene)) << "frame " << scene.frame;
        }
    }
}

}  // namespace
