#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class AudioSource;
class Object;
class Slider;
}  // namespace engine

namespace game {

/// The pause menu of a run: stops time, hides the run's controls, offers a volume slider
/// that changes the music at once, and a way back to the main menu. Escape opens and closes
/// it, and so does the app going to the background (it opens, so a child who switches away
/// comes back to a waiting run). Its flag GameisPaused belongs to the whole app. The practice
/// scenes carry it too, with their own way out (ueben) in place of the one to the main menu.
class pause : public engine::Component {
  public:
    engine::Object* pauseMenuUi = nullptr;
    engine::Object* alles = nullptr;
    engine::Slider* slider = nullptr;
    engine::AudioSource* hintergrund = nullptr;
    /// While any of these is active (the result panels, the loading panel) Escape and the
    /// app going away do not open the menu: there is no running level to keep.
    std::vector<engine::Object*> sperren;
    /// The scene's own ways out (a practice scene's back arrow), hidden with alles while
    /// paused: nothing may leave a scene whose time stands still behind the menu.
    std::vector<engine::Object*> auswege;

    const char* type_name() const override { return "pause"; }
    void declare(engine::Fields& fields) override;
    /// Start hook: the slider's maximum; a run that starts while the app is paused shows the
    /// menu, so the stopped time is never hidden from the player.
    void start() override;
    /// Per-frame hook: Escape (it comes as input); while paused, the music follows the
    /// slider (woken by it, and by the game's pause).
    void update() override;
    /// The app going to the background pauses a running level.
    void on_application_pause(bool paused) override;

    // Bound operations.
    /// Opens the pause menu and stops time.
    void pausel();
    /// Closes the pause menu, lets time run and stores the slider's volume.
    void Resume();
    /// Leaves the run for the main menu; a daily attempt counts as lost.
    void menue();
    /// Leaves a practice scene for the practice screen it was chosen on, as the scene's back
    /// arrow does: no daily attempt is at stake, so no key is written (the slider's value is
    /// not kept either).
    void ueben();
    /// Slider to full volume.
    void max();
    /// Slider to silence.
    void leise();

    /// The app-wide GameisPaused flag.
    [[nodiscard]] bool paused() const;
    /// Whether a running level is there to pause (no result or loading panel showing, no
    /// scene switch on its way).
    [[nodiscard]] bool may_pause() const;
};

}  // namespace game
