#pragma once

#include <string>

#include "app/sdl/ShapedText.h"
#include "engine/render/TextFit.h"

namespace desktop {

class Fonts;

/// Measures text with the fonts and the shaping the texture cache draws it with, for the
/// engine's text fitting.
class FontMeasurer : public engine::render::TextMeasurer {
  public:
    explicit FontMeasurer(Fonts& fonts) : m_fonts(&fonts), m_shaped(fonts) {}

    [[nodiscard]] bool available() const override;
    int line_width(const std::string& text, int px, bool bold) override;
    Block block(const std::string& text, int px, bool bold, int outline_px, int wrap_w,
                engine::Align align) override;
    Line line(const std::string& text, int px) override;

  private:
    Fonts* m_fonts;
    ShapedText m_shaped;
};

/// TTF's alignment of wrapped lines for a label's alignment.
int ttf_wrapped_align(engine::Align align);

}  // namespace desktop
