#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Align.h"

namespace engine {}

namespace engine::render {

/// Measures text as the back end that draws it would: its fonts, fallback faces and shaping.
class TextMeasurer {
  public:
    /// A block of text broken into lines: its size in pixels, and how far its picture reaches
    /// past the letters on each side (the outline, when the block is drawn with it).
    struct Block {
        bool ok = false;
        int w = 0, h = 0;
        int edge = 0;
    };

    /// One line of plain text as an input field shows it: its picture's size, whether it
    /// reads right to left, and where the caret stands for each character boundary (byte
    /// offset, x pixels from the picture's left edge).
    struct Line {
        bool ok = false;
        int w = 0, h = 0;
        bool rtl = false;
        std::vector<std::pair<std::size_t, int>> carets;
    };

    virtual ~TextMeasurer() = default;
    /// Whether any text can be drawn at all (a font was found).
    [[nodiscard]] virtual bool available() const = 0;
    /// The width of the text on one line at px pixels; below zero when it cannot be drawn.
    virtual int line_width(const std::string& text, int px, bool bold) = 0;
    /// The text broken at line feeds and, where wider than wrap_w, at spaces, at px pixels,
    /// with an outline of outline_px, each line placed by align.
    virtual Block block(const std::string& text, int px, bool bold, int outline_px, int wrap_w,
                        Align align) = 0;
    /// The text on one line at px pixels, not bold, without an outline.
    virtual Line line(const std::string& text, int px) = 0;
};

/// The caret's x for the cursor at offset in line: the nearest stop at or before it, 0
/// without stops.
int caret_x(const TextMeasurer::Line& line, std::size_t offset);

/// How a text is drawn in its box: at which size, and whether broken into lines at the box's
/// width.
struct TextFit {
    bool ok = false;  // false: nothing to draw (no font)
    int size = 0;     // pixels
    bool wrapped = false;
    friend bool operator==(const TextFit&, const TextFit&) = default;
};

/// Fits text asked at px pixels into box_w x box_h pixels (a side of 0 or less does not
/// bound): one line when it fits the width; otherwise wrapped at the width, when it has a
/// space or a line feed; and when the lines still do not fit the box (a sixth of its height
/// to spare), a tenth smaller each time, down to two fifths of px (at least 6).
TextFit fit_text(TextMeasurer& measurer, const std::string& text, bool bold, int px, int outline_px,
                 int box_w, int box_h, Align align);

/// A label's text as a frame draws it, in window pixels: the size asked for and the box
/// (its object's size at the frame's scale, before animator poses), and how it fits.
/// How a label's text looks besides its fitting: which text (its revision, and the text itself,
/// valid while the frame is drawn), its colour, size, weight, alignment and outline.
struct LabelLook {
    unsigned revision = 0;
    std::size_t length = 0;
    std::string_view text;
    Color color, outline_color;
    float font_size = 0.0f, outline = 0.0f;
    bool bold = false;
    Align align = Align::Center;
};

struct LabelFit {
    int px = 0;
    int outline_px = 0;
    int box_w = 0, box_h = 0;
    TextFit fit;
};

/// Fits labels for frame after frame: a steady label costs one lookup, and the same text in
/// the same box is measured once.
class TextFitter {
  public:
    explicit TextFitter(TextMeasurer& measurer) : m_measurer(&measurer) {}

    /// The label at scale_x x scale_y pixels per unit of its object's size; fit.ok is false
    /// when the label shows nothing (no text, no font, or a size beyond 2 to 2000 pixels).
    LabelFit fit(const void* owner, const LabelLook& label, Vec2 box, float scale_x, float scale_y);
    /// An input field's line of text at px pixels (measured once while it stays the same).
    const TextMeasurer::Line& line(const std::string& text, int px);
    /// Forgets the labels (a new scene's labels may sit at the old ones' addresses).
    void scene_started() { m_labels.clear(); }
    /// Forgets everything measured (new faces arrived that measure some texts otherwise).
    void forget() {
        m_labels.clear();
        m_texts.clear();
        m_lines.clear();
    }
    /// Texts measured so far (a steady frame adds none).
    [[nodiscard]] long measured() const { return m_measured; }

  private:
    struct Memo {
        unsigned revision;
        bool bold;
        Align align;
        LabelFit fit;
    };

    TextMeasurer* m_measurer;
    std::map<const void*, Memo> m_labels;
    std::unordered_map<std::string, TextFit> m_texts;
    std::unordered_map<std::string, TextMeasurer::Line> m_lines;
    long m_measured = 0;
};

}  // namespace engine::render
