#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class Label;
}

namespace game {

class istablet;

/// The mode selection screen: the star total of every mode, the player's age and the mode
/// buttons, which store the chosen mode and open the level map for the device class.
class modiauswahl : public engine::Component {
  public:
    engine::Label* multi = nullptr;
    engine::Label* add = nullptr;
    engine::Label* sub = nullptr;
    engine::Label* divi = nullptr;
    engine::Label* pot = nullptr;
    engine::Label* wur = nullptr;
    engine::Label* gem = nullptr;
    engine::Label* alter = nullptr;
    engine::Label* back2 = nullptr;
    istablet* tablet = nullptr;
    std::int32_t alter3 = 0;

    const char* type_name() const override { return "modiauswahl"; }
    void declare(engine::Fields& fields) override;
    /// Start hook: age line, English texts outside German, star totals.
    void start() override;

    /// Stores "modus" and opens the tablet or the phone level map (bound to the mode buttons).
    void auswahl(std::int32_t modus);
    /// Back to the main menu.
    void back();
};

}  // namespace game
