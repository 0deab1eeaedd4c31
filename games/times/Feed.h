#pragma once
#include <memory>

#include "kit/FlxGroup.h"
#include "kit/FlxSprite.h"
#include "kit/StageListener.h"

namespace times {

class Blurb;
class NewsItem;
class Paper;

// The news feed column at (feedX, feedY), 260 x 320, transparent: a pool of 10 blurbs filled in
// arrival order, the list sliding up from the bottom edge at 100 pixels a second. A press on a
// blurb's size icon makes the page start a drag of that story at that size.
// The screen adds the feed, then subObjects; the page must be created (and so listen) first.
class Feed : public kit::FlxSprite {
public:
    static constexpr int kPoolSize = 10;
    static constexpr double kSlideSpeed = 100;  // pixels per second of real time

    // Builds the pool and listens to mouse presses on the framework's stage.
    explicit Feed(std::shared_ptr<Paper> paper);

    std::shared_ptr<kit::FlxGroup> blurbs;
    // Per blurb in pool order: the blurb, its text, its small, medium and big icons, its check
    // mark, its dragging mark.
    std::shared_ptr<kit::FlxGroup> subObjects;
    // False once the day's time is up: presses are ignored; stories still arrive and slide.
    bool enabled = true;
    double blurbsTop;        // y of the top of the list
    double blurbsTopTarget;  // y the top of the list moves towards
    std::shared_ptr<Paper> paper;

    // True when a blurb in use carries the story.
    bool hasBlurb(const NewsItem* item) const;
    // Shows the story in the first free blurb (none left: nothing happens).
    void addBlurb(NewsItem* item);

    // Stage listener: a press on a size icon starts a drag on the page.
    void onMouseDown();

    void update() override;

    Blurb& blurbAt(int index) const;

private:
    kit::StageListener mouseDownListener_;
};

}  // namespace times
