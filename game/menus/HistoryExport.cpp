/*
 * Turns answer histories into CSV text and writes such text to disk. Both builders emit a byte
 * order mark and a header, then share one row writer; the family form puts a child column in
 * front. Free text passes through a cell encoder that deals with formula characters and quoting.
 * The file writer fills a neighbouring part file first and renames it to the requested name at the
 * end, reporting failures through a bool and an error text.
 */
#include "game/menus/HistoryExport.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "engine/history/AnswerHistory.h"
#include "game/state/Progress.h"

namespace game {

namespace {

// An unknown mode gives an empty cell rather than an error, so the row keeps its column count.
const char* mode_name(std::int32_t mode) {
    switch (mode) {
        case kMultiplication:
            return "multiplication";
        case kAddition:
            return "addition";
        case kDivision:
            return "division";
        case kSubtraction:
            return "subtraction";
        case kSquares:
            return "squares";
        case kRoots:
            return "square roots";
        case kMixedMode:
            return "mixed";
        default:
            return "";
    }
}

const char* run_name(engine::RunKind kind) {
    switch (kind) {
        case engine::RunKind::Daily:
            return "daily";
        case engine::RunKind::Drill:
            return "drill";
        default:
            return "level";
    }
}

const char* tier_name(std::int32_t tier) {
    switch (tier) {
        case 0:
            return "easy";
        case 1:
            return "middle";
        case 2:
            return "hard";
        default:
            return "";
    }
}

// Seconds with two decimals and a point, whatever the C locale says.
std::string seconds_text(float seconds) {
    // The negated comparison also catches NaN, which a plain test for less than zero would let
    // through to the integer cast.
    if (!(seconds >= 0.0f)) seconds = 0.0f;
    // The cap keeps infinity and huge values within what the cast below can represent.
    if (seconds > 1.0e7f) seconds = 1.0e7f;
    // Adding 0.5 rounds to the nearest hundredth: 3.456 becomes 346 and is written as 3.46.
    const long long hundredths = static_cast<long long>(seconds * 100.0f + 0.5f);
    std::string fraction = std::to_string(hundredths % 100);
    // Without the padding, 2.05 seconds would come out as 2.5.
    if (fraction.size() < 2) fraction.insert(0, "0");
    return std::to_string(hundredths / 100) + "." + fraction;
}

}  // namespace

std::string csv_cell(std::string_view text) {
    std::string cell;
    // Spreadsheet programs may run a cell that starts with one of these characters as a formula.
    // The apostrophe makes it text, so =1+2 is written as '=1+2.
    if (!text.empty() && std::strchr("=+-@\t\r", text.front()) != nullptr) cell = "'";
    cell.append(text);
    const bool quote = cell.find_first_of(",\"\r\n") != std::string::npos ||
                       (!cell.empty() && (cell.front() == ' ' || cell.back() == ' '));
    if (!quote) return cell;
    std::string quoted = "\"";
    for (char c : cell) {
        // Inside a quoted cell a quote is written twice: a,"b" becomes "a,""b""".
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

namespace {

// One row per answer, each beginning with first_cells (the child's cell and its comma, or
// nothing).
void append_rows(std::string& out, const engine::AnswerHistory& history,
                 const std::string& first_cells) {
    for (std::size_t i = 0; i < history.size(); ++i) {
        const engine::AnswerHistory::Entry& e = history.entry(i);
        const bool drill = e.kind == engine::RunKind::Drill;
        out += first_cells;
        out += e.when.format_o();
        out += ',';
        out += run_name(e.kind);
        out += ',';
        out += csv_cell(mode_name(e.mode));
        out += ',';
        out += csv_cell(mode_name(e.operation));
        out += ',';
        // A drill has no tier or level to show, but both commas are still written so that the
        // later columns stay under their headings.
        out += drill ? "" : tier_name(e.tier);
        out += ',';
        if (!drill) out += std::to_string(e.level);
        out += ',';
        out += csv_cell(history.text(e.drill));
        out += ',';
        out += csv_cell(history.text(e.question));
        out += ',';
        out += csv_cell(history.text(e.answer));
        out += ',';
        out += e.correct ? '1' : '0';
        out += ',';
        out += seconds_text(e.seconds);
        out += "\r\n";
    }
}

}  // namespace

std::string history_csv(const engine::AnswerHistory& history) {
    // The UTF-8 byte order mark lets spreadsheet programs recognise the encoding of non-ASCII
    // text.
    std::string out = "\xEF\xBB\xBF";
    out += kHistoryCsvHeader;
    out += "\r\n";
    append_rows(out, history, std::string());
    return out;
}

std::string family_history_csv(const std::vector<ChildHistory>& children) {
    std::string out = "\xEF\xBB\xBF";
    out += "child,";
    out += kHistoryCsvHeader;
    out += "\r\n";
    for (const ChildHistory& child : children) {
        // The history pointer is dereferenced unchecked, so each child must come with one.
        append_rows(out, *child.history, csv_cell(child.name) + ",");
    }
    return out;
}

bool export_history(const engine::AnswerHistory& history, const std::string& path,
                    std::string& error) {
    return write_csv_file(history_csv(history), path, error);
}

bool write_csv_file(const std::string& text, const std::string& path, std::string& error) {
    if (path.empty()) {
        error = "no file name given";
        return false;
    }
    const std::string part = path + ".part";
    {
        // Binary mode keeps the line ends as built; text mode on Windows would add a second
        // carriage return to each.
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        if (!out) {
            error = "cannot write " + part + ": " + std::strerror(errno);
            return false;
        }
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Closing flushes the buffer, so a write error that appears only then, such as a full
        // disk, is caught by the check below.
        out.close();
        if (!out) {
            error = "cannot write " + part;
            std::remove(part.c_str());
            return false;
        }
    }
    // The requested name is not touched before this point, so a failed write leaves an earlier
    // export there unchanged.
    if (std::rename(part.c_str(), path.c_str()) != 0) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        std::remove(part.c_str());
        return false;
    }
    return true;
}

}  // namespace game
