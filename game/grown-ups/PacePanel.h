#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "game/state/Pace.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

class sprache;

/// The grown-ups' panel that sets this child's pace: the time for a level or a drill, the
/// hearts and the help after a mistake, and calm motion. Each button steps its setting to the next
/// choice and writes it to the store at once; the labels show the choice in the current language.
class PacePanel : public engine::Component {
  public:
    static constexpr std::size_t kTimes = std::size(kTimeChoices);
    static constexpr std::size_t kHearts = std::size(kHeartChoices);

    /// The pace as the panel shows it (fields "zeitfaktor", "ohnelimit", "herzen", "zeigen").
    Pace pace;
    /// Calm motion (field "ruhig").
    bool ruhig = false;

    engine::Label* time_value = nullptr;
    engine::Label* hearts_value = nullptr;
    engine::Label* help_value = nullptr;
    engine::Label* calm_value = nullptr;
    /// The words of each choice, in the order of kTimeChoices and kHeartChoices.
    std::array<sprache*, kTimes> time_words{};
    std::array<sprache*, kHearts> heart_words{};
    /// As designed, and "show me".
    std::array<sprache*, 2> help_words{};
    /// As designed, and on.
    std::array<sprache*, 2> calm_words{};

    const char* type_name() const override { return "PacePanel"; }
    void declare(engine::Fields& fields) override;
    /// Reads the child's pace from the store and shows it.
    void start() override;

    void next_time();
    void next_hearts();
    void next_help();
    void next_calm();

  private:
    void store_and_show();
};

}  // namespace game
