#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class Label;
class Object;
class Slider;
}  // namespace engine

namespace game {

/// The profile screen of the main menu: experience level, experience bar, next level and rank
/// title. It gives the experience keys their floors at scene start and turns a full bar into
/// a level-up, one per frame. Its buttons leave for the mode selection or the daily challenge,
/// step the language, open the web page, add a little experience and reset all data.
class level : public engine::Component {
  public:
    engine::Slider* levelxp = nullptr;
    std::int32_t xp = 0;
    std::int32_t max = 100;
    std::int32_t levels = 0;
    std::int32_t nlevel = 0;
    engine::Label* levelx = nullptr;
    engine::Label* nextlevel = nullptr;
    engine::Label* fehlend = nullptr;
    engine::Label* rang = nullptr;
    engine::Object* sicher = nullptr;

    const char* type_name() const override { return "level"; }
    void declare(engine::Fields& fields) override;
    /// Start hook: the floors of "level0" and "max", and the level labels.
    void start() override;
    /// Per-frame hook: bar, level-up, the "xp/max" label and the rank title. After a
    /// level-up it looks again in the next frame; otherwise it sleeps until a key it shows
    /// changes.
    void update() override;

    // Bound operations. The button operation "start" is starte() here, because start() is the
    // start hook of every component.
    /// Leaves for the mode selection.
    void starte();
    /// Leaves for the daily challenge.
    void daily();
    /// Steps the language number by one (no wrap) and reloads the menu ("spracheändern").
    void spracheaendern();
    /// Opens the configured web address in the browser.
    void link();
    /// Adds 10 experience.
    void pluszwei();
    /// Opens the reset confirmation.
    void reset();
    /// Closes the reset confirmation.
    void nein();
    /// The confirmed reset: every key and the answer history deleted, the volume default
    /// written, the menu reloaded.
    void Reset2();
    /// Deletes every key and the answer history, and nothing else.
    void vollreset();

    /// The rank title for an experience level; nullptr where the scene's text stays.
    [[nodiscard]] static const char* rank_title(std::int32_t experience_level, bool german);

  private:
    void show_level(std::int32_t experience_level);
};

}  // namespace game
