/*
 * Replays an answer history into one record for each fact. The first pass in build() finds the
 * fact behind each answer, marks repeat tries and takes the tapping time from easy right answers;
 * the second feeds the answers in order to add(). add() compares each time with threshold(), so
 * the tapping time has to be set before the second pass. The state is worked out again by
 * state_of() after each counted answer.
 */
#include "game/facts/FluencyModel.h"

#include <algorithm>
#include <cmath>

#include "engine/history/AnswerHistory.h"
#include "game/grown-ups/HistorySummary.h"

namespace game::fluency {

namespace {

// Fact ids start at 0, so negative markers can share an integer with them. kByAnswer means the
// question text alone named no fact; fact() never hands it out.
constexpr std::int32_t kUnread = -2;
constexpr std::int32_t kNoFact = -1;
constexpr std::int32_t kByAnswer = -3;
constexpr float kUnrealSeconds = 600.0f;

// The fact of each distinct question text (and, for questions that show a result alone, of
// each answer text), worked out once per text rather than once per answer.
class FactCache {
  public:
    explicit FactCache(const engine::AnswerHistory& history)
        : m_history(history),
          m_question(history.text_count(), kUnread),
          m_question_op(history.text_count(), 0),
          m_answer(history.text_count(), kUnread) {}

    std::int32_t fact(const engine::AnswerHistory::Entry& e) {
        if (e.operation < 1 || e.operation > 6) return kNoFact;
        std::int32_t& q = m_question[e.question];
        // One text may be recorded under several operations, so a kept result holds only for the
        // operation it was read under.
        if (q == kUnread || m_question_op[e.question] != e.operation) {
            m_question_op[e.question] = e.operation;
            // A question read as a whole needs no answer; one that does not read alone may
            // be a result shown alone, whose right answer names the fact.
            const auto alone = fact_of_question(e.operation, m_history.text(e.question), "", false);
            q = alone ? *alone : kByAnswer;
        }
        if (q != kByAnswer) return q;
        if (!e.correct) return kNoFact;
        std::int32_t& a = m_answer[e.answer];
        if (a == kUnread) {
            const auto paired = fact_of_question(e.operation, m_history.text(e.question),
                                                 m_history.text(e.answer), true);
            a = paired ? *paired : kNoFact;
        }
        return a;
    }

  private:
    const engine::AnswerHistory& m_history;
    std::vector<std::int32_t> m_question;
    std::vector<std::int32_t> m_question_op;
    std::vector<std::int32_t> m_answer;
};

}  // namespace

std::int32_t FactRecord::accuracy() const {
    return HistorySummary::percent(right, answers);
}

float FactRecord::mean_seconds() const {
    return right > 0 ? right_seconds / static_cast<float>(right) : -1.0f;
}

// The strictest state is tested first, as a fluent fact also has a streak of 2. Two quick answers
// on day 10 leave last_day equal to quick_since, so Known; a third on day 11 gives Fluent. A slow
// right answer then clears quick and gives Known again, a wrong one Learning.
State state_of(const FactRecord& r) {
    if (r.answers == 0) return State::Unknown;
    if (r.quick >= 2 && r.last_day > r.quick_since) return State::Fluent;
    if (r.streak >= 2) return State::Known;
    return State::Learning;
}

FluencyModel::FluencyModel() : m_facts(kFactCount) {}

float FluencyModel::base_seconds(std::int32_t age) {
    return age >= kOlderAge ? kOlderBaseSeconds : kBaseSeconds;
}

void FluencyModel::add(FactId fact, engine::DateTime when, float seconds, bool correct,
                       bool retry) {
    if (fact < 0 || fact >= kFactCount) return;
    FactRecord& r = m_facts[static_cast<std::size_t>(fact)];
    const std::int64_t day = HistorySummary::day_of(when);
    if (r.recent_count == FactRecord::kRecent) {
        // The rotation brings the oldest answer to the last place, where the new one overwrites
        // it.
        std::rotate(r.recent.begin(), r.recent.begin() + 1, r.recent.end());
        r.recent_count -= 1;
    }
    r.recent[static_cast<std::size_t>(r.recent_count++)] = {when, seconds, correct};
    // A retry shows among the recent answers but leaves counts, runs and state alone.
    if (retry) return;
    r.answers += 1;
    r.last_day = std::max(r.last_day, day);
    if (!correct) {
        r.streak = 0;
        r.quick = 0;
    } else {
        r.right += 1;
        r.right_seconds += seconds;
        r.streak += 1;
        if (seconds <= threshold()) {
            if (r.quick == 0) r.quick_since = day;
            r.quick += 1;
        } else {
            r.quick = 0;
        }
    }
    r.state = state_of(r);
}

std::int32_t FluencyModel::count(Op op, State state) const {
    std::int32_t n = 0;
    const FactId first = first_id(op);
    for (int i = 0; i < count_of(op); ++i) {
        n += m_facts[static_cast<std::size_t>(first + i)].state == state ? 1 : 0;
    }
    return n;
}

FluencyModel FluencyModel::build(const engine::AnswerHistory& history, std::int32_t age) {
    FluencyModel model;
    model.m_base = base_seconds(age);

    // First the fact of every answer and the tapping time from the easiest facts, then the
    // answers in order, against the threshold that gives.
    const std::size_t n = history.size();
    std::vector<std::int16_t> facts(n, -1);
    std::vector<float> easy;
    FactCache cache(history);
    std::uint32_t last_question = 0;
    bool last_wrong = false;
    std::vector<std::uint8_t> retry(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        const engine::AnswerHistory::Entry& e = history.entry(i);
        const std::int32_t f = cache.fact(e);
        facts[i] = static_cast<std::int16_t>(f);
        // The same question directly after a wrong answer is a retry, so after two wrong tries the
        // third is one too.
        const bool is_retry = i > 0 && last_wrong && e.question == last_question;
        retry[i] = is_retry ? 1 : 0;
        last_question = e.question;
        last_wrong = !e.correct;
        if (f < 0 || is_retry || !e.correct || !std::isfinite(e.seconds) || e.seconds < 0.0f) {
            continue;
        }
        if (is_easy(fact_of(static_cast<FactId>(f)))) easy.push_back(e.seconds);
    }
    // Times of 0.8, 1.1, 1.3, 2 and 6 s give index 5 / 4 = 1 and a tapping time of 1.1 s; at age 8
    // the threshold is then 3 + 1.1 = 4.1 s.
    if (static_cast<int>(easy.size()) >= kMinTapAnswers) {
        const std::size_t quartile = easy.size() / 4;
        std::nth_element(easy.begin(), easy.begin() + static_cast<std::ptrdiff_t>(quartile),
                         easy.end());
        model.m_tap = std::min(easy[quartile], kMaxTapSeconds);
    }

    for (std::size_t i = 0; i < n; ++i) {
        if (facts[i] < 0) continue;
        const engine::AnswerHistory::Entry& e = history.entry(i);
        // A time that cannot be real (a clock gone wrong) never counts as quick.
        const float seconds =
            std::isfinite(e.seconds) && e.seconds >= 0.0f ? e.seconds : kUnrealSeconds;
        model.add(facts[i], e.when, seconds, e.correct, retry[i] != 0);
    }
    return model;
}

}  // namespace game::fluency
