#pragma once

#include <cstdint>
#include <string>

#include "game/facts/DailyFacts.h"
#include "game/run/RunController.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

/// Controller of the level run: reads the chosen level, makes every question (all modes and
/// forms), takes the answers, keeps score and hearts, and ends the run lost or won with the
/// star award and the progress write-back.
class mmultip : public RunController {
  public:
    // --- question generator ---
    std::int32_t modus = 0;
    std::int32_t jj2 = 0;
    std::int32_t x2 = 0;
    std::int32_t z2 = 0;
    std::string zeichen;
    std::int32_t zufall = 0;
    std::int32_t zufall2 = 0;
    std::int32_t zufall3 = 0;
    std::int32_t zufall4 = 0;

    // --- level ---
    std::int32_t daily = 0;
    std::int32_t f35 = 0;

    // --- star award ---
    std::int32_t leersterne = 0;
    std::int32_t einmallos = 0;
    std::int32_t sterneende = 0;

    engine::Label* zeichentext = nullptr;

    const char* type_name() const override { return "mmultip"; }
    void declare(engine::Fields& fields) override;

    void awake() override;
    void start() override;
    /// Per-frame hook: every frame while the run plays; in the pause menu's stopped time
    /// none, unless a step that counts frames rather than time (the music's fade, a result
    /// sequence) is under way, or the stored volume or an answer's label changes.
    void update() override;

    /// Bound to a slider in the scene; the volume itself is read from the store every frame.
    void volume(float value);
    bool menu_stores_experience() const override { return true; }

    void neu2a() override;
    // Place answers one to four; each calls the next.
    void v1();
    void v2();
    void v3();
    void v4();

  protected:
    std::int32_t history_mode() const override { return m_run_mode; }
    std::int32_t history_operation() const override { return modus; }
    engine::RunKind history_kind() const override;
    /// The daily challenge is the same for everyone: it keeps the designed pace.
    bool plays_as_designed() const override { return daily == 2; }
    /// A daily attempt counts as lost.
    void store_loss() override;
    void count_won_run() override;
    void store_stars(bool two, bool three) override;
    /// Writes the stars where they beat the level's best, with the mode's star total and the
    /// completion key (once).
    void book_stars(std::int32_t stars) override;

  private:
    void prepare_bounds(const char* suffix);
    // A step under way that counts frames rather than time (it needs frames while the time
    // stands still).
    [[nodiscard]] bool counts_frames() const;

    // Question building, per mode.
    void pair_start(std::int32_t result);
    void pair_neighbours();
    void build_addition();
    void build_multiplication();
    void build_division();
    void build_subtraction();
    void build_squares();
    void build_roots();
    /// A question of the grown-ups' fact set (the daily mixed run that draws from it).
    void build_fact();

    // Repairs of one wrong answer.
    enum class Fix { Nudge, NudgeApart, NudgeBelow, NudgeShort };
    void lift(std::int32_t& v);
    void nudge(std::int32_t& v, Fix kind);
    void repair_chain(Fix step3, Fix step_e4, bool final_guard);

    [[nodiscard]] std::string answer_text(std::int32_t which) const;
    void put(std::int32_t button, const std::string& text);

    // For the answer history: the run's own mode (modus follows each question in a mixed
    // run).
    std::int32_t m_run_mode = 0;
    // The daily mixed run's facts when a grown-up has let it draw from the fact set.
    fluency::FactDraw m_daily_facts;
};

}  // namespace game
