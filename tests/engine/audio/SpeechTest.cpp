#include "engine/audio/Speech.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Services.h"

namespace {

class SpeechTest : public ::testing::Test {
  protected:
    SpeechTest() {
        auto backend = std::make_unique<engine::RecordingSpeechBackend>();
        backend->lasting = true;
        voice = backend.get();
        speech.set_backend(std::move(backend));
    }
    engine::EventLog events;
    engine::Speech speech{events};
    engine::RecordingSpeechBackend* voice = nullptr;
};

// Each sentence said is one event line with its language, the text a JSON string.
TEST_F(SpeechTest, WhatIsSaidIsRecordedAsOneLineEach) {
    EXPECT_TRUE(speech.say("de", "Wie viel ist 7 mal 8?", 0.7f));
    EXPECT_TRUE(speech.say("en", "A \"quoted\" back\\slash\nand a new line", 1.0f));
    EXPECT_EQ(events.take(),
              (std::vector<std::string>{"speak de \"Wie viel ist 7 mal 8?\"",
                                        "speak en \"A \\\"quoted\\\" back\\\\slash\\u000aand a "
                                        "new line\""}));
    EXPECT_FLOAT_EQ(voice->last_volume, 1.0f);
}

// Nothing is said into silence, without a voice or without words; a volume that drops to 0
// stops the sentence, and only a sentence in progress is stopped.
TEST_F(SpeechTest, SilenceAMissingVoiceOrNoTextSayNothing) {
    voice->missing = {"sv"};
    EXPECT_FALSE(speech.say("en", "Hello", 0.0f));
    EXPECT_FALSE(speech.say("sv", "Hej", 1.0f));
    EXPECT_FALSE(speech.say("en", "", 1.0f));
    EXPECT_FALSE(speech.available("sv"));
    EXPECT_TRUE(events.take().empty());
    EXPECT_FALSE(speech.speaking());

    speech.stop();
    EXPECT_TRUE(events.take().empty());
    ASSERT_TRUE(speech.say("en", "Hello", 0.5f));
    speech.update(0.5f);
    EXPECT_TRUE(speech.speaking());
    speech.update(0.0f);
    EXPECT_FALSE(speech.speaking());
    EXPECT_EQ(events.take(), (std::vector<std::string>{"speak en \"Hello\"", "stop speaking"}));
}

}  // namespace
