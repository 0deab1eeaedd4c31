#include <gtest/gtest.h>

#include <memory>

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

// A document class is known by its name; what its factory makes does not matter here.
std::unique_ptr<StageRoot> noRoot() { return nullptr; }

// A movie with one picture and one font, the way a test installs its own symbols.
std::shared_ptr<const Movie> smallMovie() {
    auto movie = std::make_shared<Movie>();
    MovieSymbol picture{.kind = MovieSymbol::Kind::Bitmap, .id = 1, .className = "Assets_mute",
                        .bitmap = {}, .sound = {}, .font = {}};
    picture.bitmap = std::make_shared<BitmapData>(2, 2, 0xFF00FF00);
    MovieSymbol face{.kind = MovieSymbol::Kind::Font, .id = 2, .className = "Assets_feedFont",
                     .bitmap = {}, .sound = {}, .font = {}};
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
    DocumentClasses::add("OuterDocument", noRoot);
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
    DocumentClassRegistry::linked().add("LinkedDocument", noRoot);
    RuntimeContext first;
    EXPECT_TRUE(first.documentClasses().has("LinkedDocument"));
    RuntimeContext second;
    EXPECT_TRUE(second.documentClasses().has("LinkedDocument"));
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
