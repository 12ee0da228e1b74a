#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

namespace game {

/// The parental gate in front of the grown-ups' screen: a product of a two-digit and a
/// one-digit number that a young child cannot yet work out, typed on a number pad. The right
/// product opens the grown-ups' screen; a wrong one brings a new sum.
class elterntor : public engine::Component {
  public:
    /// The two factors of the current sum (a from 12 to 29, b from 6 to 9).
    std::int32_t a = 0;
    std::int32_t b = 0;
    /// The digits typed so far (at most four).
    std::string eingabe;
    /// Wrong products since the gate was opened.
    std::int32_t fehler = 0;

    engine::Object* panel = nullptr;
    engine::Label* aufgabe = nullptr;
    engine::Label* anzeige = nullptr;
    /// Shown after a wrong product.
    engine::Object* nochmal = nullptr;

    const char* type_name() const override { return "elterntor"; }
    void declare(engine::Fields& fields) override;

    /// Opens the gate with a new sum.
    void oeffnen();
    /// Closes it.
    void schliessen();
    /// Types a digit 0 to 9.
    void ziffer(std::int32_t digit);
    /// Takes back the last digit.
    void loeschen();
    /// Checks the typed product.
    void pruefen();

  private:
    void new_sum();
};

}  // namespace game
