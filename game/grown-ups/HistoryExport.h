#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AnswerHistory;
}

// The answer history as a CSV file for a spreadsheet: UTF-8 with a byte-order mark (so that
// spreadsheets also read × ÷ √ ² right), a header row, one row per answer, CRLF line ends.
namespace game {

/// The CSV header row's names, in column order. "pace" says whether the answer was played as
/// designed ("designed") or with the settings a grown-up changed ("time x10 + 5 hearts").
inline constexpr const char* kHistoryCsvHeader =
    "date_time,run,mode,operation,tier,level,drill,question,answer,correct,seconds,pace";

/// One CSV cell: quoted (with doubled quotes) when it holds a separator (a comma, a semicolon
/// or a tab), a quote, a line break or spaces at an end. A text that a spreadsheet would run
/// as a formula (starting with =, +, -, @, a tab or a carriage return) gets a leading
/// apostrophe first, which spreadsheets show as plain text, and so does every part after a
/// separator, as a spreadsheet that splits there would see it: an answer "-3" reads '-3 and
/// "x;=1+1" reads "x;'=1+1". Bytes that are not UTF-8 become U+FFFD.
[[nodiscard]] std::string csv_cell(std::string_view text);

/// The whole history as CSV text, oldest answer first.
[[nodiscard]] std::string history_csv(const engine::AnswerHistory& history);

/// One child's answers for the family's CSV.
struct ChildHistory {
    std::string name;
    const engine::AnswerHistory* history = nullptr;
};

/// Every child's answers as CSV text: a first column "child" with the child's name, then the
/// columns of history_csv; the children in the order given, each one's answers oldest first.
[[nodiscard]] std::string family_history_csv(const std::vector<ChildHistory>& children);

/// Writes CSV text to path through a temporary file next to it (see export_history).
bool write_csv_file(const std::string& text, const std::string& path, std::string& error);

/// Writes history_csv to path (through a new temporary file next to it, so a failed export
/// never leaves half a file). Only a new name or a regular file at path is replaced (never a
/// device, a FIFO, a folder or a link). Returns false with a one-line reason in error.
bool export_history(const engine::AnswerHistory& history, const std::string& path,
                    std::string& error);

}  // namespace game
