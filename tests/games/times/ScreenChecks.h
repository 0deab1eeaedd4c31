#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "kit/FlxButton.h"
#include "kit/FlxG.h"
#include "kit/FlxSprite.h"
#include "player/HeadlessRunner.h"
#include "runtime/BitmapData.h"
#include "runtime/Library.h"

namespace timestest {

// The morning's and the night's music: the named sound looping at volume 0.5.
inline void expectScreenMusic(const char* name) {
    ASSERT_TRUE(kit::FlxG::music);
    EXPECT_EQ(kit::FlxG::music->name(), name);
    EXPECT_DOUBLE_EQ(kit::FlxG::music->volume, 0.5);
    EXPECT_TRUE(kit::FlxG::music->looped);
}

// The morning's and the night's one button, centred at the bottom, with its label.
inline void expectBottomButton(const kit::FlxButton& button, const std::string& label) {
    EXPECT_EQ(button.x, 210);
    EXPECT_EQ(button.y, 270);
    EXPECT_EQ(button.width, 120);
    ASSERT_TRUE(button.label);
    EXPECT_EQ(button.label->getText(), label);
    EXPECT_EQ(button.label->color & 0xFFFFFF, 0x000000u);
}

// True when the sprite's frame is the named picture of the movie, pixel for pixel.
inline bool showsPicture(kit::FlxSprite& sprite, const char* name) {
    const auto picture = rt::Library::bitmap(std::string(name));
    const rt::BitmapData& shown = sprite.framePixels();
    if (!picture || picture->width() != shown.width() || picture->height() != shown.height()) return false;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.getPixel32(x, y) != picture->getPixel32(x, y)) return false;
    return true;
}

// Draws the screen and, when TIMES_SCREENS names a folder, saves it there as name.png for a
// person to look at.
inline void saveScreenIfAsked(rt::HeadlessRunner& runner, const std::string& name) {
    runner.render();
    if (const char* folder = std::getenv("TIMES_SCREENS"))
        runner.saveScreen(QString::fromStdString(std::string(folder) + "/" + name + ".png"));
}

}  // namespace timestest
