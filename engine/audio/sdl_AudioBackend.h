#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

class Log;

/// Plays the game's clips through SDL_mixer. Every source gets its own mixer channel, so one
/// source's stop or volume never touches another's sound; a clip is converted to the device's
/// format once and shared by every source that plays it, and only that copy is kept. Music is
/// a looping clip like any other, so the master volume reaches it too.
///
/// A looping clip that is not converted yet is made on a helper thread and starts at the first
/// update() after it is ready (a background tune may start a moment late, a screen must not
/// wait for it); a one-shot marks an event, so it is made at once. While nothing sounds (no
/// channel plays and nothing waits, or the master volume is 0) for default_idle_ms, the sound
/// device is closed: a paused SDL device would still stream silence, and a silent screen should
/// keep no stream running in the sound server. The next sound opens it again.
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
    void update() override;
    [[nodiscard]] double next_update_in() const override;

    /// How often a sounding device is looked at, in seconds, to see that it went quiet.
    static constexpr double sounding_poll_seconds = 0.25;

    /// How long the device stays open with nothing to sound: long enough that the sounds of
    /// one game round do not open and close it again and again.
    static constexpr std::uint64_t default_idle_ms = 2000;
    void set_idle_ms(std::uint64_t ms) { m_idle_ms = ms; }

    /// Pauses or resumes every channel (the application went to the background and back).
    void pause_all(bool paused);
    /// The name of the SDL audio driver in use ("dummy" when silent).
    [[nodiscard]] const std::string& driver() const { return m_driver; }
    /// Whether the sound device is open (it is closed while idle).
    [[nodiscard]] bool device_open() const { return m_device_open; }
    /// Whether the clip is in the device format, ready to play without delay.
    [[nodiscard]] bool converted(const ClipPtr& clip) const;

  private:
    SdlAudioBackend() = default;

    struct Converted {
        // The sound in the device format, size bytes of it, kept in the memory the float
        // samples were made in.
        std::vector<float> storage;
        std::size_t size = 0;
        unsigned char* data() { return reinterpret_cast<unsigned char*>(storage.data()); }
        unsigned short format = 0;
        int frequency = 0;
        int channels = 0;
        Mix_Chunk* chunk = nullptr;
    };
    struct Clip {
        ClipPtr clip;  // alive while its chunk may still be mixed
        std::future<std::unique_ptr<Converted>> making;
        std::unique_ptr<Converted> ready;
    };
    /// A play that waits for its clip to be converted, or (a loop) for the volume to return.
    struct Sound {
        ClipPtr clip;
        float volume;
        bool loop;
    };

    static std::unique_ptr<Converted> convert(const ClipPtr& clip, unsigned short format,
                                              int frequency, int channels);
    bool open_device();
    void close_device();
    /// The clip's chunk, opening the device; nullptr while it is still being made (pending) or
    /// when it cannot be converted. wait makes it on this thread if it is not ready.
    Mix_Chunk* chunk_for(const ClipPtr& clip, bool wait, bool& pending);
    /// Plays a ready chunk (from chunk_for) on the source's channel.
    void start(int source, Mix_Chunk* chunk, const Sound& sound);
    /// The channel the source plays on, claimed when the source first plays.
    int channel_for(int source);
    void free_converted();

    int m_frequency = 44100;
    unsigned short m_format = 0;
    int m_channels = 2;
    std::string m_driver;
    bool m_subsystem = false;
    bool m_device_open = false;
    bool m_app_paused = false;
    float m_master = 1.0f;
    std::uint64_t m_idle_ms = default_idle_ms;
    std::uint64_t m_last_sound_ms = 0;
    std::map<const AudioClip*, Clip> m_clips;
    std::map<int, Sound> m_waiting;
    std::map<int, Sound> m_loops;  // the loops that were started, to hold them at volume 0
    std::map<int, int> m_channel_of_source;
    std::vector<int> m_source_of_channel;
};

}  // namespace engine
