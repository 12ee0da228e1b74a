#pragma once

#include <cstdint>

#include "game/practice/DrillTimer.h"

namespace game {

class addierenl;

/// The drill timer of the `addierenl` drill.
class timeraddl : public DrillTimer {
  public:
    addierenl* multi = nullptr;

    const char* type_name() const override { return "timeraddl"; }

  protected:
    void declare_drill(engine::Fields& fields) override;
    std::int32_t* correct_answer_flag() override;
};

}  // namespace game
