#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

namespace game {

/// The switch "Read questions aloud": a press turns the store's read_aloud on or off, the tick
/// shows the stored state, and switching on says the switch's caption, so a child hears what
/// it does. With an age label it is an offer for young children: shown only while the age
/// there is at most youngest_offered.
class ReadAloudSwitch : public engine::Component {
  public:
    /// The tick, shown while reading is on.
    engine::Object* haken = nullptr;
    /// The switch's caption (said when switched on).
    engine::Label* text = nullptr;
    /// The age a first-run card shows; nullptr where the switch always shows.
    engine::Label* alter = nullptr;
    /// The switch itself, hidden for older children when alter is set.
    engine::Object* schalter = nullptr;
    /// A control that shares the switch's row: it stands at nachbar_x while the switch shows
    /// and back at its own place (x 0) while it does not.
    engine::Object* nachbar = nullptr;
    float nachbar_x = 0.0f;

    static constexpr std::int32_t youngest_offered = 6;

    const char* type_name() const override { return "ReadAloudSwitch"; }
    void declare(engine::Fields& fields) override;
    /// Start hook: shows the switch, and watches the stored choice and the age shown.
    void start() override;
    /// Per-frame hook: shows the switch again when it does not show the state.
    void update() override;

    /// Turns reading aloud on or off (bound to the switch).
    void umschalten();
    /// Whether the store has reading aloud on.
    [[nodiscard]] bool an() const;

  private:
    [[nodiscard]] bool offered() const;
    [[nodiscard]] float neighbour_x() const;
    [[nodiscard]] bool shows_state() const;
    void show();
};

}  // namespace game
