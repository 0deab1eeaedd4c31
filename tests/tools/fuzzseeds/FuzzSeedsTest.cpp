/*
 * Keeps the committed fuzzing corpus equal to what the generator makes, and checks that its seeds
 * take the movie reader as deep as intended. Sound seeds must be read to the end and show their
 * contents, while broken ones must fail with the message they were made for. Seeds are held
 * uncompressed and are compressed just before reading.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "FuzzSeeds.h"
#include "movie/MovieDump.h"
#include "movie/MovieError.h"
#include "movie/MovieReader.h"

namespace {

using Bytes = fuzzseeds::FuzzSeeds::Bytes;

// A file that cannot be opened reads as empty bytes, so a missing seed shows up as a difference in
// the comparison.
Bytes readCommitted(const std::string& name) {
    std::ifstream in(std::filesystem::path(COMMITTED_CORPUS) / name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

Bytes seed(const std::string& name) {
    for (const auto& [n, bytes] : fuzzseeds::FuzzSeeds::all())
        if (n == name) return bytes;
    // The failure is recorded without stopping the test; the caller goes on with empty bytes.
    ADD_FAILURE() << "no seed " << name;
    return {};
}

TEST(FuzzSeeds, TheCommittedCorpusIsWhatTheToolMakes) {
    for (const auto& [name, bytes] : fuzzseeds::FuzzSeeds::all())
        EXPECT_EQ(readCommitted(name), bytes) << name << ": run fuzz_seeds fuzz/corpus";
    // The loop above finds missing or changed files; only the count finds extra ones.
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(COMMITTED_CORPUS)) files += entry.is_regular_file();
    EXPECT_EQ(files, fuzzseeds::FuzzSeeds::all().size()) << "fuzz/corpus holds files the tool does not make";
}

// A seed the reader refuses at its first tag would leave the fuzzer to find the rest by chance.
TEST(FuzzSeeds, EverySeedIsReadToItsEndOrToTheFieldItIsAbout) {
    for (const auto& [name, bytes] : fuzzseeds::FuzzSeeds::all()) {
        if (name.rfind("error-", 0) == 0) continue;  // below
        SCOPED_TRACE(name);
        const Bytes file = rt::MovieDump::compressed(bytes);
        // These two are refused at the bitmap format itself, so the error is the expected end.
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
            // Index 11 is the first character after "font-flags-". From '8' up, which in ASCII
            // includes the letters, the seed has layout data and with it two kerning pairs.
            const bool layout = name[11] >= '8';
            EXPECT_EQ(font->font->kerning.size(), layout ? 2u : 0u);
            EXPECT_EQ(font->font->displayName, "Feed Sans");
        }
    }
    const std::shared_ptr<rt::Movie> noGlyphs = rt::MovieReader::read(rt::MovieDump::compressed(seed("font-without-glyphs.swf")));
    EXPECT_TRUE(noGlyphs->find("Assets_feedFont")->font->glyphs.empty());
    const std::shared_ptr<rt::Movie> zero = rt::MovieReader::read(rt::MovieDump::compressed(seed("font-name-with-zero.swf")));
    // The name ends at its zero byte, so only the "FE" before it is left.
    EXPECT_EQ(zero->find("Assets_feedFont")->font->family, "FE");
}

// Each broken seed reaches the error it is named after, not an earlier one.
TEST(FuzzSeeds, EachBrokenSeedGivesItsError) {
    std::set<std::string> names;
    for (const fuzzseeds::FuzzSeeds::Broken& seed : fuzzseeds::FuzzSeeds::broken()) {
        SCOPED_TRACE(seed.name);
        EXPECT_TRUE(names.insert(seed.name).second) << "two seeds of one name";
        // "FWS" marks an uncompressed movie, which is compressed so that reading gets past the
        // signature to the intended fault. Other seeds go in as they are, since compressing them
        // would hide their own opening bytes. The size is tested first because a seed may be
        // shorter than three bytes.
        const bool uncompressed = seed.bytes.size() >= 3 && seed.bytes[0] == 'F' && seed.bytes[1] == 'W' && seed.bytes[2] == 'S';
        const Bytes file = uncompressed ? rt::MovieDump::compressed(seed.bytes) : seed.bytes;
        try {
            rt::MovieReader::read(file);
            ADD_FAILURE() << "read without an error";
        } catch (const rt::MovieError& e) {
            // A part of the message is enough to tell this error from an earlier one; the type
            // alone would not.
            EXPECT_NE(std::string(e.what()).find(seed.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
