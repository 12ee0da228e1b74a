#pragma once

#include <cstdint>

#include "game/practice/DrillTimer.h"

namespace game {

class addieren;

/// The drill timer of the `addieren` drill.
class timeradd : public DrillTimer {
  public:
    addieren* multi = nullptr;

    const char* type_name() const override { return "timeradd"; }

  protected:
    void declare_drill(engine::Fields& fields) override;
    std::int32_t* correct_answer_flag() override;
};

}  // namespace game
