#include "game/grown-ups/HistorySummary.h"

#include <algorithm>
#include <unordered_map>

#include "engine/history/AnswerHistory.h"
#include "engine/platform/Numbers.h"

namespace game {

namespace {

constexpr std::int64_t kWeek = 7;
constexpr std::int64_t kMonth = 30;

float median(std::vector<float>& values) {
    if (values.empty()) return -1.0f;
    const std::size_t mid = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(mid),
                     values.end());
    const float upper = values[mid];
    if (values.size() % 2 != 0) return upper;
    // The lower middle value is the largest of the half below.
    const float lower =
        *std::max_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(mid));
    return (lower + upper) / 2.0f;
}

struct FactCount {
    std::int32_t answers = 0;
    std::int32_t wrong = 0;
    engine::DateTime last_wrong;
};

// Ranks facts: most wrong answers, then the larger share of wrong answers, then the most
// recent mistake, then the text, so equal figures always come in the same order.
bool harder(const HistorySummary::Fact& a, const HistorySummary::Fact& b) {
    if (a.wrong != b.wrong) return a.wrong > b.wrong;
    const std::int64_t share_a = static_cast<std::int64_t>(a.wrong) * b.answers;
    const std::int64_t share_b = static_cast<std::int64_t>(b.wrong) * a.answers;
    if (share_a != share_b) return share_a > share_b;
    if (a.last_wrong.utc_ticks() != b.last_wrong.utc_ticks()) {
        return a.last_wrong.utc_ticks() > b.last_wrong.utc_ticks();
    }
    return a.question < b.question;
}

}  // namespace

std::string HistorySummary::fact_key(const std::string& question) {
    std::string key;
    key.reserve(question.size() + 1);
    for (const char c : question) {
        if (c == ' ') continue;
        if (c == '*') {
            key += "×";
        } else {
            key += c;
        }
    }
    if (key.size() > 2 && key.compare(key.size() - 2, 2, "=?") == 0) key.resize(key.size() - 2);
    return key;
}

std::int64_t HistorySummary::day_of(const engine::DateTime& when) {
    // Ticks count from the local midnight of day 0, so whole days are local calendar days;
    // times before it (never written by the clock) round down as well.
    // Truncation toward zero, one day less for a remainder below zero: no negation, so the
    // smallest stamp an edited store can hold rounds down too.
    const std::int64_t per_day = engine::TimeSpan::ticks_per_day;
    const std::int64_t day = when.ticks / per_day;
    return when.ticks % per_day < 0 ? day - 1 : day;
}

std::int32_t HistorySummary::percent(std::int32_t right, std::int32_t answers) {
    if (answers <= 0) return -1;
    return static_cast<std::int32_t>((static_cast<std::int64_t>(right) * 200 + answers) /
                                     (2 * static_cast<std::int64_t>(answers)));
}

HistorySummary HistorySummary::of(const engine::AnswerHistory& history, engine::DateTime now) {
    HistorySummary s;
    s.total = static_cast<std::int32_t>(history.size());
    const std::int64_t today = day_of(now);
    std::array<std::vector<float>, kOperations> times;
    std::vector<FactCount> facts(history.text_count());
    std::array<double, kWeekDays> seconds{};
    std::vector<float> designed_times;

    for (std::size_t i = 0; i < history.size(); ++i) {
        const engine::AnswerHistory::Entry& e = history.entry(i);
        if (!e.correct) {
            FactCount& f = facts[e.question];
            f.wrong += 1;
            f.last_wrong = e.when;
        }
        facts[e.question].answers += 1;

        const std::int64_t age = today - day_of(e.when);
        if (age < 0 || age >= kMonth) continue;
        if (age < kWeek) seconds[static_cast<std::size_t>(kWeek - 1 - age)] += e.seconds;
        if (e.pace != 0) {
            s.designed.changed30 += 1;
        } else {
            s.designed.answers30 += 1;
            s.designed.right30 += e.correct ? 1 : 0;
            designed_times.push_back(e.seconds);
        }
        if (e.operation < 1 || e.operation > kOperations) continue;
        const auto op = static_cast<std::size_t>(e.operation - 1);
        Operation& o = s.operations[op];
        o.answers30 += 1;
        o.right30 += e.correct ? 1 : 0;
        if (age < kWeek) {
            o.answers7 += 1;
            o.right7 += e.correct ? 1 : 0;
        }
        times[op].push_back(e.seconds);
    }

    for (std::size_t op = 0; op < s.operations.size(); ++op) {
        Operation& o = s.operations[op];
        o.accuracy7 = percent(o.right7, o.answers7);
        o.accuracy30 = percent(o.right30, o.answers30);
        o.median30 = median(times[op]);
    }

    s.designed.accuracy30 = percent(s.designed.right30, s.designed.answers30);
    s.designed.median30 = median(designed_times);

    // Questions written differently but with the same key are one fact; this runs over the
    // distinct question texts only, not over the answers.
    std::vector<Fact> merged;
    std::unordered_map<std::string, std::size_t> merged_index;
    for (std::uint32_t id = 0; id < facts.size(); ++id) {
        const FactCount& f = facts[id];
        if (f.answers == 0) continue;
        const auto [it, fresh] = merged_index.emplace(fact_key(history.text(id)), merged.size());
        if (fresh) {
            merged.push_back({history.text(id), f.wrong, f.answers, f.last_wrong});
            continue;
        }
        Fact& m = merged[it->second];
        if (f.wrong > 0 && (m.wrong == 0 || f.last_wrong.utc_ticks() > m.last_wrong.utc_ticks())) {
            m.question = history.text(id);
            m.last_wrong = f.last_wrong;
        }
        m.wrong += f.wrong;
        m.answers += f.answers;
    }

    for (Fact& fact : merged) {
        if (fact.wrong == 0) continue;
        if (static_cast<int>(s.hardest.size()) < kHardestShown) {
            s.hardest.push_back(std::move(fact));
            std::sort(s.hardest.begin(), s.hardest.end(), harder);
        } else if (harder(fact, s.hardest.back())) {
            s.hardest.back() = std::move(fact);
            std::sort(s.hardest.begin(), s.hardest.end(), harder);
        }
    }

    for (int d = 0; d < kWeekDays; ++d) {
        s.minutes[static_cast<std::size_t>(d)] =
            static_cast<float>(seconds[static_cast<std::size_t>(d)] / 60.0);
        const std::int64_t day = today - (kWeekDays - 1 - d);
        // Day 0 (0001-01-01) was a Monday.
        s.weekdays[static_cast<std::size_t>(d)] = static_cast<std::int32_t>(((day % 7) + 7) % 7);
    }
    return s;
}

std::string HistorySummary::fill(std::string text, std::initializer_list<std::string> args) {
    // One pass over the text, so that braces inside an argument (a file name) stay as they are.
    const std::vector<std::string> values(args);
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t close = text.find('}', i);
        if (text[i] == '{' && close != std::string::npos && close - i == 2 && text[i + 1] >= '0' &&
            text[i + 1] <= '9' && static_cast<std::size_t>(text[i + 1] - '0') < values.size()) {
            out += values[static_cast<std::size_t>(text[i + 1] - '0')];
            i = close;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string HistorySummary::one_decimal(float value, const std::string& separator) {
    const std::int32_t tenths = engine::round_half_away(value * 10.0f);
    const std::int32_t whole = tenths / 10;
    const std::int32_t rest = tenths % 10 < 0 ? -(tenths % 10) : tenths % 10;
    const std::string sign = tenths < 0 && whole == 0 ? "-" : "";
    return sign + std::to_string(whole) + separator + std::to_string(rest);
}

std::string HistorySummary::fact_text(const std::string& question) {
    // The drills write "*" for times; grown-ups read the sign the level runs show.
    std::string text;
    for (std::size_t i = 0; i < question.size(); ++i) {
        if (question[i] != '*') {
            text += question[i];
            continue;
        }
        if (!text.empty() && text.back() != ' ') text += ' ';
        text += "×";
        if (i + 1 < question.size() && question[i + 1] != ' ') text += ' ';
    }
    for (const char* end : {" = ?", "=?"}) {
        const std::string tail = end;
        if (text.size() > tail.size() &&
            text.compare(text.size() - tail.size(), tail.size(), tail) == 0) {
            return text.substr(0, text.size() - tail.size());
        }
    }
    return text;
}

}  // namespace game
