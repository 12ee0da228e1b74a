#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/history/AnswerHistory.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Device.h"
#include "engine/platform/Random.h"
#include "engine/prefs/Family.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/sync/ClassSync.h"

namespace engine {

Engine::Engine()
    : m_input(std::make_unique<Input>()),
      m_prefs(std::make_unique<PreferenceStore>()),
      m_random(std::make_unique<Random>()),
      m_fx_random(std::make_unique<Random>(20240607u)),
      m_gate_random(std::make_unique<Random>(20240608u)),
      m_clock(std::make_unique<Clock>()),
      m_history(std::make_unique<AnswerHistory>(*m_clock)),
      m_device(std::make_unique<Device>()),
      m_audio(std::make_unique<AudioSystem>(m_events)),
      m_browser(std::make_unique<RecordingBrowser>()),
      m_screenshot(std::make_unique<RecordingScreenshot>()),
      m_scenes(std::make_unique<SceneManager>(*this)) {
    listen_to_store();
}

// A write to the store is a change notice for the active scene's watchers of its key.
void Engine::listen_to_store() {
    m_prefs->on_change([this](std::string_view key) {
        if (Scene* s = m_scenes->active()) s->key_changed(key);
    });
}

Engine::StoreQuiet::~StoreQuiet() {
    prefs->on_change(nullptr);
}

Engine::~Engine() {
    // Scenes go first: their components may still stop sounds or write to the store.
    m_scenes->unload();
    commit_store();
    // The history's statements live on the store's database, so they go before it closes.
    m_history->close();
}

void Engine::set_browser(std::unique_ptr<Browser> b) {
    m_browser = std::move(b);
}

void Engine::set_screenshot(std::unique_ptr<Screenshot> s) {
    m_screenshot = std::move(s);
}

bool Engine::calm_motion() const {
    return m_system_calm || m_prefs->get_int(calm_motion_key) == 1;
}

void Engine::set_prefs(std::unique_ptr<PreferenceStore> prefs) {
    if (!prefs) return;
    m_history->detach();
    m_prefs = std::move(prefs);
    listen_to_store();
    if (Scene* s = m_scenes->active()) s->key_changed(std::string_view());
    m_history->attach(*m_prefs, m_log);
    if (m_class_sync) m_class_sync->use_store(*m_prefs);
}

void Engine::replace_prefs(std::unique_ptr<PreferenceStore> prefs) {
    if (!prefs) return;
    commit_store();
    m_history->forget();
    m_prefs = std::move(prefs);
    listen_to_store();
    if (Scene* s = m_scenes->active()) s->key_changed(std::string_view());
    m_store_failing = false;
    m_store_problem = static_cast<int>(PreferenceStore::Problem::None);
    m_store_retry_in = 0.0f;
    m_history->attach(*m_prefs, m_log);
    if (m_class_sync) m_class_sync->use_store(*m_prefs);
}

void Engine::set_http_client(std::shared_ptr<HttpClient> client) {
    m_class_sync = std::make_unique<ClassSync>(*m_prefs, *m_history, std::move(client));
}

void Engine::set_family(std::unique_ptr<Family> family) {
    m_family = std::move(family);
}

void Engine::seed_gate(std::uint64_t entropy) {
    m_gate_random->seed(entropy);
}

bool Engine::open_url(const std::string& url) {
    m_events.add("browser " + url);
    if (m_browser->open(url)) return true;
    m_log.error("could not open " + url);
    ++m_failed_opens;
    m_last_failed_url = url;
    announce();
    return false;
}

void Engine::save_screenshot(const std::string& file_name, int multiplier) {
    m_events.add("screenshot " + file_name + " x" + std::to_string(multiplier));
    if (!m_screenshot->save(file_name, multiplier)) m_log.error("could not save " + file_name);
}

void Engine::frame(float real_dt) {
    m_time.begin_frame(real_dt);
    if (m_clock->manual()) m_clock->advance(TimeSpan::from_seconds(m_time.unscaled_delta_time()));
    m_input->deliver();
    if (Scene* s = m_scenes->active()) s->update();
    m_scenes->end_of_frame();
    // The class upload sees this frame's answers; what it acknowledges lands in this commit.
    m_sync_clock += static_cast<double>(real_dt > 0.0f ? real_dt : 0.0f);
    if (m_class_sync) m_class_sync->update(m_sync_clock);
    m_audio->update();
    commit_at_frame_end();
    news();
}

void Engine::announce() const {
    if (Scene* s = m_scenes->active()) s->changed(this);
}

void Engine::news() const {
    const int problem = static_cast<int>(m_prefs->problem());
    const float scale = m_time.time_scale();
    if (problem == m_told_problem && m_store_failing == m_told_failing &&
        m_game_paused == m_told_paused && scale == m_told_scale) {
        return;
    }
    m_told_problem = problem;
    m_told_failing = m_store_failing;
    m_told_paused = m_game_paused;
    m_told_scale = scale;
    announce();
}

// The rule: the next frame is due at once while input waits, a scene load is pending or under
// way, or the store has changes that no hold keeps back and no failed write delays; a failed
// write is tried again when its wait is over. Otherwise it is due when the earliest of the
// audio back end and the active scene's enabled components on active objects says (a
// component that has not started yet wants its frame now). A component answers in real
// seconds: a wait in scaled time is capped below what one frame hands on (scaled_wait), a
// wait on the clock (the daily clock's next second, the store's retry, the banner's time left)
// is not, as the unscaled frame time has no cap. Sounds play on without frames; the audio back
// end asks only for its own work (a play that waits for its samples, letting go of an idle
// device).
double Engine::next_frame_in() const {
    if (m_input->pending()) return 0.0;
    if (m_scenes->has_pending() || m_scenes->loading()) return 0.0;
    // What changed between frames reaches its watchers, who then answer for it below.
    news();
    double wait = m_audio->next_update_in();
    if (m_class_sync) {
        const double sync = m_class_sync->next_update_in();
        if (sync >= 0.0) wait = std::min(wait, sync);
    }
    if (m_prefs->dirty() && !m_prefs->held()) {
        if (!m_store_failing) return 0.0;
        wait = std::min(wait, std::max(0.0, static_cast<double>(m_store_retry_in)));
    }
    const Scene* s = m_scenes->active();
    if (s == nullptr) return wait;
    s->each<Component>([&wait](const Component& c) {
        if (wait <= 0.0 || !c.enabled() || !c.object().active_in_hierarchy()) return;
        wait = c.started() ? std::min(wait, c.next_update_in()) : 0.0;
    });
    return wait > 0.0 ? wait : 0.0;
}

void Engine::commit_at_frame_end() {
    // A game action under way (a won run still being booked) lands in one commit when it ends;
    // a scene that ended released its holds before this point.
    if (m_prefs->held()) return;
    // While writing fails (a lock, a read-only or full disk) it is tried about once a second,
    // not in every frame.
    if (m_store_failing) {
        m_store_retry_in -= m_time.unscaled_delta_time();
        if (m_store_retry_in > 0.0f) return;
    }
    commit_store();
}

void Engine::commit_store() {
    if (!m_prefs->finish_holds()) return;
    if (!m_prefs->dirty()) return;
    const bool ok = m_prefs->commit();
    if (ok) {
        if (m_store_failing) m_log.info("Progress is saved again");
        m_store_failing = false;
        return;
    }
    // One line when writing starts failing (or fails for another reason), not one per try.
    const PreferenceStore::Problem problem = m_prefs->problem();
    if (!m_store_failing || static_cast<int>(problem) != m_store_problem) {
        const std::string why = m_prefs->problem_text();
        m_log.error("could not save the progress" + (why.empty() ? std::string() : ": " + why) +
                    "; trying again every second");
    }
    m_store_failing = true;
    m_store_problem = static_cast<int>(problem);
    m_store_retry_in = store_retry_seconds;
}

void Engine::application_pause(bool paused) {
    if (paused == m_app_paused) return;
    m_app_paused = paused;
    if (paused) commit_store();
    Scene* s = m_scenes->active();
    if (!s) return;
    for (Component* c : s->components()) {
        if (c->enabled() && c->object().active_in_hierarchy()) c->on_application_pause(paused);
    }
    // What the components wrote on the way out must reach the file before the app sleeps.
    if (paused) commit_store();
}

}  // namespace engine
