#include <gtest/gtest.h>

#include <QRect>
#include <memory>
#include <string>

#include "ReferencePicture.h"
#include "corvalis/GameFixture.h"
#include "corvalis/MenuState.h"
#include "corvalis/PlayState.h"
#include "kit/FlxCamera.h"
#include "kit/FlxG.h"
#include "kit/FlxText.h"
#include "runtime/Library.h"
#include "runtime/RuntimeContext.h"
#include "times/Article.h"
#include "times/Paper.h"
#include "times/WorkDayFixture.h"

namespace picturetest {
namespace {

// A camera of its own, filled with a backdrop, that the framework's objects draw into.
class CameraFixture : public ::testing::Test {
protected:
    rt::RuntimeContext context_;  // fresh per test; declared first, so it outlives every other member
    void TearDown() override { kit::FlxG::camera = nullptr; }
    kit::FlxCamera& camera(int width, int height, std::uint32_t backdrop) {
        camera_ = std::make_unique<kit::FlxCamera>(width, height, 1);
        camera_->fill(backdrop);
        kit::FlxG::camera = camera_.get();
        return *camera_;
    }
    std::unique_ptr<kit::FlxCamera> camera_;
};

using FacePictures = CameraFixture;

// A line of every face of both games at the size the games use it, black on white; the big
// article face without smoothing, as the articles draw it.
TEST_F(FacePictures, EachFaceDrawsALineAtItsSize) {
    struct Face {
        bool times;  // in The Varkovia Times' movie, else in Corvalis'
        const char* family;
        double size;
        bool smooth;
        const char* line;
    };
    const char* const mixed = "Hello, Editor! The quick brown fox jumps over 12 lazy dogs: 3.5% (ok?)";
    const Face faces[] = {
        {true, "system", 8, true, mixed},
        {true, "FEED", 8, true, mixed},
        {true, "ARTICLES", 8, false, mixed},
        {true, "ARTICLEM", 8, false, mixed},
        {true, "ARTICLEB", 16, false, "Smugglers Foiled at Border! Ωμέγα Жизнь"},
        {false, "MAIN", 8, true, mixed},
        {false, "HEAD", 8, true, "MISSION ACCOMPLISHED! BEGIN EARLIER LATER ALERT! Quick fox, 0123456789."},
    };
    for (const Face& f : faces) {
        SCOPED_TRACE(f.family);
        rt::Library::install(f.times ? timestest::packedMovie() : corvalistest::packedMovie());
        kit::FlxText text(0, 0, f.size > 8 ? 560 : 440, f.line);
        text.setFormat(f.family, f.size, 0xFF000000);
        text.smoothing = f.smooth;
        kit::FlxCamera& screen = camera(int(text.width), int(text.height), 0xFFFFFFFF);
        text.draw();
        EXPECT_TRUE(ReferencePicture::matches(screen.buffer, std::string("face-") + f.family));
    }
}

using ArticlePictures = CameraFixture;

// Each article size with one headline, as the page draws an article: its block, then its text.
TEST_F(ArticlePictures, EachSizeWritesItsHeadline) {
    rt::Library::install(timestest::packedMovie());
    times::Paper paper;
    const char* const names[] = {"article-big", "article-medium", "article-small"};
    for (int i = 0; i < 3; ++i) {  // the pool begins with one big, one medium and one small article
        times::Article& article = paper.articleAt(i);
        SCOPED_TRACE(names[i]);
        kit::FlxCamera& screen = camera(int(article.width), int(article.height), 0xFFFFFFFF);
        article.x = 0;
        article.y = 0;
        article.setVisible(true);
        article.text->setText("Smugglers Foiled at Border!");
        article.update();
        article.draw();
        article.text->draw();
        EXPECT_TRUE(ReferencePicture::matches(screen.buffer, names[i]));
    }
}

using CorvalisPictures = corvalis::GameFixture;

// Game B's caption bar under the crowd window, with the title of a won game, and the briefing's
// "BEGIN" button: the display face on its plates.
TEST_F(CorvalisPictures, CaptionBarAndButton) {
    auto* menu = current<corvalis::MenuState>();
    ASSERT_NE(menu, nullptr);
    runner->render();
    const kit::FlxButton& begin = *menu->nextButton;
    const QRect button(int(begin.x) - 2, int(begin.y) - 2, int(begin.width) + 4, int(begin.height) + 4);
    EXPECT_TRUE(ReferencePicture::matches(runner->screen().copy(button), "button-begin"));

    const std::string saboteurs = corvalis::Game::network->getSaboteurIds(false);
    corvalis::Game::recentKilledPeopleIds = saboteurs;
    enter(std::make_unique<corvalis::MenuState>());
    ASSERT_EQ(current<corvalis::MenuState>()->titleText->getText(), "MISSION ACCOMPLISHED!");
    runner->render();
    EXPECT_TRUE(ReferencePicture::matches(runner->screen().copy(QRect(100, 350, 250, 30)), "caption-bar"));
}

// The lower part of the crowd window and the day's caption under it, for the first three moments:
// their light overlays lie over the crowd in "screen", "multiply" and "overlay" blending.
TEST_F(CorvalisPictures, DayScreensInEachBlendMode) {
    click(*current<corvalis::MenuState>()->nextButton);
    auto* play = current<corvalis::PlayState>();
    ASSERT_NE(play, nullptr);
    const char* const names[] = {"day-screen", "day-multiply", "day-overlay"};
    for (int day = 0; day < 3; ++day) {
        SCOPED_TRACE(names[day]);
        if (day > 0) click(*play->nextButton);
        ASSERT_EQ(play->curDay, day);
        runner->render();
        EXPECT_TRUE(ReferencePicture::matches(runner->screen().copy(QRect(100, 240, 250, 140)), names[day]));
    }
}

}  // namespace
}  // namespace picturetest
