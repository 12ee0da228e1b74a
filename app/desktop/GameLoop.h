#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/desktop/FrameStats.h"
#include "app/desktop/Options.h"
#include "app/desktop/Presenter.h"
#include "app/desktop/StdinLines.h"
#include "app/sdl/EventTranslation.h"
#include "app/sdl/FramePacing.h"

namespace app {
class Console;
}
namespace engine {
class Engine;
class SdlAudioBackend;
}  // namespace engine

namespace desktop {

class Display;
class Inspector;
class InputRouter;
class Renderer;
class SdlScreenshot;
struct DeviceProfile;

/// What the window's loop drives; everything outlives the loop.
struct LoopParts {
    engine::Engine& engine;
    Display& display;
    Renderer& renderer;
    InputRouter& router;
    Inspector& inspector;
    /// The screenshots asked for in a frame are written after it (may be null).
    SdlScreenshot* shots = nullptr;
    /// Paused with the app (may be null: no sound).
    engine::SdlAudioBackend* audio = nullptr;
    /// The device the window imitates, or null for this computer.
    const DeviceProfile* profile = nullptr;
    /// When the program started (the first frame's time is reported from it).
    Clock::time_point started = Clock::now();
};

/// The window's frames: events -> the engine's frame -> drawing what changed -> presenting,
/// then waiting. With --frames, and while a script runs, the frames keep a fixed 60 a second,
/// so that runs are exact; otherwise the loop sleeps for as long as neither the game nor the
/// front end's own animations change anything, waking at once for input, and then runs one
/// frame of the real time that passed.
class GameLoop : public FrontEvents {
  public:
    GameLoop(const LoopParts& parts, const Options& options);
    ~GameLoop() override;
    GameLoop(const GameLoop&) = delete;
    GameLoop& operator=(const GameLoop&) = delete;

    /// Answers console lines: the script's, one a frame, or standard input's with --console.
    void set_console(std::unique_ptr<app::Console> console, std::vector<std::string> script);
    /// Ends the loop this many seconds after run() starts.
    void stop_after(double seconds);
    /// How long the game can wait for its next frame (the engine's answer unless replaced).
    void set_game_wait(std::function<double()> wait) { m_game_wait = std::move(wait); }
    /// Called after each frame (tests look at the game between frames).
    void set_after_frame(std::function<void()> after) { m_after_frame = std::move(after); }

    /// A scene started: its first frame is drawn and sent whole.
    void scene_started() {
        m_force_draw = true;
        m_glowing = true;
    }

    /// Runs frames until the window closes, the frames or seconds asked for ran, or a stop.
    /// Returns 0, or 1 when the picture asked for could not be written.
    int run();

    [[nodiscard]] const FrameStats& stats() const { return m_stats; }

    // The window's own events.
    [[nodiscard]] std::pair<float, float> pixel_scale() const override;
    [[nodiscard]] std::pair<int, int> pixel_size() const override;
    void quit() override { m_running = false; }
    void background(bool gone) override;
    void terminating() override;
    void resized() override;
    void exposed() override { m_force_draw = true; }
    void focus(bool gained) override;
    void pointer_at(float x, float y) override;
    bool own_key(SDL_Keycode key) override;

  private:
    void take_events();
    /// Runs one frame; true when it presented.
    bool run_frame();
    void answer_console(bool scripted, double real_dt);
    bool draw(Clock::time_point now, bool last_frame);
    void save_picture();
    [[nodiscard]] bool fixed_rate() const;
    [[nodiscard]] double wait_seconds() const;
    void wait_for_next_frame(bool presented);
    void sleep_until(Clock::time_point deadline);
    void answer(const std::string& line);
    /// The time a frame runs: the real time since the last one, a frame's worth at first.
    [[nodiscard]] double frame_dt(double real_dt) const;

    LoopParts m_parts;
    const Options& m_options;
    std::unique_ptr<app::Console> m_console;
    std::vector<std::string> m_script;
    std::size_t m_script_at = 0;
    StdinLines m_stdin;
    std::vector<std::string> m_typed;
    std::function<double()> m_game_wait;
    std::function<void()> m_after_frame;
    Presenter m_presenter;
    FrameStats m_stats;

    long m_frames = 0;
    double m_stop_after = 0.0;
    int m_status = 0;
    bool m_running = true;
    bool m_paused = false;
    bool m_force_draw = true;
    // The last wait fetched the window system's events and ran out with none.
    bool m_events_taken = false;
    // Input taken for this frame (events, console lines), and input the last frame delivered.
    bool m_fresh_input = false;
    bool m_input_delivered = false;
    // The last run-down of the buttons' pressed look left one lit.
    bool m_glowing = true;
    long m_frame_no = 0;
    std::uint64_t m_last_print = 0;
    Clock::time_point m_stop_at = Clock::time_point::max();
    Clock::time_point m_last;
    Clock::time_point m_next_tick;
};

}  // namespace desktop
