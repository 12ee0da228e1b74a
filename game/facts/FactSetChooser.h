#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/facts/FactColors.h"
#include "game/facts/FactSet.h"

namespace engine {
class InputField;
class Label;
class Object;
}  // namespace engine

namespace game {
class sprache;
}

namespace game::fluency {

/// The grown-ups' choice of the facts the tricky-facts practice draws from: a chip per
/// family that turns it on and off, the set's code to share, and a field that takes a code
/// from another device. The choice is kept at once under FactSet::kKey; no family chosen
/// removes the key, and the practice goes back to its own facts for the child's age. A chip
/// of its own lets the daily challenge's mixed run ask the set too (kDailyFactsKey). A chip
/// that is on shows a tick ("Tick") as well as its colour.
class FactSetChooser : public engine::Component {
  public:
    static constexpr engine::Color kOn = fact_colors::kChipOn;
    static constexpr engine::Color kOff = fact_colors::kChipOff;

    /// The chips and the family (FactSet::Family) each one stands for.
    std::vector<engine::Object*> chips;
    std::vector<std::int32_t> families;
    /// The chip that lets the daily challenge ask the set.
    engine::Object* daily = nullptr;
    /// The set's code, the field for another one, and the line that answers it.
    engine::Label* code_text = nullptr;
    engine::InputField* input = nullptr;
    engine::Label* message = nullptr;
    /// "That code is not right…", "Taken over.", "The game picks by age."
    game::sprache* wort_falsch = nullptr;
    game::sprache* wort_uebernommen = nullptr;
    game::sprache* wort_keins = nullptr;

    const char* type_name() const override { return "FactSetChooser"; }
    void declare(engine::Fields& fields) override;

    /// Start hook: the stored set on the chips.
    void start() override;
    /// Turns chip i's family on or off.
    void waehlen(std::int32_t chip);
    /// Takes the code typed into the field.
    void uebernehmen();
    /// No set: the practice picks by age again.
    void loeschen();
    /// Turns the daily challenge's use of the set on or off.
    void taeglich();

  private:
    void keep();
    void paint();
    [[nodiscard]] std::string word(const game::sprache* w, const char* fallback) const;

    FactSet m_set;
    bool m_daily = false;
};

}  // namespace game::fluency
