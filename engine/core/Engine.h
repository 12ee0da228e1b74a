#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"

namespace engine {

class AnswerHistory;
class AudioSystem;
class Clock;
class Device;
class Family;
class ClassSync;
class HttpClient;
class Input;
class PreferenceStore;
class Random;
class SceneManager;

/// The store key of a child's calm motion (int 1: shakes, bounces and pulses play as short
/// fades); absent or any other value: motion as designed.
inline constexpr const char* calm_motion_key = "calm_motion";

/// Values the player's family or the packager may configure (command line, environment).
struct Settings {
    /// The web address the profile screen's link opens.
    std::string web_address;
    /// Where screenshots and other files of the game are written.
    std::string data_dir;
    /// Developer tools (experience and wipe buttons, the screenshot key, the daily screen's
    /// clock controls) are shown and bound only when this is set.
    bool developer = false;
    /// The shipped terms-of-use page the first-run card links to; empty when none is known.
    std::string terms_address;
};

/// The engine context: every service a component may use, reached through its object's scene.
/// There are no singletons; a test builds an Engine, registers scenes and steps frames. The
/// services are held behind pointers, so this header names them without bringing them in: a
/// file includes the header of each service it uses.
///
/// One frame (frame()): deliver queued input -> per-frame pass of the active scene -> apply a
/// pending direct load / advance a background load -> commit the store if it changed and no
/// hold keeps it back (PreferenceStore::Hold). The front end draws after frame() returns.
class Engine {
  public:
    /// An engine with an in-memory store, the null audio back end and recording browser and
    /// screenshot doubles.
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Time& time() { return m_time; }
    Input& input() { return *m_input; }
    Log& log() { return m_log; }
    EventLog& events() { return m_events; }
    PreferenceStore& prefs() { return *m_prefs; }
    /// The answers the child gave, kept in the store's file with the keys (see AnswerHistory).
    AnswerHistory& history() { return *m_history; }
    /// The source of every draw of the game's own rules.
    Random& random() { return *m_random; }
    /// A separate source for decorative effects, so that queued draws stay exact.
    Random& fx_random() { return *m_fx_random; }
    /// The parental gate's own source: a fixed seed (repeatable in tests and scripts) until a
    /// front end hands it the system's entropy with seed_gate, so no start asks the same sum.
    Random& gate_random() { return *m_gate_random; }
    void seed_gate(std::uint64_t entropy);
    Clock& clock() { return *m_clock; }
    Device& device() { return *m_device; }
    AudioSystem& audio() { return *m_audio; }
    SceneManager& scenes() { return *m_scenes; }
    Browser& browser() { return *m_browser; }
    Screenshot& screenshot() { return *m_screenshot; }
    Settings& settings() { return m_settings; }

    void set_prefs(std::unique_ptr<PreferenceStore> prefs);
    /// Plays on another child's store from now on: the current store commits first, and the
    /// answer history follows the new store alone.
    void replace_prefs(std::unique_ptr<PreferenceStore> prefs);
    /// The family whose children play here, or nullptr for a single store (--prefs).
    Family* family() { return m_family.get(); }
    void set_family(std::unique_ptr<Family> family);
    /// The way out to a class server, given by a front end that has one; from then on the
    /// current child's class upload runs in every frame (it sends nothing until a grown-up
    /// joins a class). Without one, class_sync() is nullptr.
    void set_http_client(std::shared_ptr<HttpClient> client);
    ClassSync* class_sync() { return m_class_sync.get(); }
    void set_browser(std::unique_ptr<Browser> b);
    void set_screenshot(std::unique_ptr<Screenshot> s);

    /// Sends a change notice to the active scene's watchers of the engine (Component::watch):
    /// sent when an open fails, and after a frame or between frames that changed the store's
    /// problem or failing, the time scale or the game's pause.
    void announce() const;

    /// Opens a web address: recorded as an event, then handed to the browser. Returns false
    /// when no browser took it; the failure is counted and its address kept. The engine
    /// announces a failure.
    bool open_url(const std::string& url);
    /// Opens that failed since the engine started, and the address of the last one.
    [[nodiscard]] int failed_opens() const { return m_failed_opens; }
    [[nodiscard]] const std::string& last_failed_url() const { return m_last_failed_url; }
    /// Saves a screenshot: recorded as an event, then handed to the screenshot facility.
    void save_screenshot(const std::string& file_name, int multiplier);

    /// Runs one frame of real_dt seconds.
    void frame(float real_dt);
    /// Seconds from the end of the last frame until the game next needs one: 0 while anything
    /// moves, counts or waits to be written; a finite wait when nothing changes before then;
    /// infinity (Component::never) when only input or an outside event can change anything.
    /// A front end may sleep that long and then run one frame of the real time that passed.
    /// Input that ends a sleep early is queued after that frame, so that what the input
    /// starts does not count the wait before it. The rule is written out at its definition.
    [[nodiscard]] double next_frame_in() const;
    /// Commits the store now (application pause and quit): every held step that can be
    /// finished at once is finished first; one that cannot keeps its changes back, so the
    /// file never gets half of it.
    void commit_store();
    /// The application went to the background (true) or came back (false): commits the store
    /// when going, then tells the active scene's components. A repeat of the same state is
    /// ignored, so front ends may report every event that means it.
    void application_pause(bool paused);
    [[nodiscard]] bool application_paused() const { return m_app_paused; }
    /// Whether the last commit failed (its changes are pending and tried again).
    [[nodiscard]] bool store_failing() const { return m_store_failing; }

    /// Seconds between tries while commits fail.
    static constexpr float store_retry_seconds = 1.0f;

    /// The pause menu's flag: it belongs to the whole app, so it outlives every scene, and it
    /// is false when the app starts.
    bool& game_paused() { return m_game_paused; }

    /// Whether motion plays calm (shakes, bounces, pulses and pops as short fades): the
    /// child's store asks for it (calm_motion_key) or the system does (a browser's reduced
    /// motion). Clips and wobbles ask when they start, so a change shows from the next one.
    [[nodiscard]] bool calm_motion() const;
    /// The system's wish for reduced motion, told by a front end at start and on change; it
    /// never writes the child's key.
    void set_system_calm_motion(bool on) { m_system_calm = on; }

  private:
    void commit_at_frame_end();
    void listen_to_store();
    // Announces a change of the store's problem (a disk that fills or empties changes it
    // without a write) or of its failing, of the time scale or of the game's pause.
    void news() const;

    Time m_time;
    std::unique_ptr<Input> m_input;
    Log m_log;
    EventLog m_events;
    // Before the store, so the lock on a child's store outlives the store's last commit.
    std::unique_ptr<Family> m_family;
    std::unique_ptr<ClassSync> m_class_sync;
    double m_sync_clock = 0.0;  // real seconds since start, for the upload's waits
    std::unique_ptr<PreferenceStore> m_prefs;
    std::unique_ptr<Random> m_random;
    std::unique_ptr<Random> m_fx_random;
    std::unique_ptr<Random> m_gate_random;
    std::unique_ptr<Clock> m_clock;
    std::unique_ptr<AnswerHistory> m_history;
    std::unique_ptr<Device> m_device;
    std::unique_ptr<AudioSystem> m_audio;
    std::unique_ptr<Browser> m_browser;
    std::unique_ptr<Screenshot> m_screenshot;
    Settings m_settings;
    bool m_store_failing = false;
    // The PreferenceStore::Problem of the last failed commit, by its number.
    int m_store_problem = 0;
    float m_store_retry_in = 0.0f;
    bool m_app_paused = false;
    bool m_game_paused = false;
    bool m_system_calm = false;
    // What news() last announced.
    mutable int m_told_problem = 0;
    mutable bool m_told_failing = false;
    mutable bool m_told_paused = false;
    mutable float m_told_scale = 1.0f;
    int m_failed_opens = 0;
    std::string m_last_failed_url;
    std::unique_ptr<SceneManager> m_scenes;
    // Last, so that it goes first once the scenes have ended: from then on the store's writes
    // reach no scene.
    struct StoreQuiet {
        std::unique_ptr<PreferenceStore>& prefs;
        ~StoreQuiet();
    };
    StoreQuiet m_store_quiet{m_prefs};
};

}  // namespace engine
