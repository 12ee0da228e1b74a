#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/facts/FactColors.h"
#include "game/facts/FluencyModel.h"

namespace engine {
class Image;
class Label;
class Object;
}  // namespace engine

namespace game {
class sprache;
}

namespace game::fluency {

/// A map of the × facts (12 × 12) or the + facts (10 × 10), one cell a fact, coloured by what
/// the child's history says about it. The child's map is colours and stars alone; the
/// grown-ups' map writes the fact, its accuracy and its mean time into each cell, and a tap
/// on a cell shows that fact's last answers. A grid with fewer rows than the table shows it
/// in pages. It reads the history each time it opens.
class FactMap : public engine::Component {
  public:
    static constexpr engine::Color kUnknown = fact_colors::kUnknown;
    static constexpr engine::Color kLearning = fact_colors::kLearning;
    static constexpr engine::Color kKnown = fact_colors::kKnown;
    static constexpr engine::Color kFluent = fact_colors::kFluent;

    /// The overlay that holds the map.
    engine::Object* panel = nullptr;
    /// The grid's cells, row by row, columns to a row; cell i shows the fact in row
    /// first_row + i / columns and column i % columns of the table (a × b or a + b with a the
    /// row and b the column, from 1). Cells beyond the table are hidden. A star shows on a
    /// fluent cell (child), a text holds the figures (grown-ups); either may be missing.
    std::vector<engine::Object*> cells;
    std::vector<engine::Object*> stars;
    std::vector<engine::Label*> texts;
    std::int32_t columns = kTimesMax;
    /// The line that a tap on a cell fills, and the count of fluent facts ("12 / 144").
    engine::Label* details = nullptr;
    engine::Label* summary = nullptr;
    /// The page's rows, shown in the grown-ups' page button ("1–6").
    engine::Label* page_text = nullptr;
    /// The decimal separator of the player's language (a point without it).
    game::sprache* wort_komma = nullptr;

    /// 1: the × table, 2: the + table.
    std::int32_t operation = 1;
    std::int32_t first_row = 0;

    const char* type_name() const override { return "FactMap"; }
    void declare(engine::Fields& fields) override;

    /// Opens the overlay with the map of the history as it is now.
    void oeffnen();
    void schliessen();
    /// Shows the × table or the + table, from its first row.
    void mal();
    void plus();
    /// The next page of rows (back to the first after the last).
    void seite();
    /// Shows the last answers of the fact in a cell.
    void zeigen(std::int32_t cell);

    /// The fact in a cell of the page shown, or -1 for a cell beyond the table.
    [[nodiscard]] FactId fact_in(std::int32_t cell) const;
    [[nodiscard]] const FluencyModel& model() const { return m_model; }

    /// The state colour of a cell.
    static engine::Color color_of(State state);
    /// What a grown-up reads in a cell: the fact, "75%" and "2.4 s" in three lines, or the fact
    /// alone before its first answer; the seconds with the given decimal separator.
    static std::string cell_text(FactId fact, const FactRecord& record,
                                 const std::string& separator = ".");
    /// The line about a fact: "7 × 8   75%   2.4 s    ✓ 2.1 s  ✗ 5.0 s", newest answer first.
    static std::string details_text(FactId fact, const FactRecord& record,
                                    const std::string& separator = ".");

  private:
    void paint();
    [[nodiscard]] std::int32_t side() const;
    [[nodiscard]] std::string separator() const;

    FluencyModel m_model;
};

}  // namespace game::fluency
