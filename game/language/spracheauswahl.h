#pragma once

#include "engine/core/Component.h"

namespace engine {
class Label;
}

namespace game {

class sprache;

/// Relays the translated names of the operation modes onto their labels.
class spracheauswahl : public engine::Component {
  public:
    engine::Label* add = nullptr;
    engine::Label* mult = nullptr;
    engine::Label* div = nullptr;
    engine::Label* pot = nullptr;
    engine::Label* wurz = nullptr;
    engine::Label* gem = nullptr;
    engine::Label* sub = nullptr;
    sprache* adds = nullptr;
    sprache* mults = nullptr;
    sprache* divs = nullptr;
    sprache* pots = nullptr;
    sprache* wurzs = nullptr;
    sprache* gems = nullptr;
    sprache* subs = nullptr;

    const char* type_name() const override { return "spracheauswahl"; }
    void declare(engine::Fields& fields) override;
    /// Start hook: copies the resolved texts. The addition and division labels keep the
    /// scene's text.
    void start() override;
};

}  // namespace game
