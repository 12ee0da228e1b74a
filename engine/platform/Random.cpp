#include "engine/platform/Random.h"

#include <limits>

namespace engine {

std::int32_t Random::range(std::int32_t a, std::int32_t b) {
    ++m_draws;
    if (!m_queue.empty()) {
        const std::int32_t v = m_queue.front();
        m_queue.pop_front();
        const bool fits = b > a ? (v >= a && v < b) : v == a;
        if (fits) return v;
        if (!m_error) {
            m_error = "queued value " + std::to_string(v) + " outside R(" + std::to_string(a) +
                      ", " + std::to_string(b) + ")";
        }
        return a;
    }
    if (b <= a) return a;
    // Rejection sampling on the raw 64-bit engine output instead of
    // std::uniform_int_distribution, whose algorithm differs between standard libraries:
    // a seed must give the same questions on every platform the game is built for.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    const std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
    // The largest multiple of span that fits, so every residue is equally likely.
    const std::uint64_t limit = max - (max % span + 1) % span;
    std::uint64_t x = m_gen();
    while (x > limit) x = m_gen();
    return static_cast<std::int32_t>(static_cast<std::int64_t>(a) +
                                     static_cast<std::int64_t>(x % span));
}

void Random::seed(std::uint64_t s) {
    m_gen.seed(s);
}

void Random::queue(const std::vector<std::int32_t>& values) {
    m_queue.insert(m_queue.end(), values.begin(), values.end());
}

std::optional<std::string> Random::take_error() {
    std::optional<std::string> e = std::move(m_error);
    m_error.reset();
    return e;
}

float Random::unit() {
    // The top 24 bits give every float step of [0, 1) with equal weight and never 1.
    return static_cast<float>(m_gen() >> 40) * (1.0f / 16777216.0f);
}

}  // namespace engine
