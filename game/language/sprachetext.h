#pragma once

#include "engine/core/Component.h"

namespace engine {
class Label;
}

namespace game {

class sprache;

/// Relays the translated captions of the end-of-run panels onto their labels.
class sprachetext : public engine::Component {
  public:
    engine::Label* verloren = nullptr;
    engine::Label* punkte = nullptr;
    engine::Label* zeitbonus = nullptr;
    engine::Label* insgesamt = nullptr;
    engine::Label* punkte2 = nullptr;
    engine::Label* zeitbonus2 = nullptr;
    engine::Label* insgesamt2 = nullptr;
    // The field shares its name with the class, so the type is named with "class".
    class sprache* sprache = nullptr;
    class sprache* sprache2 = nullptr;
    class sprache* sprache3 = nullptr;
    class sprache* sprache4 = nullptr;

    const char* type_name() const override { return "sprachetext"; }
    void declare(engine::Fields& fields) override;
    /// Start hook: copies the heading and both sets of captions.
    void start() override;
};

}  // namespace game
