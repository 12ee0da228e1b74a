#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

/// Plays one clip at its own volume (times the global volume). Stopping the scene stops it.
class AudioSource : public Component {
  public:
    AudioSource() = default;
    explicit AudioSource(ClipPtr clip, bool loop = false, bool play_on_awake = false)
        : m_clip(std::move(clip)), m_loop(loop), m_play_on_awake(play_on_awake) {}
    ~AudioSource() override;

    const char* type_name() const override { return "AudioSource"; }
    void awake() override;

    [[nodiscard]] const ClipPtr& clip() const { return m_clip; }
    void set_clip(ClipPtr c) { m_clip = std::move(c); }
    /// Plays the clip from its start.
    void play();
    void stop();
    [[nodiscard]] bool playing() const;
    [[nodiscard]] float volume() const { return m_volume; }
    void set_volume(float v);
    [[nodiscard]] bool loop() const { return m_loop; }
    void set_loop(bool l) { m_loop = l; }

  private:
    int id();

    ClipPtr m_clip;
    bool m_loop = false;
    bool m_play_on_awake = false;
    float m_volume = 1.0f;
    int m_id = 0;
};

}  // namespace engine
