#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class Label;
}

namespace game {

/// The way into practice and back out of it. On the practice screen it finds the current
/// multiplication level of the map (the first open level not yet won, easy tier first) and
/// opens the practice scenes; the multiplication run and drill first get that level's
/// selection keys, as a press on the level map would store them, so they can be played from a
/// fresh store. Every practice scene carries one for its way back to the practice screen.
class uebung : public engine::Component {
  public:
    /// The current level: tier level number and global number.
    std::int32_t level = 0;
    std::int32_t level2 = 0;
    /// Its factor range, as the level run would play it.
    std::int32_t s1 = 0;
    std::int32_t s2 = 0;
    /// Shows the current level's tier level number (may be missing).
    engine::Label* leveltext = nullptr;

    const char* type_name() const override { return "uebung"; }
    void declare(engine::Fields& fields) override;

    /// Start hook: finds the current multiplication level.
    void start() override;

    /// Opens a practice scene (bound to the tiles of the practice screen).
    void spielen(std::int32_t scene);
    /// Opens the practice screen (the back control of every practice scene, and the
    /// practice entry of the mode selection).
    void liste();
    /// Back to the mode selection (the practice screen's own back control).
    void zurueck();

  private:
    void store_level_keys();
    std::int32_t m_tier = 0;
};

}  // namespace game
