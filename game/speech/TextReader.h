#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Label;
}

namespace game {

/// Reads a few labels of a screen aloud in the game's language, one after the other as one
/// sentence (a card's title, captions and values), at a press of its speaker.
class TextReader : public engine::Component {
  public:
    std::vector<engine::Label*> texte;

    const char* type_name() const override { return "TextReader"; }
    void declare(engine::Fields& fields) override;

    /// Says the labels' texts (bound to the speaker).
    void vorlesen();
    /// What vorlesen() says: the non-empty texts, each ending a sentence.
    [[nodiscard]] std::string satz() const;
};

}  // namespace game
