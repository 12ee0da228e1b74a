#pragma once

#include <string>

#include "engine/audio/Speech.h"

namespace web {

/// Speaks through the browser's own speech synthesis (window.speechSynthesis) with a voice of
/// the language; a browser without one has no voice for it, so the game shows no speaker.
class WebSpeechBackend : public engine::SpeechBackend {
  public:
    [[nodiscard]] bool has_voice(const std::string& language) const override;
    void speak(const std::string& language, const std::string& text, float volume) override;
    void stop() override;
    [[nodiscard]] bool speaking() const override;
};

}  // namespace web
