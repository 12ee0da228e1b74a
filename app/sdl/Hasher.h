#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {
class Object;
}

namespace desktop {

/// FNV-1a over the bytes of each value added: the fingerprints that tell whether a frame or
/// an object would look the same as before.
class Hasher {
  public:
    template <class T>
    void add(const T& v) {
        const auto* p = reinterpret_cast<const unsigned char*>(&v);
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            m_h ^= p[i];
            m_h *= 1099511628211ull;
        }
    }
    void add_color(const engine::Color& c) {
        add(c.r);
        add(c.g);
        add(c.b);
        add(c.a);
    }
    [[nodiscard]] std::uint64_t value() const { return m_h; }

  private:
    std::uint64_t m_h = 1469598103934665603ull;
};

/// Whether a look includes the amounts a control shows (a slider's value and range), or
/// leaves them to a record of what was drawn for them, which holds them to the pixel.
enum class Amounts { Included, Drawn };

/// Adds what an object's own enabled components show (not where: the caller adds the
/// placement); clock is what makes a focused field's caret blink.
void hash_look(const engine::Object& o, Hasher& h, double clock,
               Amounts amounts = Amounts::Included);

/// Adds an active object and its active children: placement, pose and look.
void hash_tree(const engine::Object& o, Hasher& h, double clock);

}  // namespace desktop
