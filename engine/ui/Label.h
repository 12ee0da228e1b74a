#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Looks.h"
#include "engine/core/Math.h"
#include "engine/ui/Align.h"

namespace engine {

/// A text label drawn inside its object's rectangle.
class Label : public Component {
  public:
    static constexpr Kind tag = Kind::Label;
    Label() : Component(tag), m_revision(next_revision()) {}
    explicit Label(std::string text)
        : Component(tag), m_text(std::move(text)), m_revision(next_revision()) {}

    const char* type_name() const override { return "Label"; }

    [[nodiscard]] const std::string& text() const { return m_text; }
    void set_text(std::string text);
    [[nodiscard]] Color color() const { return m_color; }
    void set_color(Color c) {
        if (c == m_color) return;
        m_color = c;
        Looks::changed();
    }
    /// Font size in canvas units (the height of a line).
    [[nodiscard]] float font_size() const { return m_font_size; }
    void set_font_size(float s) {
        if (s == m_font_size) return;
        m_font_size = s;
        Looks::changed();
    }
    [[nodiscard]] bool bold() const { return m_bold; }
    void set_bold(bool b) {
        if (b == m_bold) return;
        m_bold = b;
        Looks::changed();
    }
    [[nodiscard]] Align align() const { return m_align; }
    void set_align(Align a) {
        if (a == m_align) return;
        m_align = a;
        Looks::changed();
    }
    /// Text outline (0 for none), in canvas units, drawn in outline_color.
    [[nodiscard]] float outline() const { return m_outline; }
    [[nodiscard]] Color outline_color() const { return m_outline_color; }
    void set_outline(float width, Color c) {
        m_outline = width;
        m_outline_color = c;
        Looks::changed();
    }
    /// Changes whenever the text does, so a renderer can keep a cached texture while it stays
    /// the same. Revisions are drawn from one count for all labels, so a label made where an
    /// earlier one lived (the same address) never starts with a revision the earlier one had.
    [[nodiscard]] unsigned revision() const { return m_revision; }

  private:
    std::string m_text;
    Color m_color = Color::rgb(40, 40, 60);
    float m_font_size = 40.0f;
    bool m_bold = true;
    Align m_align = Align::Center;
    float m_outline = 0.0f;
    Color m_outline_color = Color::rgb(0, 0, 0, 160);
    unsigned m_revision;

    static unsigned next_revision();
};

}  // namespace engine
