/*
 * Switches a run between playing and paused and ties the volume slider to the stored volume.
 * pausel and Resume are the two halves: each changes the visible controls, the time scale and the
 * app-wide flag together. update and on_application_pause open the menu only if may_pause agrees,
 * while start opens it directly when the flag is already set. The slider is loaded from the
 * preferences on opening, drives the music while the menu is open, and is written back in Resume
 * alone.
 */
#include "game/run/pause.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Slider.h"
#include "game/state/Progress.h"
#include "game/state/SceneIndex.h"
#include "game/state/SceneRefs.h"

namespace game {

void pause::declare(engine::Fields& fields) {
    fields.add("GameisPaused", engine().game_paused(),
               "true while the pause menu is open (one flag for the whole app)");
    fields.add("pauseMenuUi", pauseMenuUi, "the pause menu panel");
    fields.add("alles", alles, "the run's controls, hidden while paused");
    fields.add("slider", slider, "the volume slider of the pause menu");
    fields.add("hintergrund", hintergrund,
               "the run's background music, which follows the slider while paused");
    fields.op("pausel", "opens the pause menu and stops time", [this] { pausel(); });
    fields.op("Resume", "closes the pause menu, lets time run and stores the volume",
              [this] { Resume(); });
    fields.op("menü", "leaves the run for the main menu; a daily attempt counts as lost",
              [this] { menue(); });
    fields.op("üben", "leaves a practice scene for the practice screen", [this] { ueben(); });
    fields.op("max", "sets the volume slider to full", [this] { max(); });
    fields.op("leise", "sets the volume slider to silence", [this] { leise(); });
}

bool pause::paused() const {
    return engine().game_paused();
}

bool pause::may_pause() const {
    // A run that is already leaving (for the menu or a new run) has nothing left to keep.
    if (engine().scenes().has_pending()) return false;
    // Activity in the hierarchy is what counts, so a listed panel under a hidden parent does not
    // block the menu. Null entries are skipped.
    for (const engine::Object* o : sperren) {
        if (o != nullptr && o->active_in_hierarchy()) return false;
    }
    return true;
}

void pause::start() {
    watch(engine());
    if (slider != nullptr) {
        watch(*slider);
        slider->set_max(1.0f);
    }
    if (paused()) pausel();
}

void pause::update() {
    sleep();
    if (engine().input().key_down(engine::Key::Escape)) {
        // may_pause guards the opening only, so an open menu can be closed even while a blocking
        // panel shows.
        if (paused()) {
            Resume();
        } else if (may_pause()) {
            pausel();
        }
    }
    // The flag is read again after the key was handled, so a menu opened in this frame applies the
    // stored volume at once.
    if (paused() && hintergrund != nullptr && slider != nullptr) {
        hintergrund->set_volume(slider->value());
    }
}

// An open menu is left alone, because a second pausel would reload the stored volume and drop a
// slider move that Resume has not saved yet.
void pause::on_application_pause(bool going) {
    // Coming back leaves the menu open: the child resumes when ready.
    if (going && !paused() && may_pause()) pausel();
}

void pause::pausel() {
    hide(alles);
    for (engine::Object* o : auswege) hide(o);
    if (slider != nullptr) slider->set_value(engine().prefs().get_float(keys::volume));
    show(pauseMenuUi);
    engine().time().set_time_scale(0.0f);
    engine().game_paused() = true;
}

void pause::Resume() {
    show(alles);
    for (engine::Object* o : auswege) show(o);
    hide(pauseMenuUi);
    engine().time().set_time_scale(1.0f);
    engine().game_paused() = false;
    if (slider != nullptr) engine().prefs().set_float(keys::volume, slider->value());
}

void pause::menue() {
    auto& prefs = engine().prefs();
    prefs.set_int(keys::verlorentimer, 2);
    if (prefs.get_int(keys::daily) == 2) prefs.set_int(keys::daily, 1);
    // The flag outlives the scene: left true, it would make a pause component in the next scene
    // open its menu in start.
    engine().time().set_time_scale(1.0f);
    engine().game_paused() = false;
    engine().scenes().load(scene::kMainMenu);
}

void pause::ueben() {
    engine().time().set_time_scale(1.0f);
    engine().game_paused() = false;
    engine().scenes().load(scene::kPractice);
}

// The new value reaches the music through update and the preferences only through Resume.
void pause::max() {
    if (slider != nullptr) slider->set_value(1.0f);
}

void pause::leise() {
    if (slider != nullptr) slider->set_value(0.0f);
}

}  // namespace game
