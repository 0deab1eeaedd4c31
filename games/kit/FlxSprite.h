#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kit/FlxAnim.h"
#include "kit/FlxObject.h"
#include "kit/FlxPoint.h"
#include "runtime/BitmapData.h"
#include "runtime/Library.h"
#include "runtime/Matrix.h"

namespace kit {

// A picture with frames, drawn at (x - offset.x, y - offset.y), scaled and rotated about origin.
// Colours are 0xAARRGGBB. The picture is shared with the library until the sprite draws on it.
class FlxSprite : public FlxObject {
public:
    static constexpr int RIGHT = 0x0010;
    static constexpr int LEFT = 0x0001;

    // Without a graphic the sprite shows the framework's default 16 x 16 picture.
    explicit FlxSprite(double x = 0, double y = 0);
    FlxSprite(double x, double y, rt::AssetClass graphic);

    // Loads a picture. Animated: the picture holds frames of width x height, row-major (width 0:
    // square frames as tall as the picture; height 0: as tall as wide). Not animated: one frame,
    // the whole picture, unless a size is given. Reverse: mirrored frames are available for
    // facing LEFT. Resets frame to 0 and origin to the frame centre. A missing asset gives a
    // transparent picture and a line in FlxG::log.
    FlxSprite& loadGraphic(rt::AssetClass graphic, bool animated = false, bool reverse = false,
                           int width = 0, int height = 0, bool unique = false);
    FlxSprite& loadGraphic(std::shared_ptr<const rt::BitmapData> graphic, bool animated = false,
                           bool reverse = false, int width = 0, int height = 0, bool unique = false);
    // A picture of one colour, shared with the sprites made with the same one until the sprite
    // draws on it: every sprite owns its drawn-on picture, so `unique` changes nothing.
    FlxSprite& makeGraphic(int width, int height, std::uint32_t color = 0xFFFFFFFF, bool unique = false);

    // Drawing on the picture (all frames share it). Thickness in pixels, centred on the line.
    void drawLine(double startX, double startY, double endX, double endY, std::uint32_t color,
                  int thickness = 1);
    void fill(std::uint32_t color);

    // The frame shown; frames past the picture show its last frame. Setting it by hand while an animation
    // plays stops the animation (at the next postUpdate).
    int frame = 0;
    // Tint multiplying the picture, 0xRRGGBB (the alpha byte is ignored); 0xFFFFFF is no tint.
    std::uint32_t color = 0xFFFFFFFF;
    double alpha = 1;
    FlxPoint scale{1, 1};
    FlxPoint origin;
    FlxPoint offset;
    // "" or "normal", "screen", "multiply", "overlay".
    std::string blend;
    // Smooth (bilinear) scaling and rotation; off draws nearest pixel.
    bool antialiasing = false;
    int facing = RIGHT;
    // True once a non-looping animation showed its last frame (and for an animation without rate).
    bool finished = false;

    int frameWidth() const { return frameWidth_; }
    int frameHeight() const { return frameHeight_; }
    int frames() const;

    // Frame rate in frames per second; 0 shows the first frame only.
    void addAnimation(const std::string& name, std::vector<int> frames, double frameRate = 0,
                      bool looped = true);
    // Starts the animation from its first frame; a running one with the same name goes on
    // unless force is set. Unknown names are ignored.
    void play(const std::string& name, bool force = false);

    // The current frame as drawn: tint and alpha applied, frameWidth x frameHeight.
    const rt::BitmapData& framePixels();
    // The whole picture.
    const rt::BitmapData& pixels();

    // From frame coordinates to screen (camera buffer) coordinates: the transform this sprite was
    // last drawn with; before the first draw, the one it would be drawn with now.
    rt::Matrix getMatrix() const;
    // The transform the sprite's current position, offset, origin, scale and angle give.
    rt::Matrix computeMatrix() const;

    void postUpdate() override;
    void draw() override;
    void destroy() override;

protected:
    struct NoGraphic {};
    // For subclasses that make their own picture.
    FlxSprite(double x, double y, NoGraphic);

    // Replaces the picture; the frame size becomes the whole picture.
    void setPicture(std::shared_ptr<const rt::BitmapData> picture);
    // Called before the frame is worked out; subclasses regenerate their picture here.
    virtual void refreshPicture() {}
    // The tint applied to framePixels.
    virtual std::uint32_t drawTint() const { return color; }

private:
    void loadPicture(std::shared_ptr<const rt::BitmapData> picture, bool animated, bool reverse,
                     int width, int height);
    void resetHelpers();
    rt::BitmapData& mutablePixels();
    void updateAnimation();

    std::shared_ptr<const rt::BitmapData> pixels_;
    std::shared_ptr<rt::BitmapData> ownPixels_;  // set while the sprite owns pixels_
    std::shared_ptr<const rt::BitmapData> flipped_;
    int frameWidth_ = 0;
    int frameHeight_ = 0;
    std::uint64_t pixelsVersion_ = 0;

    std::vector<FlxAnim> animations_;
    int curAnim_ = -1;
    int curFrame_ = 0;
    double frameTimer_ = 0;
    int animFrameShown_ = 0;

    struct FrameKey {
        int frame = -1, facing = 0;
        std::uint32_t tint = 0;
        double alpha = -1;
        std::uint64_t version = 0;
        bool operator==(const FrameKey&) const = default;
    };
    FrameKey frameKey_;
    std::shared_ptr<const rt::BitmapData> frame_;  // shared with the sprites that show the same frame

    bool drawn_ = false;
    rt::Matrix lastMatrix_;
};

}  // namespace kit
