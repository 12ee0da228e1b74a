#include "app/desktop/Services.h"

#include <SDL.h>
#include <sys/stat.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "app/desktop/App.h"
#include "app/desktop/ClassHttp.h"
#include "app/desktop/Display.h"
#include "app/sdl/Platform.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/espeak_SpeechBackend.h"
#include "engine/audio/espeak_Synthesizer.h"
#include "engine/audio/sdl_AudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/platform/Random.h"

#ifndef STARSUMS_SOURCE_DIR
#define STARSUMS_SOURCE_DIR ""
#endif
#ifndef STARSUMS_INSTALL_DATA_DIR
#define STARSUMS_INSTALL_DATA_DIR ""
#endif

namespace desktop {

namespace {

bool file_exists(const std::string& path) {
    struct stat info {};
    return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Percent-encodes what may not stand in a file URL as it is.
std::string file_url(const std::string& path) {
    std::string out = "file://";
    const char* hex = "0123456789ABCDEF";
    for (unsigned char c : path) {
        bool plain = std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// A seed from the system's entropy, so a child meets new questions (and new answer keys) at
// every start; the clock is mixed in for systems whose entropy source fails.
std::uint64_t fresh_seed() {
    std::uint64_t seed = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    try {
        std::random_device device;
        seed ^= (static_cast<std::uint64_t>(device()) << 32) ^ device();
    } catch (const std::exception&) {
    }
    return seed;
}

void set_addresses(engine::Settings& settings, const Options& options) {
    const char* base = SDL_GetBasePath();
    std::string base_dir = base ? base : "";
    SDL_free(const_cast<char*>(base));
    const std::string about = bundled_about_url(base_dir);
    settings.web_address = options.link.empty() ? about : options.link;
    if (!about.empty()) settings.terms_address = about + "#terms";
}

}  // namespace

std::string bundled_about_url(const std::string& base_dir) {
    std::vector<std::string> candidates;
    if (!base_dir.empty()) {
        std::string dir = base_dir;
        if (dir.back() == '/') dir.pop_back();
        candidates.push_back(dir + "/../share/starsums/about.html");
        candidates.push_back(dir + "/data/about.html");
    }
    if (*STARSUMS_INSTALL_DATA_DIR)
        candidates.push_back(std::string(STARSUMS_INSTALL_DATA_DIR) + "/about.html");
    if (*STARSUMS_SOURCE_DIR)
        candidates.push_back(std::string(STARSUMS_SOURCE_DIR) + "/data/about.html");
    for (const std::string& c : candidates) {
        if (!file_exists(c)) continue;
        char* real = realpath(c.c_str(), nullptr);
        std::string path = real ? real : c;
        std::free(real);
        return file_url(path);
    }
    return {};
}

WiredServices wire_services(engine::Engine& engine, const Options& options, Fonts& fonts,
                            const Display& display, const DeviceProfile* profile,
                            LoadedVoice voice) {
    WiredServices wired;
    engine.settings().developer = options.developer;
    set_addresses(engine.settings(), options);
    // The voice sounds through the mixer, at its rate; without either nothing is read aloud.
    std::unique_ptr<engine::SpeechBackend> speech = std::make_unique<engine::MuteSpeechBackend>();
    if (auto backend = engine::SdlAudioBackend::open(engine.log())) {
        wired.audio = backend.get();
        engine.audio().set_backend(std::move(backend));
        if (auto espeak = engine::EspeakSpeechBackend::open(engine.audio(), engine::AudioClip::rate,
                                                            std::move(voice.synth), voice.why)) {
            speech = std::move(espeak);
        } else {
            engine.log().error("speech: " + voice.why + "; nothing is read aloud");
        }
    }
    engine.audio().speech().set_backend(std::move(speech));
    engine.set_browser(std::make_unique<SdlBrowser>(engine.log()));
    // Sends nothing until a grown-up joins a class on the grown-ups' screen.
    engine.set_http_client(std::make_shared<ClassHttp>());
    auto screenshot =
        std::make_unique<SdlScreenshot>(engine, fonts, [&display] { return display.pixel_size(); });
    wired.shots = screenshot.get();
    engine.set_screenshot(std::move(screenshot));
    engine.device().set(device_info(display.window(), profile));
    // A script replays a session, so it keeps the console's fixed default seed; so does the
    // parental gate with --seed.
    if (options.has_seed) {
        engine.random().seed(options.seed);
    } else if (options.script.empty()) {
        engine.random().seed(fresh_seed());
        engine.seed_gate(fresh_seed() ^ 0x9E3779B97F4A7C15u);
    }
    return wired;
}

}  // namespace desktop
