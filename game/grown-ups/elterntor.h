#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

namespace game {

/// The parental gate in front of the grown-ups' screen: a product of a two-digit and a
/// one-digit number that a young child cannot yet work out, typed on a number pad. The right
/// product opens the grown-ups' screen; a wrong one brings a new sum. From the third wrong
/// product on the pad waits before it takes the next one, twice as long each time, and the
/// count survives closing the gate and leaving the menu (it is kept in the store).
class elterntor : public engine::Component {
  public:
    /// The two factors of the current sum (a from 12 to 49 without 20, 30 and 40; b from 3
    /// to 9). No product comes twice until every one has been asked.
    std::int32_t a = 0;
    std::int32_t b = 0;
    /// The digits typed so far (at most four).
    std::string eingabe;
    /// Wrong products in a row (since the gate last opened the screen).
    std::int32_t fehler = 0;
    /// Seconds until the pad takes digits again (0: it takes them now).
    float warten = 0.0f;

    engine::Object* panel = nullptr;
    engine::Label* aufgabe = nullptr;
    engine::Label* anzeige = nullptr;
    /// Shown after a wrong product.
    engine::Object* nochmal = nullptr;
    /// Shown while the pad waits.
    engine::Object* wartehinweis = nullptr;

    /// The first wait, after the third wrong product, and the longest one, in seconds.
    static constexpr float first_wait_seconds = 5.0f;
    static constexpr float longest_wait_seconds = 600.0f;

    const char* type_name() const override { return "elterntor"; }
    void declare(engine::Fields& fields) override;
    void start() override;
    /// Per-frame hook: counts a wait down, waking when the seconds shown next change; sleeps
    /// while the pad takes digits.
    void update() override;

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

    /// The wait after `wrong` wrong products in a row.
    [[nodiscard]] static float wait_after(std::int32_t wrong);

  private:
    void new_sum();
    void show_wait();
    [[nodiscard]] float wait_left() const;
    std::set<std::int32_t> m_asked;
};

}  // namespace game
