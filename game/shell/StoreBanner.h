#pragma once

#include "engine/core/Component.h"
#include "engine/prefs/PreferenceStore.h"

namespace engine {
class Object;
}  // namespace engine

namespace game {

/// A banner over the screen that tells the player, once a session and in plain words, that
/// progress cannot be saved and why (the file is read-only, the disk is full, another program
/// holds the file, no file could be made). It shows for `dauer` seconds of real time, so it
/// also counts down while the game is paused, and goes as soon as the progress is saved again.
class StoreBanner : public engine::Component {
  public:
    /// The banner itself, hidden while there is nothing to tell.
    engine::Object* banner = nullptr;
    /// One text per kind of problem; the banner shows the one that applies.
    engine::Object* read_only = nullptr;
    engine::Object* disk_full = nullptr;
    engine::Object* locked = nullptr;
    engine::Object* no_file = nullptr;
    /// How long the banner stays, in seconds.
    float dauer = 8.0f;

    const char* type_name() const override { return "StoreBanner"; }
    void declare(engine::Fields& fields) override;
    /// Start hook: a notice still running on the screen before this one goes on here.
    void start() override;
    /// Per-frame hook: starts, counts down and ends the notice; wakes when its time (real
    /// time) is up, or when the engine announces a change of the store's problem.
    void update() override;
    /// A tap on the banner ends the notice at once (it lies over the bottom buttons).
    void dismiss();

  private:
    /// Shows the banner with the text for problem (None hides it).
    void show_for(engine::PreferenceStore::Problem problem);
};

}  // namespace game
