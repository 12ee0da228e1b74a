/*
 * Chooses the pixel size and wrapping at which a text fits its box, and remembers the answers. A
 * label is looked up by its owner first, then by its text and box, and is measured only when both
 * lookups miss. Input-field lines have a memo of their own, and caret_x() searches the stops of
 * such a line for the cursor. Remembered results are not checked against the measurer again, so
 * forget() has to be called when its fonts change.
 */
#include "engine/render/TextFit.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

namespace {

// Texts measured before are forgotten all at once when there are this many.
constexpr std::size_t kMostTexts = 4096;

}  // namespace

TextFit fit_text(TextMeasurer& measurer, const std::string& text, bool bold, int px, int outline_px,
                 int box_w, int box_h, Align align) {
    if (text.empty()) return {};
    // With px 20 the floor is 8, and the sizes tried are 20, 18, 16, 14, 12, 10, 9 and 8. A px
    // already below the floor is tried once, unshrunk.
    const int smallest = std::max(6, px * 2 / 5);
    const bool multiline = text.find('\n') != std::string::npos;
    const bool can_wrap = multiline || text.find(' ') != std::string::npos;
    for (int size = px;; size = std::max(smallest, size * 9 / 10)) {
        const bool last = size <= smallest;
        if (!multiline) {
            const int width = measurer.line_width(text, size, bold);
            if (width < 0) return {};
            // One line is accepted on its width alone; box_h bounds only wrapped text.
            if (box_w <= 0 || width <= box_w) return TextFit{true, size, false};
        }
        if (can_wrap && box_w > 0) {
            const TextMeasurer::Block b =
                measurer.block(text, size, bold, outline_px, box_w, align);
            // A box 60 high accepts a block up to 70. The width allowance covers the outline's
            // reach on both sides plus two pixels.
            const bool fits =
                b.ok && (box_h <= 0 || b.h <= box_h + box_h / 6) && b.w <= box_w + 2 + 2 * b.edge;
            // The smallest size ends the search even when the block is still too big, so the text
            // overflows rather than vanishes.
            if (fits || last) return TextFit{true, size, true};
        } else if (last) {
            return TextFit{true, size, false};
        }
    }
}

LabelFit TextFitter::fit(const void* owner, const LabelLook& label, Vec2 box, float scale_x,
                         float scale_y) {
    LabelFit out;
    if (label.text.empty() || !m_measurer->available()) return out;
    out.px = static_cast<int>(std::lround(label.font_size * scale_y));
    if (out.px < 2 || out.px > 2000) return out;
    out.box_w = static_cast<int>(std::lround(box.x * scale_x));
    out.box_h = static_cast<int>(std::lround(box.y * scale_y));
    out.outline_px = label.outline > 0.0f
                         ? std::max(1, static_cast<int>(std::lround(label.outline * scale_y)))
                         : 0;

    // The revision stands for the text in this comparison, so a changed text needs a new revision
    // or the old fit is returned.
    auto memo = m_labels.find(owner);
    if (memo != m_labels.end()) {
        const Memo& m = memo->second;
        if (m.revision == label.revision && m.bold == label.bold && m.align == label.align &&
            m.fit.px == out.px && m.fit.outline_px == out.outline_px && m.fit.box_w == out.box_w &&
            m.fit.box_h == out.box_h) {
            return m.fit;
        }
    }
    // Owner and revision stay out of the key, so different labels with equal text and box share
    // one fit. The separator keeps digits at the end of the text apart from the size.
    const std::string key = std::string(label.text) + '\x1f' + std::to_string(out.px) + ':' +
                            std::to_string(out.outline_px) + ':' + std::to_string(out.box_w) + 'x' +
                            std::to_string(out.box_h) + ':' +
                            std::to_string(static_cast<int>(label.align)) +
                            (label.bold ? 'b' : 'r');
    auto known = m_texts.find(key);
    if (known != m_texts.end()) {
        out.fit = known->second;
    } else {
        out.fit = fit_text(*m_measurer, std::string(label.text), label.bold, out.px, out.outline_px,
                           out.box_w, out.box_h, label.align);
        ++m_measured;
        if (m_texts.size() >= kMostTexts) m_texts.clear();
        m_texts.emplace(key, out.fit);
    }
    m_labels[owner] = Memo{label.revision, label.bold, label.align, out};
    return out;
}

int caret_x(const TextMeasurer::Line& line, std::size_t offset) {
    // The stops come in drawing order, which right-to-left runs turn around.
    int x = 0;
    // All stops are scanned because their offsets may run backwards. With stops (2, 10), (1, 20),
    // (0, 30) and offset 1, the first is skipped, the second gives 20 and the third is too early
    // to replace it.
    std::size_t best = 0;
    bool found = false;
    for (const auto& [at, stop_x] : line.carets) {
        if (at <= offset && (!found || at >= best)) {
            best = at;
            x = stop_x;
            found = true;
        }
    }
    return x;
}

const TextMeasurer::Line& TextFitter::line(const std::string& text, int px) {
    // Each text typed is measured once; a long session of typing starts the memo afresh.
    constexpr std::size_t kMostLines = 256;
    std::string key = text + '\x1f' + std::to_string(px);
    auto known = m_lines.find(key);
    if (known != m_lines.end()) return known->second;
    if (m_lines.size() >= kMostLines) m_lines.clear();
    ++m_measured;
    // The reference stays good while other lines are added, but not past a clear of the memo, so
    // callers should not keep it across calls.
    return m_lines.emplace(std::move(key), m_measurer->line(text, px)).first->second;
}

}  // namespace engine::render
