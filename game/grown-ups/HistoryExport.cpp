#include "game/grown-ups/HistoryExport.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/history/AnswerHistory.h"
#include "game/state/Pace.h"
#include "game/state/Progress.h"

namespace game {

namespace {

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
    if (!(seconds >= 0.0f)) seconds = 0.0f;
    if (seconds > 1.0e7f) seconds = 1.0e7f;
    const long long hundredths = static_cast<long long>(seconds * 100.0f + 0.5f);
    std::string fraction = std::to_string(hundredths % 100);
    if (fraction.size() < 2) fraction.insert(0, "0");
    return std::to_string(hundredths / 100) + "." + fraction;
}

}  // namespace

namespace {

// Starts a spreadsheet would read as a formula.
bool formula_start(char c) {
    return std::strchr("=+-@\t\r", c) != nullptr && c != '\0';
}

// Valid UTF-8 as it stands, each byte of an invalid sequence as U+FFFD.
std::string valid_utf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char c = p[i];
        std::size_t len = 0;
        unsigned char lo = 0x80;
        unsigned char hi = 0xBF;
        if (c < 0x80) {
            len = 1;
        } else if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            if (c == 0xE0) lo = 0xA0;  // no overlong forms
            if (c == 0xED) hi = 0x9F;  // no surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            if (c == 0xF0) lo = 0x90;
            if (c == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
        }
        bool ok = len > 0 && i + len <= n;
        for (std::size_t k = 1; ok && k < len; ++k) {
            const unsigned char b = p[i + k];
            ok = k == 1 ? b >= lo && b <= hi : b >= 0x80 && b <= 0xBF;
        }
        if (ok) {
            out.append(text.substr(i, len));
            i += len;
        } else {
            out += "\xEF\xBF\xBD";
            ++i;
        }
    }
    return out;
}

}  // namespace

std::string csv_cell(std::string_view raw) {
    const std::string text = valid_utf8(raw);
    // Every part a spreadsheet may split the cell into (at a comma, a semicolon or a tab,
    // whichever it takes for the separator) is guarded against running as a formula.
    std::string cell;
    bool part_start = true;
    for (char c : text) {
        if (part_start && formula_start(c)) cell += '\'';
        cell += c;
        part_start = c == ',' || c == ';' || c == '\t';
    }
    const bool quote = cell.find_first_of(",;\t\"\r\n") != std::string::npos ||
                       (!cell.empty() && (cell.front() == ' ' || cell.back() == ' '));
    if (!quote) return cell;
    std::string quoted = "\"";
    for (char c : cell) {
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
        out += ',';
        out += csv_cell(pace_words(e.pace));
        out += "\r\n";
    }
}

}  // namespace

std::string history_csv(const engine::AnswerHistory& history) {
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
    // Only a new name or a regular file is replaced: never a device, a FIFO, a folder or a
    // link (the rename below would put a file where any of them was).
    struct stat info {};
    if (lstat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        error = "will not write " + path + ": it is not a regular file";
        return false;
    }
    // The temporary file is made new, with a name nobody could have planted a link under.
    std::string part = path + ".part-XXXXXX";
    const int fd = mkstemp(part.data());
    if (fd < 0) {
        error = "cannot write " + path + ".part: " + std::strerror(errno);
        return false;
    }
    fchmod(fd, 0644);
    bool ok = true;
    for (std::size_t done = 0; ok && done < text.size();) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<std::size_t>(n);
    }
    const int saved = errno;
    if (close(fd) != 0) ok = false;
    if (!ok) {
        error = "cannot write " + part + ": " + std::strerror(saved);
        unlink(part.c_str());
        return false;
    }
    if (std::rename(part.c_str(), path.c_str()) != 0) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        unlink(part.c_str());
        return false;
    }
    return true;
}

}  // namespace game
