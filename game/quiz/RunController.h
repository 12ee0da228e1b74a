#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/prefs/PreferenceStore.h"

namespace engine {
class Animator;
}

namespace game {

/// What the run timer and the experience bar need of the controller of a level run: the few
/// fields they read and write, and the two operations they call. The general level run and the
/// multiplication run implement it, so one timer and one bar serve both.
class RunController : public engine::Component {
  public:
    /// The timer's start countdown has ended: questioning may begin (`fragezeichen` = 2).
    virtual void begin_questions() = 0;
    /// The run's score (`punkte`), which the timer shows and holds at 0 or above.
    [[nodiscard]] virtual float& score() = 0;
    /// Set to 2 by a correct answer; the timer scores it and sets it back to 1 (`z`).
    [[nodiscard]] virtual std::int32_t& correct_answer_flag() = 0;
    /// The point base of the run (`richtigpunkte`), which scales the time bonus.
    [[nodiscard]] virtual std::int32_t point_base() const = 0;
    /// The feedback animator of wrong answers, which a correct answer stops (`animator`).
    [[nodiscard]] virtual engine::Animator* feedback_animator() const = 0;
    /// Whether the run has been won (`jjj` set); the clock stands still from then on.
    [[nodiscard]] virtual bool won() const = 0;
    /// Scores a correct answer.
    virtual void extra() = 0;
    /// Loses the run.
    virtual void verloren() = 0;
    /// Whether a post-run menu stores the experience after the bar (the general level run);
    /// otherwise the bar's own write of the experience is the last write of a won run.
    [[nodiscard]] virtual bool menu_stores_experience() const { return false; }

    /// Keeps the store's end-of-frame commit back from the winning answer until the
    /// experience is stored (by the post-run menu or the bar, which release it), so a won run
    /// reaches the file whole: tier counter, stars, completion key, star total and experience
    /// together.
    engine::PreferenceStore::Hold won_run_hold;
};

}  // namespace game
