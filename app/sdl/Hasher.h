#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"

namespace engine::render {
struct DrawItem;
class DrawList;
}  // namespace engine::render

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
    /// A text: its length, then its bytes (so that two texts never run into each other).
    void add_text(std::string_view text) {
        add(text.size());
        for (char ch : text) add(ch);
    }
    [[nodiscard]] std::uint64_t value() const { return m_h; }

  private:
    std::uint64_t m_h = 1469598103934665603ull;
};

/// Whether a look includes the amounts a control shows (a slider's bar), or leaves them to a
/// record of what was drawn for them, which holds them to the pixel.
enum class Amounts { Included, Drawn };

/// Adds what an item of a draw list shows (not where: the caller adds the placement); clock
/// is what makes a focused field's caret blink.
void hash_look(const engine::render::DrawItem& item, Hasher& h, double clock,
               Amounts amounts = Amounts::Included);

/// Adds a whole draw list: every item's kind, object, placement, clip and look, and the
/// background.
void hash_list(const engine::render::DrawList& list, Hasher& h, double clock);

}  // namespace desktop
