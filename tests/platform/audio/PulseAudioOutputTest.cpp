#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "audio/pulse/PulseAudioOutput.h"
#include "runtime/AudioMixer.h"
#include "runtime/RuntimeContext.h"

namespace {

// An output that only notes what was asked of it.
class NotingOutput : public rt::AudioOutput {
public:
    NotingOutput(bool starts, std::vector<const char*>& log, const char* name) : starts_(starts), log_(log), name_(name) {}
    ~NotingOutput() override { stop(); }
    bool start(rt::AudioMixer&) override {
        log_.push_back(name_);
        running_ = starts_;
        return starts_;
    }
    void stop() override {
        if (running_) log_.push_back("stopped");
        running_ = false;
    }

private:
    bool starts_;
    bool running_ = false;
    std::vector<const char*>& log_;
    const char* name_;
};

class PulseAudioOutputTest : public testing::Test {
protected:
    // No sound server is reached from the tests: the address points nowhere.
    void SetUp() override { setenv("PULSE_SERVER", "unix:/nonexistent/pulse", 1); }

    rt::RuntimeContext context_;
    rt::AudioMixer& mixer = context_.mixer();
};

// Where no server answers, the output says so at once and leaves nothing running, again and again.
TEST_F(PulseAudioOutputTest, WithoutAServerTheOutputDoesNotStart) {
    rt::PulseAudioOutput output;
    EXPECT_FALSE(output.start(mixer));
    EXPECT_FALSE(output.start(mixer));
    output.stop();
    output.stop();
}

// The mixer takes the first output that starts, in the order given, and stops only that one.
TEST_F(PulseAudioOutputTest, TheMixerFallsBackToTheNextOutputThatStarts) {
    std::vector<const char*> log;
    std::vector<std::unique_ptr<rt::AudioOutput>> outputs;
    outputs.push_back(std::make_unique<rt::PulseAudioOutput>());
    outputs.push_back(std::make_unique<NotingOutput>(false, log, "second"));
    outputs.push_back(std::make_unique<NotingOutput>(true, log, "third"));
    outputs.push_back(std::make_unique<NotingOutput>(true, log, "fourth"));
    mixer.setOutput(std::move(outputs));
    EXPECT_TRUE(mixer.hasOutput());
    mixer.setOutput(nullptr);
    EXPECT_FALSE(mixer.hasOutput());
    EXPECT_EQ(log, (std::vector<const char*>{"second", "third", "stopped"}));

    // None starts: no output, and the sounds play silently as before.
    std::vector<std::unique_ptr<rt::AudioOutput>> none;
    none.push_back(std::make_unique<rt::PulseAudioOutput>());
    none.push_back(std::make_unique<NotingOutput>(false, log, "last"));
    mixer.setOutput(std::move(none));
    EXPECT_FALSE(mixer.hasOutput());
}

}  // namespace
