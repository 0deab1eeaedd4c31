/*
 * Chooses how a movie's root is made, by two environment variables: wrapped in a replayer, wrapped
 * in a recorder, or plain. Replay wins when both are set. In the wrapped cases the random source
 * is seeded before the root is created, so that numbers drawn while it is being built repeat as
 * well.
 */
#include "InputSession.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <stdexcept>

#include "InputLog.h"
#include "InputRecorder.h"
#include "InputReplayer.h"
#include "runtime/Random.h"
#include "runtime/StageRoot.h"

namespace rt {

namespace {

// An unset variable and an empty one both count as not given.
std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

std::unique_ptr<StageRoot> InputSession::create(const std::string& className, std::string* error) {
    const std::string replayPath = variable(kReplayVariable), recordPath = variable(kRecordVariable);
    if (!replayPath.empty()) {
        InputLog log;
        try {
            log = InputLog::load(replayPath);
        } catch (const std::runtime_error& e) {
            *error = std::string("The recording cannot be played: ") + e.what();
            return nullptr;
        }
        // Input recorded from another class would not fit this movie, so it is refused before the
        // random source is touched.
        if (log.documentClass != className) {
            *error = "The recording " + replayPath + " is of \"" + log.documentClass + "\", not of this movie's \"" +
                     className + "\".";
            return nullptr;
        }
        Random::seed(log.seed);
        std::unique_ptr<StageRoot> root = DocumentClasses::create(className);
        if (!root) return nullptr;
        return std::make_unique<InputReplayer>(std::move(root), std::move(log));
    }
    if (!recordPath.empty()) {
        InputLog header;
        header.documentClass = className;
        std::random_device device;
        // Two 32-bit draws fill the upper and lower half of the seed. It goes into the header,
        // from which a replay takes it.
        header.seed = std::uint64_t(device()) << 32 | device();
        Random::seed(header.seed);
        std::unique_ptr<StageRoot> root = DocumentClasses::create(className);
        if (!root) return nullptr;
        auto recorder = std::make_unique<InputRecorder>(std::move(root), std::move(header), recordPath);
        return recorder;
    }
    // Without either variable the random source is left as it is.
    return DocumentClasses::create(className);
}

}  // namespace rt
