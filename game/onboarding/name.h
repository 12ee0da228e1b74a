#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class InputField;
class Label;
}  // namespace engine

namespace game {

/// Watches the name input of the first-run panel: keeps the typed name and shows how many of
/// the ten characters are used.
class name : public engine::Component {
  public:
    engine::InputField* input = nullptr;
    engine::Label* vonzehn = nullptr;
    std::string Spielername;

    const char* type_name() const override { return "name"; }
    void declare(engine::Fields& fields) override;
    /// Start hook: watches the input.
    void start() override;
    /// Per-frame hook: the typed name and the "n/10" counter; woken by the input.
    void update() override;

  private:
    [[nodiscard]] std::string counter_text() const;
};

}  // namespace game
