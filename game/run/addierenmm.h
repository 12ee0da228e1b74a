#pragma once

#include <cstdint>

#include "game/run/RunController.h"

namespace game {

/// Controller of the multiplication run: one level of multiplication with three kinds of
/// question, three hearts, the run timer's score and bonus, and stars for a won run, which are
/// stored under the multiplication keys so the level map shows them.
class addierenmm : public RunController {
  public:
    const char* type_name() const override { return "addierenmm"; }
    void declare(engine::Fields& fields) override;

    /// Start hook: level, point base and factor range from the store; no question yet.
    void start() override;
    /// Per-frame hook: music fade, opening, lost and won sequences, next question, stars.
    void update() override;

    void neu2a() override;
    /// Shows the correct mark on button uu and starts the next-question delay.
    void neu() { mark_correct(); }

  protected:
    std::int32_t history_mode() const override;
    std::int32_t history_operation() const override { return history_mode(); }
    void count_won_run() override;
    void store_stars(bool two, bool three) override;
    void book_stars(std::int32_t stars) override;

  private:
    void product_question();
    void missing_factor_question();
    void factor_pair_question();
};

}  // namespace game
