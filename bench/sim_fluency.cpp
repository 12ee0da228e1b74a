// Simulated learners practise number facts ten minutes a day for 30 days, three ways: with
// the tricky-facts scheduler, with random drill over the same facts, and playing the
// multiplication levels in order. Prints the facts fluent at day 30 and after a week's break
// (median of the learners). The model of a learner is stated in bench/README.md.
//   sim_fluency [LEARNERS]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "engine/platform/DateTime.h"
#include "engine/platform/Random.h"
#include "game/facts/FactScheduler.h"
#include "game/facts/FactSet.h"
#include "game/grown-ups/HistorySummary.h"

namespace {

using namespace game::fluency;

constexpr int kDays = 30;
constexpr int kBreakDays = 7;
constexpr double kSessionSeconds = 600.0;
constexpr int kSessionFacts = FactScheduler::kSessionFacts;
constexpr double kFeedbackSeconds = 1.0;  // marks and the next question
constexpr double kFirstStability = 0.4;   // days: a fact just shown, half gone in 7 hours
constexpr double kFluentRecall = 0.8;     // recall needed to count as fluent
constexpr int kAge = 8;

// One fact in one learner's memory.
struct Memory {
    double stability = 0.0;  // days; 0: never learnt
    double last = 0.0;       // day of the last practice
    int retrievals = 0;      // successful retrievals so far
};

class Learner {
  public:
    Learner(std::uint32_t seed) : m_rng(seed), m_facts(kFactCount) {
        m_tap = uniform(1.0, 2.2);
        m_rate = uniform(0.7, 1.3);
        // The easiest facts are known a little from the start.
        for (FactId id = 0; id < kFactCount; ++id) {
            if (is_easy(fact_of(id))) m_facts[static_cast<std::size_t>(id)] = {3.0, -1.0, 3};
        }
    }

    struct Reply {
        bool correct;
        double seconds;
    };

    // Answers a fact at time t (days), learns from the answer and the feedback.
    Reply answer(FactId id, double t) {
        Memory& m = m_facts[static_cast<std::size_t>(id)];
        const double difficulty = difficulty_of(id);
        const double p = recall(m, t);
        Reply r{};
        if (uniform(0.0, 1.0) < p) {
            r = {true, m_tap + retrieval_seconds(m, difficulty) * noise()};
            // Retrieval strengthens memory, the more the more had been forgotten.
            m.stability *= 1.0 + m_rate * (0.3 + 3.0 * (1.0 - p)) / (1.0 + difficulty);
            m.retrievals += 1;
        } else if (uniform(0.0, 1.0) < 0.5) {
            // Worked out by counting: right, slow, and a little learnt.
            r = {true, m_tap + (5.0 + 5.0 * difficulty) * noise()};
            m.stability = std::max(m.stability * 0.6, kFirstStability * m_rate);
        } else {
            // A guess; the feedback shows the right answer.
            r = {uniform(0.0, 1.0) < 0.25, m_tap + 1.5 * noise()};
            m.stability = std::max(m.stability * 0.5, kFirstStability * m_rate);
        }
        m.last = t;
        return r;
    }

    // Whether the fact would come right and within the child's own time at t.
    [[nodiscard]] bool fluent(FactId id, double t, float threshold) const {
        const Memory& m = m_facts[static_cast<std::size_t>(id)];
        return recall(m, t) >= kFluentRecall &&
               m_tap + retrieval_seconds(m, difficulty_of(id)) <= threshold;
    }

    [[nodiscard]] double tap() const { return m_tap; }

  private:
    static double recall(const Memory& m, double t) {
        if (m.stability <= 0.0) return 0.0;
        return std::exp(-std::max(0.0, t - m.last) / m.stability);
    }
    // Practice makes retrieval faster: 4 s at first, towards 0.6 s.
    static double retrieval_seconds(const Memory& m, double difficulty) {
        return 0.6 + (3.4 + 2.0 * difficulty) * std::exp(-m.retrievals / 3.0);
    }
    static double difficulty_of(FactId id) {
        const Fact f = fact_of(id);
        return std::min(1.0, learning_order(f) / (32.0 * (kTimesMax + 1)));
    }
    double uniform(double a, double b) {
        return std::uniform_real_distribution<double>(a, b)(m_rng);
    }
    double noise() { return std::exp(std::normal_distribution<double>(0.0, 0.25)(m_rng)); }

    std::mt19937 m_rng;
    std::vector<Memory> m_facts;
    double m_tap = 1.5;
    double m_rate = 1.0;
};

engine::DateTime date_of(double t) {
    static const engine::DateTime start =
        *engine::DateTime::from_fields(2027, 1, 4, 0, 0, 0, 0, 60);
    return start + engine::TimeSpan::from_days(t);
}

// One session: asks facts from pick() until ten minutes or 40 facts; a wrong answer is tried
// again at once, as in the game. Returns nothing; the learner and the caller's model learn.
template <typename Pick, typename Told>
void session(Learner& child, int day, Pick pick, Told told) {
    double seconds = 0.0;
    for (int asked = 0; asked < kSessionFacts && seconds < kSessionSeconds; ++asked) {
        const FactId f = pick();
        if (f < 0) return;
        bool retry = false;
        for (int tries = 0; tries < 4; ++tries) {
            const double t = day + (17.0 * 3600.0 + seconds) / 86400.0;
            const Learner::Reply r = child.answer(f, t);
            seconds += r.seconds + kFeedbackSeconds;
            told(f, date_of(t), static_cast<float>(r.seconds), r.correct, retry);
            if (r.correct) break;
            retry = true;
        }
    }
}

struct Counts {
    int day30 = 0;
    int after_break = 0;
};

Counts count_fluent(const Learner& child, const std::vector<FactId>& facts) {
    const float threshold = FluencyModel::base_seconds(kAge) + static_cast<float>(child.tap());
    Counts c;
    for (const FactId f : facts) {
        c.day30 += child.fluent(f, kDays, threshold) ? 1 : 0;
        c.after_break += child.fluent(f, kDays + kBreakDays, threshold) ? 1 : 0;
    }
    return c;
}

Counts scheduled(std::uint32_t seed, const std::vector<FactId>& pool) {
    Learner child(seed);
    engine::Random random(seed);
    FluencyModel model;
    for (int day = 0; day < kDays; ++day) {
        FactScheduler s(model, pool, game::HistorySummary::day_of(date_of(day)));
        session(
            child, day, [&] { return s.next(random); },
            [&](FactId f, engine::DateTime when, float secs, bool right, bool retry) {
                s.answered(f, when, secs, right, retry);
            });
        model = s.model();
    }
    return count_fluent(child, pool);
}

Counts random_drill(std::uint32_t seed, const std::vector<FactId>& pool) {
    Learner child(seed);
    engine::Random random(seed);
    for (int day = 0; day < kDays; ++day) {
        session(
            child, day,
            [&] {
                return pool[static_cast<std::size_t>(
                    random.range(0, static_cast<int>(pool.size())))];
            },
            [](FactId, engine::DateTime, float, bool, bool) {});
    }
    return count_fluent(child, pool);
}

// The multiplication levels in order: level L draws both factors from a range that grows
// with L (to 12 at the last levels); ten right answers win it and open the next, three wrong
// ones lose it and it is played again.
Counts levels(std::uint32_t seed, const std::vector<FactId>& pool) {
    Learner child(seed);
    engine::Random random(seed);
    int level = 1;
    int right = 0;
    int wrong = 0;
    for (int day = 0; day < kDays; ++day) {
        session(
            child, day,
            [&] {
                const int top = std::min(kTimesMax, 3 + level / 3);
                const int low = std::max(1, top / 3);
                return *id_of(
                    {Op::Multiply, random.range(low, top + 1), random.range(low, top + 1)});
            },
            [&](FactId, engine::DateTime, float, bool correct, bool retry) {
                if (retry && correct) return;
                if (correct) {
                    if (++right == 10) {
                        level = std::min(level + 1, 35);
                        right = wrong = 0;
                    }
                } else if (++wrong == 3) {
                    right = wrong = 0;
                }
            });
    }
    return count_fluent(child, pool);
}

double median(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 != 0 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

}  // namespace

int main(int argc, char** argv) {
    const int learners = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
    // The practice's own pool for a child of 8: the × tables 1 to 10.
    const std::vector<FactId> pool = FactSet::default_for(kAge).facts();
    struct Row {
        const char* name;
        Counts (*run)(std::uint32_t, const std::vector<FactId>&);
        double day30 = 0.0;
        double after_break = 0.0;
    };
    Row rows[] = {
        {"scheduler", scheduled}, {"random drill", random_drill}, {"levels in order", levels}};
    for (Row& row : rows) {
        std::vector<int> day30;
        std::vector<int> after;
        for (int i = 0; i < learners; ++i) {
            const Counts c = row.run(static_cast<std::uint32_t>(1000 + i), pool);
            day30.push_back(c.day30);
            after.push_back(c.after_break);
        }
        row.day30 = median(day30);
        row.after_break = median(after);
    }
    std::printf("%d learners, %zu facts (the x tables 1 to 10), 10 minutes or %d facts a day\n",
                learners, pool.size(), kSessionFacts);
    std::printf("%-18s %14s %22s\n", "", "fluent day 30", "after a week's break");
    for (const Row& row : rows) {
        std::printf("%-18s %14.1f %22.1f\n", row.name, row.day30, row.after_break);
    }
    const double random_day30 = rows[1].day30;
    if (random_day30 <= 0.0) {
        std::printf(
            "fluent facts at day 30, scheduler / random drill: none fluent by random drill\n");
        return 1;
    }
    std::printf("fluent facts at day 30, scheduler / random drill: %.2f\n",
                rows[0].day30 / random_day30);
    return 0;
}
