// How soon the answer chime is mixed after the press, through the game's own sound devices (the
// SDL back end on whatever driver SDL_AUDIODRIVER names; bench/frontend.sh runs it against its
// PulseAudio), with the menu's tune playing under it on its own device, as in a level run. The
// chime goes to the device for such sounds, which opens for it: half the presses come while
// that device is closed (the press opens it), half while it is open with another sound (a
// press then lands at a random moment of the device's rhythm). Two figures for each: the time
// from play() to the audio thread handing over the piece that carries the chime's first
// sample, and, with --record, the time until that sample comes back from the default
// recording device, which must hear what is played (bench/frontend.sh points PULSE_SOURCE at
// its null sink's monitor): that adds what the sound server holds ahead of the piece. The
// recording's own delay counts too, so that figure errs long. Beside them, how long play()
// takes when it opens the device (the frame waits for it).
//
// usage: bench_chime [--record] [PRESSES]   (default 40)
#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/sdl_AudioBackend.h"
#include "engine/core/Log.h"

namespace {

using Clock = std::chrono::steady_clock;

double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

struct Heard {
    std::atomic<bool> armed{false};
    std::atomic<long long> at_ns{0};
    float above = 0.0f;
    int rate = engine::AudioClip::rate;
};

// The recording's pieces: the first sample above the threshold while armed, dated back from
// the piece's arrival by the samples that follow it.
void recorded(void* data, Uint8* stream, int len) {
    auto* heard = static_cast<Heard*>(data);
    if (!heard->armed.load()) return;
    const auto* samples = reinterpret_cast<const float*>(stream);
    const std::size_t count = static_cast<std::size_t>(len) / sizeof(float);
    for (std::size_t i = 0; i < count; ++i) {
        if (std::fabs(samples[i]) > heard->above) {
            const auto back =
                std::chrono::duration<double>(static_cast<double>(count - i) / heard->rate);
            heard->at_ns = (Clock::now() - std::chrono::duration_cast<Clock::duration>(back))
                               .time_since_epoch()
                               .count();
            heard->armed = false;
            return;
        }
    }
}

struct Figures {
    std::vector<double> mixed;
    std::vector<double> heard;
    std::vector<double> play;
};

void print(const char* name, std::vector<double> v) {
    if (v.empty()) return;
    std::sort(v.begin(), v.end());
    std::printf("%s median %.1f ms, max %.1f ms over %zu presses\n", name, v[v.size() / 2],
                v.back(), v.size());
}

}  // namespace

int main(int argc, char** argv) {
    using Lane = engine::SdlAudioBackend::Lane;
    int presses = 40;
    bool record = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--record") {
            record = true;
        } else {
            presses = std::max(2, std::atoi(argv[i]));
        }
    }
    engine::Log log;
    auto backend = engine::SdlAudioBackend::open(log);
    if (!backend) return 1;

    Heard back;
    SDL_AudioDeviceID recorder = 0;
    if (record) {
        SDL_AudioSpec want{};
        want.freq = back.rate;
        want.format = AUDIO_F32SYS;
        want.channels = 1;
        want.samples = 128;
        want.callback = &recorded;
        want.userdata = &back;
        SDL_AudioSpec have{};
        recorder = SDL_OpenAudioDevice(nullptr, 1, &want, &have, 0);
        if (recorder == 0) {
            std::fprintf(stderr, "cannot record: %s\n", SDL_GetError());
            return 1;
        }
        SDL_PauseAudioDevice(recorder, 0);
    }

    // The tune plays quietly and the chime loud, so the first mixed sample above twice the
    // tune's volume is the chime's.
    const float tune_volume = 0.05f;
    back.above = 2.0f * tune_volume;
    std::atomic<bool> armed{false};
    std::atomic<long long> heard_ns{0};
    backend->set_tap(Lane::effect, [&](const float* samples, std::size_t count) {
        if (!armed.load()) return;
        for (std::size_t i = 0; i < count; ++i) {
            if (std::fabs(samples[i]) > back.above) {
                heard_ns = Clock::now().time_since_epoch().count();
                armed = false;
                return;
            }
        }
    });
    backend->play(1, engine::clips::music(1), tune_volume, true);
    for (int i = 0; i < 200 && !backend->converted(engine::clips::music(1)); ++i) {
        backend->update();
        SDL_Delay(20);
    }
    backend->update();
    const engine::ClipPtr chime = engine::clips::correct();
    backend->play(2, chime, 1.0f, false);  // made once before the presses, as in play
    // A silent sound that holds the chimes' device open for the presses that find it open.
    const auto hush = std::make_shared<engine::AudioClip>(
        "hush", [] { return std::vector<float>(3 * engine::AudioClip::rate, 0.0f); });
    backend->play(3, hush, 1.0f, false);
    SDL_Delay(1200);
    const double tune_piece = backend->piece_seconds(Lane::tune);
    double effect_piece = 0.0;

    std::mt19937 random(7);
    std::uniform_int_distribution<int> gap(0, 300);
    Figures closed;
    Figures open;
    for (int n = 0; n < presses; ++n) {
        const bool opened = n % 2 == 1;
        // Each press starts in the tune alone: the chime before (0.9 s) is over.
        backend->stop(2);
        if (opened) {
            backend->play(3, hush, 1.0f, false);
        } else {
            backend->stop(3);
            for (int i = 0; i < 300 && backend->device_open(Lane::effect); ++i) {
                backend->update();
                SDL_Delay(10);
            }
        }
        SDL_Delay(static_cast<Uint32>(100 + gap(random)));
        backend->update();
        if (backend->device_open(Lane::effect) != opened) {
            std::fprintf(stderr, "the chimes' device is %s before a press that wants it %s\n",
                         opened ? "closed" : "open", opened ? "open" : "closed");
            return 1;
        }
        heard_ns = 0;
        armed = true;
        back.armed = recorder != 0;
        const Clock::time_point pressed = Clock::now();
        backend->play(2, chime, 1.0f, false);
        const Clock::time_point played = Clock::now();
        effect_piece = std::max(effect_piece, backend->piece_seconds(Lane::effect));
        for (int i = 0; i < 500 && (armed.load() || back.armed.load()); ++i) SDL_Delay(1);
        if (armed.load() || back.armed.load()) {
            std::fprintf(stderr, "the chime was not %s within 0.5 s\n",
                         armed.load() ? "mixed" : "heard back");
            return 1;
        }
        Figures& f = opened ? open : closed;
        f.play.push_back(ms(played - pressed));
        f.mixed.push_back(ms(Clock::duration(heard_ns.load()) - pressed.time_since_epoch()));
        if (recorder != 0) {
            f.heard.push_back(ms(Clock::duration(back.at_ns.load()) - pressed.time_since_epoch()));
        }
        SDL_Delay(900);
    }
    if (recorder != 0) SDL_CloseAudioDevice(recorder);
    std::printf("driver %s, tune piece %.1f ms, chime piece %.1f ms at %d Hz\n",
                backend->driver().c_str(), 1000.0 * tune_piece, 1000.0 * effect_piece,
                engine::AudioClip::rate);
    print("device closed, play():", closed.play);
    print("device closed, press to mixed:", closed.mixed);
    print("device closed, press to heard:", closed.heard);
    print("device open, play():", open.play);
    print("device open, press to mixed:", open.mixed);
    print("device open, press to heard:", open.heard);
    backend->set_tap(Lane::effect, {});
    return 0;
}
