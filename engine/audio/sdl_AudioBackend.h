#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/Mixer.h"

namespace engine {

class Log;

/// Plays the game's clips through an SDL audio device with the engine's Mixer. The device is
/// opened at AudioClip::rate in pieces of about 23 ms at low latency (a new sound is mixed into
/// the next piece, so a press is heard within 60 ms) or 93 ms when relaxed (the sound server
/// wakes a quarter as often; a press is heard in 160 ms), and SDL converts to whatever the
/// sound card wants, so a clip needs no copy in another format: a short sound is kept once as
/// 16-bit samples, and a streamed clip (the music) is made piece by piece in the audio callback, so
/// a minute of tune is never in memory.
///
/// A looping clip that is not ready yet is made on a helper thread (a tune's one pass to find
/// its loudness) and starts at the first update() after it is ready (a background tune may
/// start a moment late, a screen must not wait for it); a one-shot marks an event, so it is
/// made at once. While nothing sounds (nothing plays and nothing waits, or the master volume
/// is 0) for default_idle_ms, the sound device is closed: a paused SDL device would still
/// stream silence, and a silent screen should keep no stream running in the sound server. The
/// next sound opens it again.
class SdlAudioBackend : public AudioBackend {
  public:
    /// Opens the audio device. When there is no usable device it falls back to SDL's silent
    /// driver (one line in log), so the game runs on and sounds still count as playing.
    /// Returns nullptr (with one line) only when not even that works.
    static std::unique_ptr<SdlAudioBackend> open(Log& log);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    void play(int source, const ClipPtr& clip, float volume, bool loop) override;
    void stop(int source) override;
    void set_volume(int source, float volume) override;
    void set_master_volume(float volume) override;
    [[nodiscard]] bool playing(int source) const override;
    void forget(const ClipPtr& clip) override;
    void update() override;
    [[nodiscard]] double next_update_in() const override;

    /// How long the device stays open with nothing to sound: long enough that the sounds of
    /// one game round do not open and close it again and again.
    static constexpr std::uint64_t default_idle_ms = 2000;
    void set_idle_ms(std::uint64_t ms) { m_idle_ms = ms; }

    /// Pauses or resumes every sound (the application went to the background and back).
    void pause_all(bool paused);
    /// The name of the SDL audio driver in use ("dummy" when silent).
    [[nodiscard]] const std::string& driver() const { return m_driver; }
    /// Whether the sound device is open (it is closed while idle).
    [[nodiscard]] bool device_open() const { return m_device != 0; }
    /// Whether the clip is ready to play without delay.
    [[nodiscard]] bool converted(const ClipPtr& clip) const;
    /// Seconds of sound the device takes from the mixer at a time (0 while it is closed).
    [[nodiscard]] double piece_seconds() const { return m_device != 0 ? m_piece_seconds : 0.0; }
    /// Sees every piece the mixer makes, on the audio thread, as the device takes it (mono
    /// samples at AudioClip::rate): for measuring how soon a sound is mixed.
    using Tap = std::function<void(const float* samples, std::size_t count)>;
    void set_tap(Tap tap);

  protected:
    /// An open device is opened again with the latency's piece; what plays goes on.
    void latency_changed() override;

  private:
    SdlAudioBackend() = default;

    using Ready = Mixer::Sound;
    struct Clip {
        ClipPtr clip;  // keeps a stream alive while it may be mixed
        std::future<std::shared_ptr<const Ready>> making;
        std::shared_ptr<const Ready> ready;
    };
    /// A play that waits for its clip to be made, or (a loop) for the volume to return.
    struct Sound {
        ClipPtr clip;
        float volume;
        bool loop;
    };
    static void mix_callback(void* self, unsigned char* stream, int len);
    bool open_device();
    void close_device();
    /// The clip ready to mix, opening the device; nullptr while it is still being made
    /// (pending) or when it has no samples. wait makes it on this thread if it is not ready.
    std::shared_ptr<const Ready> ready_for(const ClipPtr& clip, bool wait, bool& pending);
    /// From when on nothing sounds (ticks), as far as this thread knows.
    [[nodiscard]] std::uint64_t quiet_from_ms() const;
    /// Puts a ready clip into the mixer for the source.
    void start(int source, std::shared_ptr<const Ready> ready, const Sound& sound);

    std::uint32_t m_device = 0;
    std::string m_driver;
    bool m_subsystem = false;
    bool m_app_paused = false;
    float m_master = 1.0f;
    std::uint64_t m_idle_ms = default_idle_ms;
    std::uint64_t m_last_sound_ms = 0;
    std::map<const AudioClip*, Clip> m_clips;
    std::map<int, Sound> m_waiting;
    std::map<int, Sound> m_loops;         // the loops that were started, to hold them at volume 0
    std::unique_ptr<Mixer> m_mixer;       // guarded by the device's lock while it is open
    std::vector<float> m_piece;           // the audio thread's mono mix before it is widened
    std::map<int, std::uint64_t> m_ends;  // when each one-shot playing now is over (ticks)
    Tap m_tap;                            // guarded by the device's lock, as the mixer
    double m_piece_seconds = 0.0;
    std::uint16_t m_piece_samples = 0;  // the piece the open device was asked for
};

}  // namespace engine
