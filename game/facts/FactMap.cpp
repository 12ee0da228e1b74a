/*
 * Shows the fact history as a paged table of cells. oeffnen builds m_model from the history, and
 * both the cells and the details line read that snapshot, so later answers appear only when the
 * map is opened again. operation and first_row select the table and the page; mal, plus and seite
 * change them, clear the details line and repaint. fact_in turns a cell index into a fact for
 * paint and zeigen alike, which keeps a tap in step with what is drawn.
 */
#include "game/facts/FactMap.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/facts/TrickyFacts.h"
#include "game/language/sprache.h"
#include "game/state/Progress.h"
#include "game/state/SceneRefs.h"

namespace game::fluency {

namespace {

std::string one_decimal(float v, const std::string& separator) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(v));
    std::string text = buf;
    // With "," as separator, 2.46 is rounded to "2.5" and becomes "2,5". Text without a point is
    // returned unchanged.
    const std::size_t point = text.find('.');
    if (point != std::string::npos) text.replace(point, 1, separator);
    return text;
}

}  // namespace

void FactMap::declare(engine::Fields& f) {
    f.add("operation", operation, "the table the map shows: 1 the × facts, 2 the + facts");
    f.add("first_row", first_row, "the first row of the table on the page shown");
    f.add("details", details, "the line a tap on a cell fills with that fact's last answers");
    f.add("summary", summary, "the count of fluent facts (\"12 / 144\")");
    f.add("panel", panel, "the overlay that holds the map");
    f.op("oeffnen", "opens the map of the history as it is now", [this] { oeffnen(); });
    f.op("schliessen", "closes the map", [this] { schliessen(); });
    f.op("mal", "shows the × table from its first row", [this] { mal(); });
    f.op("plus", "shows the + table from its first row", [this] { plus(); });
    f.op("seite", "shows the next page of rows (back to the first after the last)",
         [this] { seite(); });
    f.op_int("zeigen", "shows the last answers of the fact in the given cell",
             [this](std::int32_t cell) { zeigen(cell); });
}

engine::Color FactMap::color_of(State state) {
    switch (state) {
        case State::Learning:
            return kLearning;
        case State::Known:
            return kKnown;
        case State::Fluent:
            return kFluent;
        // Listed without a default label, so that compilers can warn when a new State is not
        // handled here; a value outside the list also ends at kUnknown.
        case State::Unknown:
            break;
    }
    return kUnknown;
}

std::string FactMap::cell_text(FactId fact, const FactRecord& r, const std::string& separator) {
    std::string text = fact_text(fact_of(fact));
    // An unanswered fact shows its text alone, since a percentage would look like a result.
    if (r.answers == 0) return text;
    text += "\n" + std::to_string(r.accuracy()) + "%";
    const float mean = r.mean_seconds();
    // A negative mean stands for no time to show, so the line is left out.
    if (mean >= 0.0f) text += "\n" + one_decimal(mean, separator) + " s";
    return text;
}

std::string FactMap::details_text(FactId fact, const FactRecord& r, const std::string& separator) {
    std::string line = fact_text(fact_of(fact));
    if (r.answers == 0) return line + "   –";
    line += "   " + std::to_string(r.accuracy()) + "%";
    const float mean = r.mean_seconds();
    if (mean >= 0.0f) line += "   " + one_decimal(mean, separator) + " s";
    line += "  ";
    // Runs from the last filled slot down to 0: a recent_count of 3 prints slots 2, 1, 0, and a
    // count of 0 prints none. The signed index lets the loop end below zero.
    for (std::int32_t i = r.recent_count - 1; i >= 0; --i) {
        const FactAnswer& a = r.recent[static_cast<std::size_t>(i)];
        line += std::string("  ") + (a.correct ? "✓ " : "✗ ") + one_decimal(a.seconds, separator) +
                " s";
    }
    return line;
}

std::string FactMap::separator() const {
    return wort_komma != nullptr && !wort_komma->endwort.empty() ? wort_komma->endwort : ".";
}

std::int32_t FactMap::side() const {
    // Only 2 selects the + table; other values count as ×, here as in fact_in and paint.
    return operation == 2 ? kPlusMax : kTimesMax;
}

FactId FactMap::fact_in(std::int32_t cell) const {
    // columns is checked before it divides below. The result -1 means "no fact here" to both
    // callers.
    if (cell < 0 || columns <= 0 || cell >= static_cast<std::int32_t>(cells.size())) return -1;
    // With 4 columns and first_row 4, cell 5 lies in row 5, column 1, which is the fact with
    // operands 6 and 2.
    const std::int32_t row = first_row + cell / columns;
    const std::int32_t column = cell % columns;
    if (row >= side() || column >= side()) return -1;
    const Op op = operation == 2 ? Op::Add : Op::Multiply;
    // The dereference needs operands from 1 to side(). The check above keeps the upper limit, and
    // first_row must not be negative.
    return *id_of({op, row + 1, column + 1});
}

void FactMap::oeffnen() {
    engine::Engine& e = engine();
    // Has to be built before paint, which reads a record for each cell that holds a fact.
    m_model = FluencyModel::build(e.history(), child_age(e.prefs().get_int(keys::spalter)));
    set_text(details, "");
    paint();
    show(panel);
}

void FactMap::schliessen() {
    hide(panel);
}

void FactMap::mal() {
    operation = 1;
    first_row = 0;
    set_text(details, "");
    paint();
}

void FactMap::plus() {
    operation = 2;
    first_row = 0;
    set_text(details, "");
    paint();
}

void FactMap::seite() {
    const std::int32_t rows = columns > 0 ? static_cast<std::int32_t>(cells.size()) / columns : 0;
    // With 4 rows on a page and a side of 12, first_row goes 0, 4, 8 and back to 0, because 8 + 4
    // is no longer below 12.
    first_row = rows > 0 && first_row + rows < side() ? first_row + rows : 0;
    set_text(details, "");
    paint();
}

void FactMap::zeigen(std::int32_t cell) {
    const FactId f = fact_in(cell);
    // A tap on a cell without a fact leaves the details line as it was.
    if (f >= 0) set_text(details, details_text(f, m_model.record(f), separator()));
}

void FactMap::paint() {
    const std::string comma = separator();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const FactId f = fact_in(static_cast<std::int32_t>(i));
        if (cells[i]) cells[i]->set_active(f >= 0);
        if (f < 0) continue;
        const FactRecord& r = m_model.record(f);
        if (cells[i]) {
            if (auto* image = cells[i]->get<engine::Image>()) image->set_color(color_of(r.state));
        }
        // stars and texts may be shorter than cells, so each index is checked against its own
        // list.
        if (i < stars.size() && stars[i]) stars[i]->set_active(r.state == State::Fluent);
        if (i < texts.size()) set_text(texts[i], cell_text(f, r, comma));
    }
    const Op op = operation == 2 ? Op::Add : Op::Multiply;
    // Counts the whole table of the operation, not just the page shown.
    set_text(summary, std::to_string(m_model.count(op, State::Fluent)) + " / " +
                          std::to_string(count_of(op)));
    const std::int32_t rows = columns > 0 ? static_cast<std::int32_t>(cells.size()) / columns : 0;
    // The last page may be only partly filled: with 5 rows, first_row 10 and a side of 12, the
    // label reads "11–12", not "11–15".
    const std::int32_t last = std::min(first_row + rows, side());
    set_text(page_text, std::to_string(first_row + 1) + "–" + std::to_string(last));
}

}  // namespace game::fluency
