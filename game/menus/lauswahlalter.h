#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class Label;
}

namespace game {

class sprache;

/// The tier labels of the level map: the player's age on every tier panel, and the English
/// tier names and back captions outside German.
class lauswahlalter : public engine::Component {
  public:
    engine::Label* alter1 = nullptr;
    engine::Label* alter2 = nullptr;
    engine::Label* alter3 = nullptr;
    std::int32_t alter = 0;
    // The field shares its name with the class, so the type is named with "class".
    class sprache* sprache = nullptr;
    engine::Label* b1 = nullptr;
    engine::Label* b2 = nullptr;
    engine::Label* b3 = nullptr;
    engine::Label* easy = nullptr;
    engine::Label* middle = nullptr;
    engine::Label* hard = nullptr;

    const char* type_name() const override { return "lauswahlalter"; }
    void declare(engine::Fields& fields) override;
    /// Start hook: reads the translated age word, which its component resolved at early start.
    void start() override;
};

}  // namespace game
