#include "app/desktop/App.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "app/console/Console.h"
#include "app/console/FamilyOpening.h"
#include "app/console/StoreOpening.h"
#include "app/desktop/Display.h"
#include "app/desktop/GameLoop.h"
#include "app/desktop/Inspector.h"
#include "app/desktop/Services.h"
#include "app/sdl/Fonts.h"
#include "app/sdl/InputRouter.h"
#include "app/sdl/Platform.h"
#include "app/sdl/Renderer.h"
#include "engine/audio/espeak_Synthesizer.h"
#include "engine/core/Children.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Paths.h"
#include "engine/prefs/PreferenceStore.h"
#include "scenes/Catalogue.h"
#include "scenes/StoreNotice.h"

namespace desktop {

namespace {

// The notice of a second copy: outside the game's scene indexes, shown this long.
constexpr int kAlreadyRunningScene = 1000;
constexpr double kAlreadyRunningSeconds = 4.0;

// Writes to standard error, which keeps standard output for the console's answers.
void say(const std::string& line) {
    std::cerr << "starsums: " << line << "\n";
}

void load_fonts(Fonts& fonts, const Options& options) {
    std::string font_path = options.font;
    if (font_path.empty()) {
        if (const char* env = std::getenv("STARSUMS_FONT"); env && *env) font_path = env;
    }
    std::string message;
    fonts.load(font_path, message);
    if (!message.empty()) say(message);
}

// The family in its folder: the child asked for, or the one who played last (the picker then
// lets another one take over).
app::StoreOpening open_family_store(engine::Engine& engine, const Options& options,
                                    bool& show_picker, bool& failed) {
    app::StoreOpening opened;
    opened.data_dir = family_dir(options);
    engine.log().set_echo(options.verbose ? engine::Log::Echo::All : engine::Log::Echo::Errors);
    if (!engine::ensure_directory(opened.data_dir)) {
        say("cannot create the folder " + opened.data_dir + " for the store");
    }
    const std::string log_path = opened.data_dir + "/starsums.log";
    if (!engine.log().open_file(log_path)) say("cannot write the log file " + log_path);
    engine.settings().data_dir = opened.data_dir;
    const app::FamilyOpening family =
        app::open_family(engine, opened.data_dir, options.child, true);
    show_picker = family.show_picker && options.child.empty() && !options.scene_given;
    switch (family.state) {
        case app::FamilyOpening::State::Opened:
        case app::FamilyOpening::State::NoChild:
            opened.state = app::StoreOpening::State::Opened;
            break;
        case app::FamilyOpening::State::InUse:
            say("Starsums is already running for " +
                (options.child.empty() ? std::string("every child") : options.child) + " (" +
                family.message + "); this copy closes");
            opened.state = app::StoreOpening::State::InUse;
            break;
        case app::FamilyOpening::State::UnknownChild:
        case app::FamilyOpening::State::Failed:
            say(family.message);
            failed = true;
            break;
    }
    return opened;
}

// The store: a file in the user's data directory, or an in-memory store when no file can be
// made there (the game still plays; progress is lost at quit). The terminal shows the log's
// errors (a player starting the game from one wants to know why something failed) and, with
// --verbose, everything.
app::StoreOpening open_game_store(engine::Engine& engine, const Options& options) {
    app::StoreRequest request;
    request.path = options.prefs.empty() ? engine::default_store_path() : options.prefs;
    request.make_folder = true;
    request.log_file = true;
    engine.log().set_echo(options.verbose ? engine::Log::Echo::All : engine::Log::Echo::Errors);
    // The log file keeps errors, warnings and notable events; the diagnostic lines of every
    // frame only when asked for.
    engine.log().set_file_verbose(options.verbose);
    app::StoreOpening opened = app::open_store(engine, request, say);
    engine.settings().data_dir = opened.data_dir;
    // One copy of the game per store: a second one would bank its runs over the first's.
    if (opened.state == app::StoreOpening::State::InUse) {
        say("Starsums is already running with the progress file " + request.path +
            "; this copy closes");
    } else if (opened.state == app::StoreOpening::State::InMemory) {
        say("cannot open the store " + request.path +
            "; progress is kept in memory only and is lost at quit");
    }
    return opened;
}

// The first scene: the one asked for, or the notice of a second copy in place of the game,
// which the first copy is playing. Returns false for a scene that does not exist.
bool load_first_scene(engine::Engine& engine, const Options& options, bool already_running,
                      bool show_picker) {
    scenes::register_all(engine.scenes());
    if (already_running) {
        engine.scenes().add(kAlreadyRunningScene, "Already running", scenes::build_already_running);
        engine.scenes().load_now(kAlreadyRunningScene);
        return true;
    }
    if (show_picker) {
        engine.scenes().load_now(scenes::kPicker);
        return true;
    }
    if (!engine.scenes().has(options.scene)) {
        say("there is no scene " + std::to_string(options.scene));
        return false;
    }
    engine.scenes().load_now(options.scene);
    return true;
}

// The console for --console or --script; false when the script cannot be read.
bool attach_console(GameLoop& loop, engine::Engine& engine, const Options& options) {
    if (!options.console && options.script.empty()) return true;
    std::vector<std::string> script;
    bool ok = true;
    if (!options.script.empty()) {
        std::ifstream in(options.script);
        if (!in) {
            say("cannot read the script " + options.script);
            ok = false;
        }
        for (std::string line; std::getline(in, line);) script.push_back(line);
    }
    loop.set_console(std::make_unique<app::Console>(engine), std::move(script));
    return ok;
}

// What the first frame needs besides the window, begun before the window opens and made on
// threads of their own while it does: the faces found and read, the store opened and
// espeak-ng's data loaded. Each is waited for where it is first needed; nothing else touches
// them meanwhile.
class EarlyStart {
  public:
    explicit EarlyStart(const Options& options) : m_options(options) {
        start(m_fonts_thread, [this] { load_fonts(m_fonts, m_options); });
        start(m_store_thread, [this] {
            m_store = plays_family(m_options)
                          ? open_family_store(m_engine, m_options, m_show_picker, m_failed)
                          : open_game_store(m_engine, m_options);
        });
        start(m_voice_thread,
              [this] { m_voice.synth = engine::EspeakSynthesizer::open(m_voice.why); });
    }
    ~EarlyStart() {
        for (std::thread* t : {&m_fonts_thread, &m_store_thread, &m_voice_thread}) join(*t);
    }
    EarlyStart(const EarlyStart&) = delete;
    EarlyStart& operator=(const EarlyStart&) = delete;

    Fonts& fonts() {
        join(m_fonts_thread);
        return m_fonts;
    }
    /// The engine with its store open.
    engine::Engine& engine() {
        join(m_store_thread);
        return m_engine;
    }
    [[nodiscard]] const app::StoreOpening& store() {
        join(m_store_thread);
        return m_store;
    }
    /// Whether the family's picker opens first.
    bool show_picker() {
        join(m_store_thread);
        return m_show_picker;
    }
    /// Whether the store could not be opened at all (the game does not start).
    bool failed() {
        join(m_store_thread);
        return m_failed;
    }
    LoadedVoice take_voice() {
        join(m_voice_thread);
        return std::move(m_voice);
    }

  private:
    // Runs the work on a thread of its own, or at once where no thread can be had.
    template <typename Work>
    static void start(std::thread& t, Work work) {
        try {
            t = std::thread(work);
        } catch (const std::system_error&) {
            work();
        }
    }
    static void join(std::thread& t) {
        if (t.joinable()) t.join();
    }

    const Options& m_options;
    // The faces outlive the engine, whose scenes draw with them.
    Fonts m_fonts;
    engine::Engine m_engine;
    app::StoreOpening m_store;
    bool m_show_picker = false;
    bool m_failed = false;
    LoadedVoice m_voice;
    std::thread m_fonts_thread, m_store_thread, m_voice_thread;
};

// Everything between an open window and closing it: the engine with its store and services,
// the first scene, the frames, and what has to reach the store at quit.
int play(Display& display, const Options& options, const DeviceProfile* profile,
         Clock::time_point started, EarlyStart& early) {
    Fonts& fonts = early.fonts();
    engine::Engine& engine = early.engine();
    if (early.failed()) return 1;
    const bool show_picker = early.show_picker();
    const bool already_running = early.store().state == app::StoreOpening::State::InUse;
    const WiredServices services =
        wire_services(engine, options, fonts, display, profile, early.take_voice());

    Renderer renderer(display.renderer(), fonts);
    InputRouter router(engine, renderer);
    Inspector inspector(display.renderer(), fonts);
    GameLoop loop(LoopParts{engine, display, renderer, router, inspector, services.shots,
                            services.audio, profile, started},
                  options);
    engine.scenes().set_on_scene_started([&](engine::Scene&) {
        renderer.scene_started();
        router.scene_started();
        inspector.scene_started();
        loop.scene_started();
    });
    int status = load_first_scene(engine, options, already_running, show_picker) ? 0 : 2;
    if (status == 0 && !already_running && !attach_console(loop, engine, options)) status = 1;
    if (already_running) loop.stop_after(kAlreadyRunningSeconds);
    if (options.seconds > 0.0 && !already_running) loop.stop_after(options.seconds);
    if (status == 0) status = loop.run();

    // The last scene's components may still write as they go; then every change has to reach
    // the file, or the player hears what was lost.
    engine.scenes().unload();
    if (!already_running) engine::name_child_from_store(engine);
    if (already_running) {
        status = 1;
    } else if (std::string lost = engine.prefs().commit_at_quit(); !lost.empty()) {
        say(lost);
        if (status == 0) status = 1;
    }
    if (options.stats) say(loop.stats().line(renderer.text_renders(), renderer.rasterisations()));
    engine.scenes().set_on_scene_started(nullptr);
    return status;
}

}  // namespace

int run_game(const Options& options) {
    const Clock::time_point started = Clock::now();
    auto early = std::make_unique<EarlyStart>(options);
    std::string error;
    if (!start_video(options, error)) {
        say(error);
        return 1;
    }
    const DeviceProfile* profile = options.device.empty() ? nullptr : find_profile(options.device);
    int status = 1;
    if (std::unique_ptr<Display> display = Display::open(options, profile, error)) {
        status = play(*display, options, profile, started, *early);
        // The engine with its services and the faces go before the window does.
        early.reset();
    } else {
        say(error);
    }
    early.reset();
    IMG_Quit();
    SDL_Quit();
    return status;
}

}  // namespace desktop
