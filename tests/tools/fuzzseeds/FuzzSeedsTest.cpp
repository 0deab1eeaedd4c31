#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "FuzzSeeds.h"
#include "movie/MovieDump.h"
#include "movie/MovieError.h"
#include "movie/MovieReader.h"

namespace {

using Bytes = fuzzseeds::FuzzSeeds::Bytes;

Bytes readCommitted(const std::string& name) {
    std::ifstream in(std::string(COMMITTED_CORPUS) + "/" + name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

TEST(FuzzSeeds, TheCommittedCorpusIsWhatTheToolMakes) {
    for (const auto& [name, bytes] : fuzzseeds::FuzzSeeds::all())
        EXPECT_EQ(readCommitted(name), bytes) << name << ": run fuzz_seeds fuzz/corpus";
}

// A seed the reader refuses at its first tag would leave the fuzzer to find the rest by chance.
TEST(FuzzSeeds, EverySeedIsReadToItsEndOrToTheFieldItIsAbout) {
    for (const auto& [name, bytes] : fuzzseeds::FuzzSeeds::all()) {
        SCOPED_TRACE(name);
        const Bytes file = rt::MovieDump::compressed(bytes);
        if (name == "bitmap-format-3.swf" || name == "bitmap-format-4.swf") {
            EXPECT_THROW(rt::MovieReader::read(file), rt::MovieError);
            continue;
        }
        std::shared_ptr<rt::Movie> movie;
        ASSERT_NO_THROW(movie = rt::MovieReader::read(file));
        EXPECT_EQ(movie->documentClass, "Doc");
        if (name.rfind("font-flags-", 0) == 0) {
            const rt::MovieSymbol* font = movie->find("Assets_feedFont");
            ASSERT_NE(font, nullptr);
            EXPECT_EQ(font->font->family, "FEED");
            EXPECT_EQ(font->font->glyphs.size(), 3u);
            const bool layout = name[11] >= '8';
            EXPECT_EQ(font->font->kerning.size(), layout ? 2u : 0u);
            EXPECT_EQ(font->font->displayName, "Feed Sans");
        }
    }
}

}  // namespace
