#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/Speech.h"

namespace engine {

class EventLog;

/// The global audio volume, the back end sources play through and the game's voice.
class AudioSystem {
  public:
    explicit AudioSystem(EventLog& events);

    /// Global volume multiplying every sound, 0 to 1.
    [[nodiscard]] float volume() const { return m_volume; }
    void set_volume(float v);

    void set_backend(std::unique_ptr<AudioBackend> backend);
    [[nodiscard]] AudioBackend& backend() { return *m_backend; }

    /// A fresh source id.
    int new_source() { return ++m_last_id; }

    /// The spoken sentences; they sound through this system's back end or the platform's
    /// own synthesiser, at the global volume.
    [[nodiscard]] Speech& speech() { return m_speech; }
    /// Says text in the language at the global volume (see Speech::say).
    bool say(const std::string& language, const std::string& text) {
        return m_speech.say(language, text, m_volume);
    }

    /// Once a frame, after the scene's logic.
    void update();
    /// Seconds of real time until update() has work again (see AudioBackend).
    [[nodiscard]] double next_update_in() const;

    void play(int source, const ClipPtr& clip, float volume, bool loop);
    /// Stops a source; clip names what was playing, for the event log.
    void stop(int source, const ClipPtr& clip);

  private:
    EventLog* m_events;
    std::unique_ptr<AudioBackend> m_backend;
    Speech m_speech;
    float m_volume = 1.0f;
    int m_last_id = 0;
};

}  // namespace engine
