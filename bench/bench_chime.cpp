// How soon the answer chime is mixed after the press, through the game's own sound device (the
// SDL back end on whatever driver SDL_AUDIODRIVER names; bench/frontend.sh runs it against its
// PulseAudio), with the menu's tune playing under it as in a level run. A press lands at a
// random moment of the device's rhythm. Two figures: the time from play() to the audio thread
// handing over the piece that carries the chime's first sample, and, with --record, the time
// until that sample comes back from the default recording device, which must hear what is
// played (bench/frontend.sh points PULSE_SOURCE at its null sink's monitor): that adds what
// the sound server holds ahead of the piece. The recording's own delay counts too, so that
// figure errs long. The device takes the short pieces of a level run or a drill; with --menu
// the long ones of a menu, where a press sound may come later.
//
// usage: bench_chime [--record] [--menu] [PRESSES]   (default 40)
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

}  // namespace

int main(int argc, char** argv) {
    int presses = 40;
    bool record = false;
    bool menu = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--record") {
            record = true;
        } else if (arg == "--menu") {
            menu = true;
        } else {
            presses = std::max(1, std::atoi(argv[i]));
        }
    }
    engine::Log log;
    auto backend = engine::SdlAudioBackend::open(log);
    if (!backend) return 1;
    backend->set_latency(menu ? engine::AudioBackend::Latency::relaxed
                              : engine::AudioBackend::Latency::low);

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
    backend->set_tap([&](const float* samples, std::size_t count) {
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
    SDL_Delay(1200);

    std::mt19937 random(7);
    // Longer than the chime (0.9 s), so each press starts in the tune alone.
    std::uniform_int_distribution<int> gap(1000, 1300);
    std::vector<double> waits;
    std::vector<double> heard;
    for (int n = 0; n < presses; ++n) {
        SDL_Delay(static_cast<Uint32>(gap(random)));
        backend->update();
        heard_ns = 0;
        armed = true;
        back.armed = recorder != 0;
        const Clock::time_point pressed = Clock::now();
        backend->play(2, chime, 1.0f, false);
        for (int i = 0; i < 500 && (armed.load() || back.armed.load()); ++i) SDL_Delay(1);
        if (armed.load() || back.armed.load()) {
            std::fprintf(stderr, "the chime was not %s within 0.5 s\n",
                         armed.load() ? "mixed" : "heard back");
            return 1;
        }
        waits.push_back(ms(Clock::duration(heard_ns.load()) - pressed.time_since_epoch()));
        if (recorder != 0) {
            heard.push_back(ms(Clock::duration(back.at_ns.load()) - pressed.time_since_epoch()));
        }
    }
    if (recorder != 0) SDL_CloseAudioDevice(recorder);
    std::sort(waits.begin(), waits.end());
    std::printf("driver %s, piece %.1f ms at %d Hz\n", backend->driver().c_str(),
                1000.0 * backend->piece_seconds(), engine::AudioClip::rate);
    std::printf("press to mixed: median %.1f ms, max %.1f ms over %d presses\n",
                waits[waits.size() / 2], waits.back(), presses);
    if (!heard.empty()) {
        std::sort(heard.begin(), heard.end());
        std::printf("press to heard: median %.1f ms, max %.1f ms (target 60 ms)\n",
                    heard[heard.size() / 2], heard.back());
    }
    backend->set_tap({});
    return 0;
}
