#include "app/desktop/GameLoop.h"

#include <algorithm>
#include <iostream>

#include "app/console/Console.h"
#include "app/desktop/Display.h"
#include "app/desktop/Inspector.h"
#include "app/sdl/InputRouter.h"
#include "app/sdl/Platform.h"
#include "app/sdl/Renderer.h"
#include "engine/audio/sdl_AudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

namespace desktop {

namespace {

// While standard input may bring console lines, a sleeping loop looks at it this often.
constexpr int kStdinPollMs = 50;
// Minimised, the loop only looks for the window coming back.
constexpr int kMinimisedPollMs = 200;
// The longest single sleep; the loop then simply sleeps again.
constexpr int kLongestSleepMs = 60 * 1000;

Clock::duration seconds(double s) {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s));
}

double ms_since(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

void say(const std::string& line) {
    std::cerr << "starsums: " << line << "\n";
}

}  // namespace

GameLoop::GameLoop(const LoopParts& parts, const Options& options)
    : m_parts(parts), m_options(options), m_presenter(parts.display) {
    m_frames = options.frames > 0 ? options.frames : (options.render_png.empty() ? 0 : 1);
    m_game_wait = [engine = &parts.engine] { return engine->next_frame_in(); };
}

GameLoop::~GameLoop() = default;

void GameLoop::set_console(std::unique_ptr<app::Console> console, std::vector<std::string> script) {
    m_console = std::move(console);
    m_script = std::move(script);
}

bool GameLoop::fixed_rate() const {
    // Counted frames and a script's lines (one a frame) keep a fixed pace, so runs are exact.
    return m_frames > 0 || m_script_at < m_script.size();
}

void GameLoop::stop_after(double seconds) {
    m_stop_after = seconds;
}

int GameLoop::run() {
    m_last = Clock::now();
    m_next_tick = m_last;
    if (m_stop_after > 0.0) m_stop_at = m_last + seconds(m_stop_after);
    while (m_running) {
        if (Clock::now() >= m_stop_at) break;
        take_events();
        if (!m_running) break;
        if (m_paused) {
            // Minimised: nothing to draw and no time passes for the game.
            m_events_taken = SDL_WaitEventTimeout(nullptr, kMinimisedPollMs) == 0;
            continue;
        }
        const bool presented = run_frame();
        if (m_after_frame) m_after_frame();
        if (m_running) wait_for_next_frame(presented);
    }
    return m_status;
}

void GameLoop::take_events() {
    // A wait that ran out has just asked the window system for its events and seen none come
    // since; otherwise they are fetched once here (SDL_PollEvent would fetch again for each).
    if (!m_events_taken) SDL_PumpEvents();
    m_events_taken = false;
    SDL_Event e;
    while (m_running && SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
        translate_event(e, m_parts.router, *this);
        m_fresh_input = true;
    }
}

bool GameLoop::run_frame() {
    const Clock::time_point now = Clock::now();
    const double real_dt = std::chrono::duration<double>(now - m_last).count();
    m_last = now;
    const bool scripted = m_script_at < m_script.size();
    // The pressed look of buttons runs down in real time, paused or not: by the time that
    // passed before this frame, so that a press this frame delivers shows in full even after
    // the loop slept.
    // Only a press lights a button, and presses come with input: unless the last frame
    // delivered some, or the last run-down left a button lit, the buttons are not looked at.
    engine::Scene* scene = m_parts.engine.scenes().active();
    if (scene && !scripted && (m_glowing || m_input_delivered)) {
        m_glowing = run_down_glow(*scene, static_cast<float>(frame_dt(real_dt)));
    }
    answer_console(scripted, real_dt);
    m_input_delivered = m_fresh_input;
    m_fresh_input = false;
    scene = m_parts.engine.scenes().active();
    if (scene && scripted) run_down_glow(*scene, static_cast<float>(kFrameSeconds));
    ++m_frame_no;
    const bool last_frame = m_frames > 0 && m_frame_no >= m_frames;
    const auto [pw, ph] = pixel_size();
    m_stats.frame_run(pw, ph);
    const bool presented = draw(now, last_frame);
    if (m_parts.shots) m_parts.shots->flush();
    if (last_frame) m_running = false;
    return presented;
}

void GameLoop::answer_console(bool scripted, double real_dt) {
    if (scripted) {
        answer(m_script[m_script_at++]);
        return;
    }
    if (m_console) {
        for (std::string& line : m_stdin.take()) m_typed.push_back(std::move(line));
        for (const std::string& line : m_typed) answer(line);
        m_typed.clear();
    }
    m_parts.engine.frame(static_cast<float>(frame_dt(real_dt)));
}

double GameLoop::frame_dt(double real_dt) const {
    return m_frame_no == 0 ? kFrameSeconds : real_dt;
}

void GameLoop::answer(const std::string& line) {
    m_fresh_input = true;
    for (const std::string& a : m_console->execute(line)) std::cout << a << "\n";
    std::cout.flush();
}

bool GameLoop::draw(Clock::time_point now, bool last_frame) {
    engine::Scene* scene = m_parts.engine.scenes().active();
    if (!scene) return false;
    Renderer& renderer = m_parts.renderer;
    const auto [pw, ph] = pixel_size();
    const double clock = std::chrono::duration<double>(now - m_parts.started).count();
    renderer.set_clock(clock);
    const SafeFractions safe = safe_fractions(m_parts.engine.device().info());
    renderer.set_safe_area(SDL_FRect{safe.x, safe.y, safe.w, safe.h});
    // Drawing only changes finds out by itself whether anything changed; whole-frame drawing
    // compares a fingerprint of the scene first.
    const bool incremental = m_parts.display.keeps_pixels() && !m_options.always_draw;
    // Input and console lines may write what no change count sees (a console's field write):
    // the next frame looks at the scene again.
    if (m_input_delivered) renderer.look_again();
    // The inspector's panel lies over the scene's pixels: while it shows, and once after,
    // whole frames are drawn and sent.
    const bool force = m_force_draw || m_parts.inspector.covers_frame();
    // Nothing that draws changed since the last frame drawn: no fingerprint, no survey.
    if (!(force || last_frame || m_options.always_draw) && renderer.unchanged(*scene, pw, ph)) {
        return false;
    }
    const std::uint64_t print = incremental ? 0 : renderer.fingerprint(*scene, pw, ph);
    if (!(incremental || force || m_options.always_draw || print != m_last_print || last_frame)) {
        return false;
    }
    const bool whole = force || !incremental;
    const Clock::time_point t0 = Clock::now();
    if (incremental && whole) renderer.invalidate();
    const bool drew = m_parts.inspector.draw_frame(renderer, *scene, pw, ph, incremental, clock);
    if (last_frame && !m_options.render_png.empty()) save_picture();
    m_last_print = print;
    m_force_draw = false;
    if (!drew && !last_frame) return false;
    const long long sent = m_presenter.present(renderer, whole);
    m_stats.frame_shown(ms_since(t0), renderer.last_redrawn(), sent);
    m_stats.first_presented(ms_since(m_parts.started));
    return true;
}

void GameLoop::save_picture() {
    const auto [pw, ph] = pixel_size();
    SDL_Surface* picture = read_target(m_parts.display.renderer(), pw, ph);
    std::string error;
    if (!save_png(picture, m_options.render_png, error)) {
        say("cannot write " + m_options.render_png + ": " + error);
        m_status = 1;
    }
    if (picture) SDL_FreeSurface(picture);
}

double GameLoop::wait_seconds() const {
    if (fixed_rate() || m_force_draw || m_parts.inspector.covers_frame()) return 0.0;
    const double game = m_game_wait();
    const engine::Scene* scene = m_parts.engine.scenes().active();
    // A game that animates wants the next frame at once: the front end's own wait is moot.
    if (!scene || !(game > 0.0)) return game;
    const double clock = std::chrono::duration<double>(Clock::now() - m_parts.started).count();
    return std::min(game, front_end_wait(*scene, clock));
}

void GameLoop::wait_for_next_frame(bool presented) {
    // Sixty frames a second while anything moves: a presenting renderer with vsync waits by
    // itself; otherwise sleep until the next tick, or for as long as nothing changes, waking
    // early for input.
    m_next_tick += seconds(kFrameSeconds);
    const Clock::time_point after = Clock::now();
    if (m_next_tick < after - std::chrono::milliseconds(100)) m_next_tick = after;
    const Clock::time_point due =
        next_frame_at(after, m_next_tick, wait_seconds(), presented && m_parts.display.vsync());
    sleep_until(std::min(due, m_stop_at));
}

void GameLoop::sleep_until(Clock::time_point deadline) {
    bool waited_out = false;
    for (;;) {
        const Clock::time_point now = Clock::now();
        if (now >= deadline) {
            m_events_taken = waited_out;
            return;
        }
        const bool reading = m_console && m_stdin.open();
        const int slice = reading ? kStdinPollMs : kLongestSleepMs;
        // Rounded up: waking a little early would run a frame before anything changed.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - now);
        const int ms = static_cast<int>(std::min<long long>(left.count(), slice));
        if (ms <= 0) return;
        if (SDL_WaitEventTimeout(nullptr, ms) == 1) return;
        waited_out = true;
        if (!reading) continue;
        std::vector<std::string> lines = m_stdin.take();
        if (lines.empty() && m_stdin.open()) continue;
        m_typed.insert(m_typed.end(), lines.begin(), lines.end());
        return;
    }
}

std::pair<float, float> GameLoop::pixel_scale() const {
    return m_parts.display.pixel_scale();
}

std::pair<int, int> GameLoop::pixel_size() const {
    return m_parts.display.pixel_size();
}

void GameLoop::background(bool gone) {
    if (m_paused == gone) return;
    m_paused = gone;
    if (gone) {
        m_parts.engine.application_pause(true);
        if (m_parts.audio) m_parts.audio->pause_all(true);
        return;
    }
    if (m_parts.audio) m_parts.audio->pause_all(false);
    m_parts.engine.application_pause(false);
    m_last = Clock::now();
    m_force_draw = true;
}

void GameLoop::terminating() {
    m_parts.engine.commit_store();
}

void GameLoop::resized() {
    if (!m_parts.profile) {
        m_parts.engine.device().next() = device_info(m_parts.display.window(), nullptr);
    }
    m_force_draw = true;
}

void GameLoop::focus(bool gained) {
    // A child who clicks into another window comes back to a game that waited; the window
    // itself keeps drawing.
    if (!gained) {
        m_parts.engine.application_pause(true);
    } else if (!m_paused) {
        m_parts.engine.application_pause(false);
    }
}

void GameLoop::pointer_at(float x, float y) {
    // Leaving the window (-1, -1), the inspector lists the scene's first objects again.
    m_parts.inspector.pointer(x, y);
}

bool GameLoop::own_key(SDL_Keycode key) {
    if (key == SDLK_F11) {
        SDL_Window* window = m_parts.display.window();
        const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        return true;
    }
    if (key == SDLK_F12) {
        // Shown or taken away, the panel's area needs the scene again.
        m_parts.inspector.toggle();
        m_force_draw = true;
        return true;
    }
    return false;
}

}  // namespace desktop
