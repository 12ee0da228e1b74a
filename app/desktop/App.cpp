/*
 * Runs the game in an SDL window from start to exit status. run_game opens the display, window and
 * renderer, then builds the engine with its store, sound and scenes inside an inner block, so that
 * these are gone before SDL is shut down. Its loop hands events to the router and the inspector,
 * advances the engine by real time or by one script line, draws when something may have changed,
 * and paces itself to 60 frames a second. Flags such as paused, force_draw and running carry
 * decisions from the event handling to the later steps of the same loop. After the loop the scene
 * is unloaded first and the store committed second.
 */
#include "app/desktop/App.h"

#include <SDL.h>
#include <SDL_image.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <tuple>
#include <vector>

#include "app/console/Console.h"
#include "app/desktop/Fonts.h"
#include "app/desktop/InputRouter.h"
#include "app/desktop/Inspector.h"
#include "app/desktop/Platform.h"
#include "app/desktop/Renderer.h"
#include "engine/audio/sdl_AudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/platform/Paths.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/StoreLock.h"
#include "engine/ui/Button.h"
#include "scenes/Catalogue.h"
#include "scenes/StoreNotice.h"

#ifndef STARSUMS_SOURCE_DIR
#define STARSUMS_SOURCE_DIR ""
#endif
#ifndef STARSUMS_INSTALL_DATA_DIR
#define STARSUMS_INSTALL_DATA_DIR ""
#endif

namespace desktop {

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFrameSeconds = 1.0 / 60.0;
// The notice of a second copy: outside the game's scene indexes, shown this long.
constexpr int kAlreadyRunningScene = 1000;
constexpr double kAlreadyRunningSeconds = 4.0;

// Follows symbolic links and accepts regular files, so a directory of the same name does not
// count.
bool file_exists(const std::string& path) {
    struct stat info {};
    return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Works on the text alone: "/a/b" gives "/a", "/b" gives "/" and a bare "b" gives ".", so the
// result is never empty.
std::string parent_dir(const std::string& path) {
    std::string::size_type slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Percent-encodes what may not stand in a file URL as it is.
std::string file_url(const std::string& path) {
    std::string out = "file://";
    const char* hex = "0123456789ABCDEF";
    // The unsigned type matters: a negative char would be out of range for isalnum and would index
    // hex out of bounds. A space becomes %20.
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

// Reads console lines from standard input without ever waiting for them, so the window
// keeps drawing while the person at the terminal thinks.
class StdinLines {
  public:
    // Returns the lines completed since the last call, without their newlines, possibly none. An
    // unfinished line stays in m_buffer until its newline arrives or the input ends.
    std::vector<std::string> take() {
        std::vector<std::string> lines;
        if (m_closed) return lines;
        pollfd p{STDIN_FILENO, POLLIN, 0};
        // The zero timeout makes poll answer at once, and read is called only after poll reports
        // something, so it does not wait. POLLHUP is accepted too, because a closed pipe has to
        // reach the read that returns 0 and sets m_closed.
        while (poll(&p, 1, 0) > 0 && (p.revents & (POLLIN | POLLHUP))) {
            char buf[4096];
            ssize_t n = read(STDIN_FILENO, buf, sizeof buf);
            if (n <= 0) {
                m_closed = true;
                break;
            }
            m_buffer.append(buf, static_cast<std::size_t>(n));
        }
        std::string::size_type nl;
        while ((nl = m_buffer.find('\n')) != std::string::npos) {
            lines.push_back(m_buffer.substr(0, nl));
            m_buffer.erase(0, nl + 1);
        }
        // At the end of input no newline can follow any more, so a last line without one is handed
        // out as it is.
        if (m_closed && !m_buffer.empty()) {
            lines.push_back(m_buffer);
            m_buffer.clear();
        }
        return lines;
    }

  private:
    std::string m_buffer;
    bool m_closed = false;
};

// Takes a copy because it sorts. With an even count it gives the upper of the two middle values:
// 1, 2, 3, 4 gives 3.
double median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    // Rounds to the nearest rank: for 11 values and p 0.95, 0.95 * 10 + 0.5 is 10.0, the last one.
    // p must lie between 0 and 1 to keep the index inside v.
    auto i = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[i];
}

// Walks the object and its descendants and takes dt seconds off each lit button's glow, stopping
// at zero so that a long frame cannot make it negative.
void run_down_glow(engine::Object& o, float dt) {
    if (auto* b = o.get<engine::Button>(); b && b->pressed_glow > 0.0f) {
        b->pressed_glow = std::max(0.0f, b->pressed_glow - dt);
    }
    for (engine::Object* child : o.children()) run_down_glow(*child, dt);
}

// A seed from the system's entropy, so a child meets new questions (and new answer keys) at
// every start; the clock is mixed in for systems whose entropy source fails.
std::uint64_t fresh_seed() {
    std::uint64_t seed = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    // random_device may throw when there is no entropy source; the seed then keeps the clock value
    // alone. Two draws are combined to fill the upper and the lower 32 bits.
    try {
        std::random_device device;
        seed ^= (static_cast<std::uint64_t>(device()) << 32) ^ device();
    } catch (const std::exception&) {
    }
    return seed;
}

// Writes to standard error, which keeps standard output for the console's answers.
void say(const std::string& line) {
    std::cerr << "starsums: " << line << "\n";
}

}  // namespace

// Tries the places in order, beside the program first, then the install directory, then the source
// tree, and returns the first regular file as a file URL. When none exists the result is empty,
// and callers have to test for that.
std::string bundled_about_url(const std::string& base_dir) {
    std::vector<std::string> candidates;
    if (!base_dir.empty()) {
        std::string dir = base_dir;
        // The candidates add their own slash, so a trailing one is dropped first.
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
        // Resolves the ".." and any links, so the URL names the file directly. realpath returns
        // null on failure; the unresolved path is used then, and free accepts the null.
        char* real = realpath(c.c_str(), nullptr);
        std::string path = real ? real : c;
        std::free(real);
        return file_url(path);
    }
    return {};
}

// Returns 0 for a normal end, 2 for an unknown scene and 1 for other failures, including a store
// already in use. Failures before the inner block undo what was opened so far and return at once;
// later ones set status and still pass through the clean-up at the end.
int run_game(const Options& options) {
    const Clock::time_point started = Clock::now();
    // The hints are set before the window exists, so that they apply when it is created.
    if (options.software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        say(std::string("cannot open a display: ") + SDL_GetError() +
            " (is DISPLAY or WAYLAND_DISPLAY set? SDL_VIDEODRIVER=offscreen runs without one)");
        return 1;
    }

    const DeviceProfile* profile = options.device.empty() ? nullptr : find_profile(options.device);
    int win_w = 1280, win_h = 720;
    if (profile) std::tie(win_w, win_h) = window_size_for(*profile, 1280, 800);
    // An explicit size wins over the profile's. Only the width is tested, so width and height have
    // to be given together.
    if (options.width > 0) {
        win_w = options.width;
        win_h = options.height;
    }
    std::string title = "Starsums";
    if (profile) title += std::string(" (") + profile->name + ")";
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, win_w,
                         win_h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        say(std::string("cannot open a window: ") + SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_SetWindowMinimumSize(window, 480, 270);

    SDL_Renderer* sdl = nullptr;
    bool vsync = false;
    if (!options.software) {
        sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        vsync = sdl != nullptr;
    }
    // Reached when software drawing was asked for and also when no accelerated renderer could be
    // made; vsync is false in both cases.
    if (!sdl) sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl) {
        say(std::string("cannot draw into the window: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }
    // The software renderer draws into the window's own pixels, which stay as they are between
    // frames: only what changed needs drawing. Other renderers swap buffers whose content is
    // undefined afterwards, so they draw whole frames.
    bool keeps_pixels = false;
    if (SDL_RendererInfo info; SDL_GetRendererInfo(sdl, &info) == 0) {
        // Asking for vsync does not mean getting it. The pacing at the end of the loop relies on
        // this flag, and a wrong true would let frames run without a wait.
        vsync = vsync && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        keeps_pixels = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }

    // On a high-density display the renderer's output has more pixels than the window has units,
    // so drawing sizes come from the renderer, with the window size as a fallback. The minimum of
    // 1 keeps later divisions valid while the window has no area.
    auto pixel_size = [window, sdl]() {
        int w = 0, h = 0;
        if (SDL_GetRendererOutputSize(sdl, &w, &h) != 0 || w <= 0 || h <= 0) {
            SDL_GetWindowSize(window, &w, &h);
        }
        return std::make_pair(std::max(w, 1), std::max(h, 1));
    };

    int status = 0;
    {
        // Objects in this block may hold SDL resources or refer to the renderer and window, so
        // they have to be destroyed before the SDL calls behind the block.
        Fonts fonts;
        std::string font_message;
        std::string font_path = options.font;
        // The command-line option goes first; the environment variable counts only when no option
        // was given and it is not empty.
        if (font_path.empty()) {
            if (const char* env = std::getenv("STARSUMS_FONT"); env && *env) font_path = env;
        }
        bool have_font = fonts.load(font_path, font_message);
        if (!font_message.empty()) say(font_message);
        (void)have_font;

        engine::Engine engine;

        // The store: a file in the user's data directory, or an in-memory store when no file
        // can be made there (the game still plays; progress is lost at quit).
        std::string store_path =
            options.prefs.empty() ? engine::default_store_path() : options.prefs;
        std::string data_dir = parent_dir(store_path);
        if (!engine::ensure_directory(data_dir)) {
            say("cannot create the folder " + data_dir + " for the store");
        }
        engine.settings().data_dir = data_dir;
        engine.settings().developer = options.developer;
        // The log lines are for whoever looks into a problem later: they go to a bounded file
        // beside the store. The terminal shows errors (a player starting the game from one
        // wants to know why something failed) and, with --verbose, everything.
        const std::string log_path = data_dir + "/starsums.log";
        if (!engine.log().open_file(log_path)) say("cannot write the log file " + log_path);
        engine.log().set_echo(options.verbose ? engine::Log::Echo::All : engine::Log::Echo::Errors);
        // One copy of the game per store: a second one would bank its runs over the first's.
        engine::StoreLock store_lock(store_path);
        // store_lock stays alive until the block ends, past the commit at quit, so another copy
        // cannot take the store while this one may still write.
        const bool already_running = store_lock.state() == engine::StoreLock::State::InUse;
        if (already_running) {
            say("Starsums is already running with the progress file " + store_path +
                "; this copy closes");
        } else {
            // A lock that cannot be made is only logged and the game goes on; only a lock held
            // elsewhere turns this copy away.
            if (store_lock.state() == engine::StoreLock::State::Unavailable) {
                engine.log().info("No lock against a second copy of the game: " +
                                  store_lock.reason());
            }
            if (auto store = engine::PreferenceStore::open_file(store_path, engine.log())) {
                engine.set_prefs(std::move(store));
            } else {
                say("cannot open the store " + store_path +
                    "; progress is kept in memory only and is lost at quit");
                engine.prefs().set_no_file("no store file could be made at " + store_path);
            }
        }

        // SDL may return null here, and a non-null result belongs to the caller, hence the copy
        // and the SDL_free.
        const char* base = SDL_GetBasePath();
        std::string base_dir = base ? base : "";
        SDL_free(const_cast<char*>(base));
        const std::string about = bundled_about_url(base_dir);
        // The link option replaces the web address alone; the terms still point into the bundled
        // page when one was found.
        engine.settings().web_address = options.link.empty() ? about : options.link;
        if (!about.empty()) engine.settings().terms_address = about + "#terms";

        engine::SdlAudioBackend* audio = nullptr;
        if (auto backend = engine::SdlAudioBackend::open(engine.log())) {
            // The engine takes ownership of the backend, so a plain pointer is kept for pausing
            // sound. It stays null when no backend opens, and pause tests for that.
            audio = backend.get();
            engine.audio().set_backend(std::move(backend));
        }

        engine.set_browser(std::make_unique<SdlBrowser>(engine.log()));
        auto screenshot = std::make_unique<SdlScreenshot>(engine, fonts, pixel_size);
        // Kept because ownership moves to the engine on the next line, while the loop still has to
        // call flush.
        SdlScreenshot* shots = screenshot.get();
        engine.set_screenshot(std::move(screenshot));

        engine.device().set(device_info(window, profile));
        // A script replays a session, so it keeps the console's fixed default seed.
        if (options.has_seed) {
            engine.random().seed(options.seed);
        } else if (options.script.empty()) {
            engine.random().seed(fresh_seed());
        }

        Renderer renderer(sdl, fonts);
        InputRouter router(engine, renderer);
        Inspector inspector(sdl, fonts);
        bool force_draw = true;
        // Set before the first load_now below, so that it is in place when the first scene starts.
        // It captures locals by reference, which is why it is taken off again before the block
        // ends.
        engine.scenes().set_on_scene_started([&](engine::Scene&) {
            renderer.scene_started();
            router.scene_started();
            inspector.scene_started();
            force_draw = true;
        });
        scenes::register_all(engine.scenes());
        if (already_running) {
            // Shown for a few seconds in place of the game, which the first copy is playing.
            engine.scenes().add(kAlreadyRunningScene, "Already running",
                                scenes::build_already_running);
            engine.scenes().load_now(kAlreadyRunningScene);
        } else if (!engine.scenes().has(options.scene)) {
            say("there is no scene " + std::to_string(options.scene));
            // A nonzero status keeps the loop from starting, so control falls through to the
            // clean-up below.
            status = 2;
        } else {
            engine.scenes().load_now(options.scene);
        }

        std::unique_ptr<app::Console> console;
        std::vector<std::string> script;
        std::size_t script_at = 0;
        StdinLines stdin_lines;
        // A script needs the console to run its lines, so it creates one even without the console
        // option. Once the script is used up, lines from standard input are answered too.
        if (status == 0 && !already_running && (options.console || !options.script.empty())) {
            console = std::make_unique<app::Console>(engine);
            if (!options.script.empty()) {
                std::ifstream in(options.script);
                if (!in) {
                    say("cannot read the script " + options.script);
                    status = 1;
                }
                for (std::string line; std::getline(in, line);) script.push_back(line);
            }
        }
        // Needs console to be set; this holds because script lines exist only when it was created
        // and the other call tests for it. The flush lets a program reading through a pipe see
        // each answer straight away.
        auto answer = [&](const std::string& line) {
            for (const std::string& a : console->execute(line)) std::cout << a << "\n";
            std::cout.flush();
        };

        // 0 means no limit. Asking for a picture without a frame count gives 1, so the run draws
        // one frame, saves it and ends.
        const long frames =
            options.frames > 0 ? options.frames : (options.render_png.empty() ? 0 : 1);
        std::vector<double> draw_ms;
        long long redrawn_pixels = 0;
        double first_present_ms = -1.0;
        bool paused = false;
        bool running = status == 0;
        long frame_no = 0;
        int pw_last = 1, ph_last = 1;
        std::uint64_t last_print = 0;
        Clock::time_point last = Clock::now();
        Clock::time_point next_tick = last;
        // Converts window units to output pixels: in a window 1280 wide with 2560 pixels across, x
        // 100 becomes 200.
        auto pointer_scale = [&](float& x, float& y) {
            int ww = 1, wh = 1;
            SDL_GetWindowSize(window, &ww, &wh);
            auto [pw, ph] = pixel_size();
            x *= static_cast<float>(pw) / static_cast<float>(std::max(ww, 1));
            y *= static_cast<float>(ph) / static_cast<float>(std::max(wh, 1));
        };
        // Several events can report the same change, so a repeated request does nothing. Resuming
        // undoes the steps in reverse order and restarts the clock, or the whole time spent
        // minimised would arrive as one huge frame.
        auto pause = [&](bool now) {
            if (paused == now) return;
            paused = now;
            if (now) {
                engine.application_pause(true);
                if (audio) audio->pause_all(true);
            } else {
                if (audio) audio->pause_all(false);
                engine.application_pause(false);
                last = Clock::now();
                force_draw = true;
            }
        };

        const Clock::time_point close_at =
            Clock::now() + std::chrono::duration_cast<Clock::duration>(
                               std::chrono::duration<double>(kAlreadyRunningSeconds));
        while (running) {
            if (already_running && Clock::now() >= close_at) break;
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
                switch (e.type) {
                    case SDL_QUIT:
                        running = false;
                        break;
                    case SDL_APP_WILLENTERBACKGROUND:
                        pause(true);
                        break;
                    case SDL_APP_DIDENTERFOREGROUND:
                        pause(false);
                        break;
                    case SDL_APP_TERMINATING:
                        // The system may end the process soon after this event, so the store is
                        // written now and not left to the end of the loop.
                        engine.commit_store();
                        break;
                    case SDL_WINDOWEVENT:
                        switch (e.window.event) {
                            case SDL_WINDOWEVENT_MINIMIZED:
                                pause(true);
                                break;
                            case SDL_WINDOWEVENT_RESTORED:
                            case SDL_WINDOWEVENT_MAXIMIZED:
                            case SDL_WINDOWEVENT_SHOWN:
                                pause(false);
                                break;
                            case SDL_WINDOWEVENT_SIZE_CHANGED:
                                // With a profile the engine keeps seeing the chosen device
                                // whatever size the window takes.
                                if (!profile) engine.device().next() = device_info(window, nullptr);
                                force_draw = true;
                                break;
                            case SDL_WINDOWEVENT_EXPOSED:
                                force_draw = true;
                                break;
                            // A child who clicks into another window comes back to a game
                            // that waited; the window itself keeps drawing.
                            case SDL_WINDOWEVENT_FOCUS_LOST:
                                // Tells the engine alone and leaves paused unset, so the loop goes
                                // on drawing and sound is not paused from here.
                                engine.application_pause(true);
                                break;
                            case SDL_WINDOWEVENT_FOCUS_GAINED:
                                // While the window is minimised, gaining focus must not wake the
                                // engine; pause(false) does that when the window is restored.
                                if (!paused) engine.application_pause(false);
                                break;
                            case SDL_WINDOWEVENT_LEAVE:
                                // The inspector then lists the scene's first objects again.
                                inspector.pointer(-1.0f, -1.0f);
                                break;
                            default:
                                break;
                        }
                        break;
                    case SDL_MOUSEBUTTONDOWN:
                    case SDL_MOUSEBUTTONUP:
                    case SDL_MOUSEMOTION: {
                        // Touches arrive as finger events of their own.
                        bool touch =
                            (e.type == SDL_MOUSEMOTION ? e.motion.which : e.button.which) ==
                            SDL_TOUCH_MOUSEID;
                        // SDL also makes mouse events out of touches. Handling both would press
                        // the same spot twice.
                        if (touch) break;
                        float x =
                            static_cast<float>(e.type == SDL_MOUSEMOTION ? e.motion.x : e.button.x);
                        float y =
                            static_cast<float>(e.type == SDL_MOUSEMOTION ? e.motion.y : e.button.y);
                        pointer_scale(x, y);
                        if (e.type == SDL_MOUSEMOTION) {
                            inspector.pointer(x, y);
                            router.pointer_move(x, y);
                        } else if (e.button.button == SDL_BUTTON_LEFT) {
                            if (e.type == SDL_MOUSEBUTTONDOWN) {
                                router.pointer_down(x, y);
                            } else {
                                router.pointer_up(x, y);
                            }
                        }
                        break;
                    }
                    case SDL_FINGERDOWN:
                    case SDL_FINGERUP:
                    case SDL_FINGERMOTION: {
                        // Finger positions run from 0 to 1 across the window, so they are scaled
                        // by the pixel size directly and not by pointer_scale: 0.5 of 1280 pixels
                        // is 640.
                        auto [pw, ph] = pixel_size();
                        float x = e.tfinger.x * static_cast<float>(pw);
                        float y = e.tfinger.y * static_cast<float>(ph);
                        if (e.type == SDL_FINGERDOWN) router.pointer_down(x, y);
                        if (e.type == SDL_FINGERMOTION) router.pointer_move(x, y);
                        if (e.type == SDL_FINGERUP) router.pointer_up(x, y);
                        break;
                    }
                    case SDL_MOUSEWHEEL: {
                        int mx = 0, my = 0;
                        // The position is asked for separately, in window units like those of the
                        // other mouse events, and needs the same scaling.
                        SDL_GetMouseState(&mx, &my);
                        float x = static_cast<float>(mx), y = static_cast<float>(my);
                        pointer_scale(x, y);
                        router.wheel(x, y, e.wheel.preciseY);
                        break;
                    }
                    case SDL_KEYDOWN:
                        // Repeats are ignored, or holding the key would flip between window and
                        // full screen; F12 below does the same. A repeat of either key falls
                        // through to the router.
                        if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
                            bool full =
                                (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
                            SDL_SetWindowFullscreen(window,
                                                    full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                        } else if (e.key.keysym.sym == SDLK_F12 && !e.key.repeat) {
                            // Shown or taken away, the panel's area needs the scene again.
                            inspector.toggle();
                            force_draw = true;
                        } else {
                            router.key_down(e.key.keysym.sym, e.key.repeat != 0);
                        }
                        break;
                    case SDL_TEXTINPUT:
                        router.text(e.text.text);
                        break;
                    default:
                        break;
                }
            }
            if (!running) break;
            if (paused) {
                // Minimised: nothing to draw and no time passes for the game.
                SDL_WaitEventTimeout(nullptr, 200);
                // The wait passes no event pointer, so whatever woke it stays queued for
                // SDL_PollEvent on the next round. Skipping the rest also keeps frame_no still, so
                // paused time does not use up a frame limit.
                continue;
            }

            const Clock::time_point now = Clock::now();
            const double real_dt = std::chrono::duration<double>(now - last).count();
            last = now;
            // Decided before the line is consumed, so the last script line still counts as
            // scripted when the glow is run down below.
            const bool scripted = script_at < script.size();
            if (scripted) {
                // A script sets the pace: its own frame commands move time, one line a frame.
                answer(script[script_at++]);
            } else {
                if (console) {
                    for (const std::string& line : stdin_lines.take()) answer(line);
                }
                // The first frame is given a nominal 1/60 s, because the time measured since the
                // loop was set up says nothing about a frame.
                engine.frame(static_cast<float>(frame_no == 0 ? kFrameSeconds : real_dt));
            }
            // The pressed look of buttons runs down in real time, paused or not.
            if (engine::Scene* scene = engine.scenes().active()) {
                // A scripted frame uses the fixed step, so the glow does not depend on how fast
                // the script runs.
                float dt = static_cast<float>(scripted ? kFrameSeconds : real_dt);
                for (engine::Object* root : scene->roots()) run_down_glow(*root, dt);
            }

            ++frame_no;
            const bool last_frame = frames > 0 && frame_no >= frames;
            // Fetched again after the engine's step, since a command or the frame itself may have
            // changed the active scene.
            engine::Scene* scene = engine.scenes().active();
            auto [pw, ph] = pixel_size();
            pw_last = pw;
            ph_last = ph;
            renderer.set_clock(std::chrono::duration<double>(now - started).count());
            const SafeFractions safe = safe_fractions(engine.device().info());
            renderer.set_safe_area(SDL_FRect{safe.x, safe.y, safe.w, safe.h});
            bool presented = false;
            if (scene) {
                // Drawing only changes finds out by itself whether anything changed; whole-frame
                // drawing compares a fingerprint of the scene first.
                const bool incremental = keeps_pixels && !options.always_draw;
                // The 0 is a placeholder: an incremental draw passes the test below without print
                // being compared.
                std::uint64_t print = incremental ? 0 : renderer.fingerprint(*scene, pw, ph);
                // The inspector's panel lies over the scene's pixels: while it shows, and once
                // after, whole frames are drawn.
                if (inspector.covers_frame()) force_draw = true;
                // A forced or final frame is drawn even when the fingerprint matches, and
                // always_draw switches the comparison off altogether.
                if (incremental || force_draw || options.always_draw || print != last_print ||
                    last_frame) {
                    const Clock::time_point t0 = Clock::now();
                    // An incremental draw happens with or without force_draw, so a need for a
                    // whole frame has to be passed on to the renderer explicitly.
                    if (incremental && force_draw) renderer.invalidate();
                    const bool drew =
                        inspector.draw_frame(renderer, *scene, pw, ph, incremental,
                                             std::chrono::duration<double>(now - started).count());
                    redrawn_pixels += renderer.last_redrawn();
                    if (last_frame && !options.render_png.empty()) {
                        // Read before presenting, because the buffer's content is undefined
                        // afterwards.
                        SDL_Surface* picture = read_target(sdl, pw, ph);
                        std::string error;
                        if (!save_png(picture, options.render_png, error)) {
                            say("cannot write " + options.render_png + ": " + error);
                            status = 1;
                        }
                        if (picture) SDL_FreeSurface(picture);
                    }
                    // An incremental draw may find nothing changed and needs no present then; the
                    // final frame is shown regardless.
                    if (drew || last_frame) {
                        SDL_RenderPresent(sdl);
                        presented = true;
                        const double ms =
                            std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
                        draw_ms.push_back(ms);
                    }
                    if (first_present_ms < 0.0) {
                        first_present_ms =
                            std::chrono::duration<double, std::milli>(Clock::now() - started)
                                .count();
                    }
                    // Updated only after a draw, so a force_draw set while there is no scene waits
                    // for the next one.
                    last_print = print;
                    force_draw = false;
                }
            }
            shots->flush();
            if (last_frame) running = false;
            if (!running) break;

            // Pace to 60 frames a second: a presenting renderer with vsync waits by itself;
            // otherwise sleep until the next tick, waking early for input.
            next_tick += std::chrono::duration_cast<Clock::duration>(
                std::chrono::duration<double>(kFrameSeconds));
            const Clock::time_point after = Clock::now();
            // After a long stall the missed ticks are dropped. Without this, a halt of half a
            // second would be followed by some 30 frames run without waiting to catch up.
            if (next_tick < after - std::chrono::milliseconds(100)) next_tick = after;
            // When nothing was presented there was no vsync wait either, so the sleep is needed
            // even with a vsync renderer.
            if (!(presented && vsync) && next_tick > after) {
                auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(next_tick - after)
                                .count();
                // Less than a millisecond rounds down to 0 and is not slept. An event that ends
                // the wait early stays in the queue for the next round.
                if (wait > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(wait));
            }
        }

        // The last scene's components may still write as they go; then every change has to
        // reach the file, or the player hears what was lost.
        engine.scenes().unload();
        // This copy never opened the store, which belongs to the one already running, so there is
        // nothing to commit and the status reports the refusal.
        if (already_running) {
            status = 1;
        } else if (std::string lost = engine.prefs().commit_at_quit(); !lost.empty()) {
            say(lost);
            // An earlier failure keeps its own status; a 2 for an unknown scene is not
            // overwritten.
            if (status == 0) status = 1;
        }
        if (options.stats) {
            char line[512];
            // Measures against the last frame's size: 921600 pixels redrawn over 10 frames of 1280
            // x 720 is 10 percent. A run that ended before its first frame gives 0 instead of
            // dividing by zero.
            const double share = frame_no > 0
                                     ? 100.0 * static_cast<double>(redrawn_pixels) /
                                           (static_cast<double>(frame_no) * pw_last * ph_last)
                                     : 0.0;
            std::snprintf(
                line, sizeof line,
                "stats: first frame presented %.1f ms after start; %ld frames, %zu drawn; "
                "draw+present median %.2f ms, 95th percentile %.2f ms; %.1f%% of the "
                "pixels drawn per frame; %ld texts, %ld pictures made",
                first_present_ms, frame_no, draw_ms.size(), median(draw_ms),
                percentile(draw_ms, 0.95), share, renderer.text_renders(),
                renderer.rasterisations());
            say(line);
        }
        // renderer, router and inspector were declared after engine and are destroyed before it,
        // so the engine must not keep a callback that refers to them.
        engine.scenes().set_on_scene_started(nullptr);
    }
    // The renderer goes before the window it draws into, and both before SDL_Quit.
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window);
    IMG_Quit();
    SDL_Quit();
    return status;
}

}  // namespace desktop
