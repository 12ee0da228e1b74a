#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace game {

/// A per-label translation: one designer text per language, resolved into endwort at the
/// early start of its scene so that start hooks can read it.
class sprache : public engine::Component {
  public:
    std::string endwort;
    std::string englisch;
    std::string italienisch;
    std::string russisch;
    std::string Franzoesich;
    std::string spanisch;
    std::string portugiesisch;
    std::string deutsch;
    std::string tuerkisch;
    std::string schwedisch;

    const char* type_name() const override { return "sprache"; }
    void declare(engine::Fields& fields) override;
    /// Early start hook: logs the language number and picks its text.
    void awake() override;

    /// The designer text for a language number; every number without a language of its own
    /// (0, 9, 10, 12 and above, negatives) gives the English text.
    [[nodiscard]] const std::string& text_for(std::int32_t language) const;
};

}  // namespace game
