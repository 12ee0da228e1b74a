#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace engine {

/// The uniform integer draw R(a, b): a <= n < b, and a when b <= a. Seedable, and tests can
/// queue the exact results of the next draws.
class Random {
  public:
    explicit Random(std::uint64_t seed = 5489u) : m_gen(seed) {}

    /// R(a, b). A queued result is returned in place of a drawn one; a queued value outside
    /// [a, b) (or other than a when b <= a) is an error: the draw then returns a, and the
    /// error is kept for take_error().
    std::int32_t range(std::int32_t a, std::int32_t b);

    void seed(std::uint64_t s);
    /// Queues exact results for the next draws.
    void queue(const std::vector<std::int32_t>& values);
    [[nodiscard]] std::size_t queued() const { return m_queue.size(); }
    void clear_queue() { m_queue.clear(); }
    /// The first error since the last call, if any.
    std::optional<std::string> take_error();
    /// Draws made since the engine started (queued ones included).
    [[nodiscard]] std::uint64_t draws() const { return m_draws; }

    /// A float in [0, 1), for decorative effects only.
    float unit();

  private:
    std::mt19937_64 m_gen;
    std::deque<std::int32_t> m_queue;
    std::optional<std::string> m_error;
    std::uint64_t m_draws = 0;
};

}  // namespace engine
