#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "runtime/AudioMixer.h"
#include "runtime/BitmapData.h"
#include "runtime/DocumentClassRegistry.h"
#include "runtime/Font.h"
#include "runtime/Library.h"
#include "runtime/Movie.h"
#include "runtime/Random.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Sound.h"
#include "runtime/StageRoot.h"

namespace rt {
namespace {

class NoRoot : public StageRoot {
public:
    void addedToStage(Stage&) override {}
    void step() override {}
    void render() override {}
    const BitmapData& screen() const override { throw std::logic_error("no screen"); }
    int zoom() const override { return 1; }
    int stepMilliseconds() const override { return 16; }
    int frameRate() const override { return 30; }
};

// A movie with one picture and one font, the way a test installs its own symbols.
std::shared_ptr<const Movie> smallMovie() {
    auto movie = std::make_shared<Movie>();
    MovieSymbol picture{MovieSymbol::Kind::Bitmap, 1, "Assets_mute"};
    picture.bitmap = std::make_shared<BitmapData>(2, 2, 0xFF00FF00);
    MovieSymbol face{MovieSymbol::Kind::Font, 2, "Assets_feedFont"};
    face.font = std::make_shared<FontData>();
    face.font->family = "FEED";
    movie->symbols = {picture, face};
    return movie;
}

// What one run leaves behind (a movie, its fonts, a document class, a seed and draws, a sound
// and its log entry) is gone in the next context and back when the inner context ends.
TEST(RuntimeContextTest, AContextStartsFreshAndTheOuterOneComesBackWhenItEnds) {
    RuntimeContext outer;
    Library::install(smallMovie());
    DocumentClasses::add("OuterDocument", [] { return std::make_unique<NoRoot>(); });
    Random::seed(3);
    const double firstOfSeed3 = Random::next();
    AudioMixer::instance().play(Sound::fromSamples({0, 0, 0, 0}, "outer sound"), 1, true);
    {
        RuntimeContext inner;
        EXPECT_EQ(&RuntimeContext::current(), &inner);
        EXPECT_EQ(&AudioMixer::instance(), &inner.mixer());
        EXPECT_EQ(Library::bitmap("Assets_mute"), nullptr);
        EXPECT_EQ(Font::find("FEED"), nullptr);
        EXPECT_FALSE(DocumentClasses::has("OuterDocument"));
        EXPECT_EQ(Random::drawCount(), 0u);
        EXPECT_TRUE(AudioMixer::instance().startedLog().empty());
        EXPECT_EQ(AudioMixer::instance().activeVoices(), 0u);
        Random::seed(3);
        EXPECT_EQ(Random::next(), firstOfSeed3);
    }
    EXPECT_EQ(&RuntimeContext::current(), &outer);
    EXPECT_NE(Library::bitmap("Assets_mute"), nullptr);
    EXPECT_NE(Font::find("FEED"), nullptr);
    EXPECT_TRUE(DocumentClasses::has("OuterDocument"));
    EXPECT_EQ(Random::drawCount(), 1u);
    ASSERT_EQ(AudioMixer::instance().startedLog().size(), 1u);
    EXPECT_EQ(AudioMixer::instance().activeVoices(), 1u);
}

// Classes linked into the program (registered before any context) are in every context.
TEST(RuntimeContextTest, EveryContextStartsWithTheLinkedDocumentClasses) {
    DocumentClassRegistry::linked().add("LinkedDocument", [] { return std::make_unique<NoRoot>(); });
    RuntimeContext first;
    EXPECT_TRUE(first.documentClasses().has("LinkedDocument"));
    RuntimeContext second;
    EXPECT_NE(second.documentClasses().create("LinkedDocument"), nullptr);
}

// Contexts may end in any order; the current one is the newest still alive.
TEST(RuntimeContextTest, EndingAnOlderContextKeepsTheNewestCurrent) {
    auto older = std::make_unique<RuntimeContext>();
    RuntimeContext newer;
    older.reset();
    EXPECT_EQ(&RuntimeContext::current(), &newer);
}

}  // namespace
}  // namespace rt
