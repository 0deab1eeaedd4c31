#pragma once
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "kit/FlxCamera.h"
#include "kit/FlxG.h"
#include "kit/FlxGroup.h"
#include "kit/FlxSprite.h"
#include "runtime/AudioMixer.h"
#include "runtime/Library.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Stage.h"
#include "times/Article.h"
#include "times/Assets.h"
#include "times/Blurb.h"
#include "times/Feed.h"
#include "times/GameStatus.h"
#include "times/NewsItem.h"
#include "times/Paper.h"
#include "WorkDayFixture.h"

namespace times {

// The work day's page and feed with the real packed movie installed, stacked as the work-day
// screen stacks them (background, feed, its parts, page, its parts) on a 540 x 320 stage at zoom 2.
// The pointer is placed by hand, as the framework samples it at the start of a step; presses and
// releases reach the page and the feed as stage events.
class PageFixture : public ::testing::Test {
protected:
    rt::RuntimeContext context_;  // fresh per test; declared first, so it outlives every other member
    void SetUp() override {
        kit::FlxG::resetGlobals(540, 320);
        kit::FlxG::elapsed = 0.016;
        kit::FlxG::stage = &stage;
        kit::FlxG::camera = &camera;
        rt::Library::install(timestest::packedMovie());
        status = std::make_unique<GameStatus>();
        build();
    }

    void TearDown() override {
        screen.destroy();
        feed.reset();
        paper.reset();
        status.reset();
        kit::FlxG::destroySounds(true);
        kit::FlxG::stage = nullptr;
        kit::FlxG::camera = nullptr;
    }

    // A fresh page and feed (the nameplate follows the government in control now).
    void build() {
        screen.destroy();
        feed.reset();
        paper.reset();
        paper = std::make_shared<Paper>();
        feed = std::make_shared<Feed>(paper);
        screen.add(std::make_shared<kit::FlxSprite>(0, 0, Assets::backgroundImage));
        screen.add(feed);
        screen.add(feed->subObjects);
        screen.add(paper);
        screen.add(paper->subObjects);
    }

    void step(int count = 1) {
        for (int i = 0; i < count; ++i) screen.update();
    }
    // The pointer moves to logical (x, y) and a step samples it there.
    void moveTo(double x, double y) {
        kit::FlxG::mouse.x = x;
        kit::FlxG::mouse.y = y;
        step();
    }
    void press(double x, double y) {
        moveTo(x, y);
        stage.dispatch(rt::Stage::EventType::MouseDown, {x * 2, y * 2});
    }
    void release(double x, double y) {
        moveTo(x, y);
        stage.dispatch(rt::Stage::EventType::MouseUp, {x * 2, y * 2});
    }

    // Starts a drag of the story at the size, as the feed does, and lets it go at (x, y).
    Article* placeAt(NewsItem& item, int size, double x, double y) {
        paper->spawnArticleAtMouse(size, bitmapFor(size), &item);
        Article* held = paper->draggingArticle;
        release(x, y);
        return held;
    }
    static rt::AssetClass bitmapFor(int size) {
        return size == Paper::kArticleSizeS ? Assets::articleS
               : size == Paper::kArticleSizeM ? Assets::articleM
                                              : Assets::articleB;
    }

    // The centre of a blurb's icon of the given size, as the last step placed it.
    static std::pair<double, double> iconCentre(const Blurb& blurb, int size) {
        const kit::FlxSprite& icon = *blurb.iconForSize(size);
        return {icon.x + icon.width / 2, icon.y + icon.height / 2};
    }

    std::vector<std::string> soundsStarted() const {
        std::vector<std::string> names;
        for (const auto& s : rt::AudioMixer::instance().startedLog()) names.push_back(s.name);
        return names;
    }
    void forgetSounds() { rt::AudioMixer::instance().clearStartedLog(); }

    int visibleArticles() const {
        int n = 0;
        for (int i = 0; i < paper->articleCount(); ++i) n += paper->articleAt(i).visible ? 1 : 0;
        return n;
    }

    // Draws the screen on white; when TIMES_SCREENS names a folder, saves it there as name.png
    // for a person to look at.
    QImage render(const std::string& name) {
        camera.fill(0xFFFFFFFF);
        screen.draw();
        const rt::BitmapData& b = camera.buffer;
        QImage image(reinterpret_cast<const uchar*>(b.pixels()), b.width(), b.height(),
                     QImage::Format_ARGB32_Premultiplied);
        QImage copy = image.copy();
        if (const char* folder = std::getenv("TIMES_SCREENS"))
            copy.save(QString::fromStdString(std::string(folder) + "/" + name + ".png"));
        return copy;
    }

    static NewsItem story(const std::string& headline, int loyalty = NewsItem::kLoyaltyUp, bool interesting = true) {
        return NewsItem(0, 0, loyalty, interesting, "Blurb of " + headline, headline);
    }

    rt::Stage stage{1080, 640};
    kit::FlxCamera camera{540, 320, 1};
    std::unique_ptr<GameStatus> status;
    kit::FlxGroup screen;
    std::shared_ptr<Paper> paper;
    std::shared_ptr<Feed> feed;
};

}  // namespace times
