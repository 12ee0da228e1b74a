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

/// Plays the game's clips through SDL audio devices with the engine's Mixer, at AudioClip::rate
/// (SDL converts to whatever the sound card wants, so a clip needs no copy in another format: a
/// short sound is kept once as 16-bit samples, and a streamed clip, the music, is made piece by
/// piece in the audio callback, so a minute of tune is never in memory).
///
/// The sounds go two ways. A tune, which plays on for minutes and answers no press, goes to a
/// device that takes sound in pieces of 93 ms, so the sound server wakes for it about eleven
/// times a second. Every other sound (a chime, a click, a rattle) marks an event and goes to a
/// device with pieces of 23 ms, opened for it and let go a moment after the last such sound
/// ends: a new stream is heard within a few milliseconds of its opening, and a sound that
/// comes while the device is open is mixed into its next piece, so a press is heard within
/// 60 ms either way, and the short pieces cost the server only while such a sound plays. Each
/// device has its own Mixer. A browser page has one device with the short pieces for all.
///
/// A looping clip that is not ready yet is made on a helper thread (a tune's one pass to find
/// its loudness) and starts at the first update() after it is ready (a background tune may
/// start a moment late, a screen must not wait for it); a one-shot marks an event, so it is
/// made at once. While nothing sounds on a device (nothing plays and nothing waits, or the
/// master volume is 0) for its idle time, it is closed: a paused SDL device would still stream
/// silence, and a silent screen should keep no stream running in the sound server. The next
/// sound opens it again. SDL lets a closed device's thread sleep for two of its pieces, so
/// the closing is finished on a helper thread, not in the frame.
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

    /// The two ways a sound goes: the tunes' device with long pieces, and the device for the
    /// sounds that answer a press, with short ones.
    enum class Lane { tune, effect };
    /// The lane a clip plays on: a streamed clip (a tune) on the tune lane, any other on the
    /// effect lane (a browser page plays everything on the effect lane).
    [[nodiscard]] static Lane lane_of(const AudioClip& clip);

    /// How long the tunes' device stays open with nothing to sound: long enough that a
    /// screen switch, which stops one tune and starts the next, keeps it.
    static constexpr std::uint64_t default_idle_ms = 2000;
    /// How long the effect device stays open after its last sound: long enough for the
    /// sounds of one press (a click and a chime), short enough that its short pieces cost
    /// the sound server little beyond the sound itself.
    static constexpr std::uint64_t effect_idle_ms = 250;
    /// Sets the tunes' idle time; the effect device takes the shorter of it and its own.
    void set_idle_ms(std::uint64_t ms) { m_idle_ms = ms; }

    /// Pauses or resumes every sound (the application went to the background and back).
    void pause_all(bool paused);
    /// The name of the SDL audio driver in use ("dummy" when silent).
    [[nodiscard]] const std::string& driver() const { return m_driver; }
    /// Whether the lane's device is open (it is closed while idle).
    [[nodiscard]] bool device_open(Lane lane) const { return device(lane).id != 0; }
    /// Whether any device is open.
    [[nodiscard]] bool device_open() const {
        return device_open(Lane::tune) || device_open(Lane::effect);
    }
    /// Whether the clip is ready to play without delay.
    [[nodiscard]] bool converted(const ClipPtr& clip) const;
    /// Seconds of sound the lane's device takes from its mixer at a time (0 while it is
    /// closed).
    [[nodiscard]] double piece_seconds(Lane lane) const;
    /// Sees every piece the lane's mixer makes, on its audio thread, as the device takes it
    /// (mono samples at AudioClip::rate): for measuring how soon a sound is mixed.
    using Tap = std::function<void(const float* samples, std::size_t count)>;
    void set_tap(Lane lane, Tap tap);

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
    /// One lane's device and what it mixes.
    struct Device {
        std::uint32_t id = 0;
        std::unique_ptr<Mixer> mixer;  // guarded by the device's lock while it is open
        std::vector<float> piece;      // the audio thread's mono mix before it is widened
        Tap tap;                       // guarded by the device's lock, as the mixer
        double piece_seconds = 0.0;    // what the open device takes at a time
        bool running = false;          // started (by its first sound) since it was opened
        std::uint64_t last_sound_ms = 0;
        std::map<int, std::uint64_t> ends;  // when each one-shot playing now is over (ticks)
    };
    static void mix_callback(void* device, unsigned char* stream, int len);
    [[nodiscard]] Device& device(Lane lane) { return m_devices[static_cast<int>(lane)]; }
    [[nodiscard]] const Device& device(Lane lane) const {
        return m_devices[static_cast<int>(lane)];
    }
    /// Opens the lane's device if it is closed; false when it cannot be opened.
    bool open_device(Lane lane);
    /// Stops the lane's device now and hands the rest of its closing to a helper thread.
    void close_device(Lane lane);
    /// Waits for the devices SDL is still closing.
    void finish_closing();
    /// The lane a play goes to, its device open: its own, or the other one's when its own
    /// cannot open (a driver with a single device). False when neither is open.
    bool lane_for(const ClipPtr& clip, Lane& lane);
    /// The clip ready to mix, opening its device; nullptr while it is still being made
    /// (pending) or when it has no samples. wait makes it on this thread if it is not ready.
    std::shared_ptr<const Ready> ready_for(const ClipPtr& clip, bool wait, bool& pending,
                                           Lane& lane);
    /// The lane's idle time.
    [[nodiscard]] std::uint64_t idle_ms(Lane lane) const;
    /// From when on nothing sounds on the lane (ticks), as far as this thread knows.
    [[nodiscard]] std::uint64_t quiet_from_ms(Lane lane) const;
    /// Puts a ready clip into the lane's mixer for the source.
    void start(int source, std::shared_ptr<const Ready> ready, const Sound& sound, Lane lane);

    std::string m_driver;
    bool m_subsystem = false;
    bool m_app_paused = false;
    float m_master = 1.0f;
    std::uint64_t m_idle_ms = default_idle_ms;
    std::map<const AudioClip*, Clip> m_clips;
    std::map<int, Sound> m_waiting;
    std::map<int, Sound> m_loops;  // the loops that were started, to hold them at volume 0
    Device m_devices[2];           // by Lane
    std::vector<std::future<void>> m_closing;  // devices SDL is still closing
};

}  // namespace engine
