#pragma once

#include <SDL.h>

#include <cstddef>
#include <string>
#include <vector>

namespace desktop {

class Fonts;

/// Where the caret stands for a cursor at a byte offset of a line: x pixels from the picture's
/// left edge.
struct CaretStop {
    std::size_t offset = 0;
    int x = 0;
};

/// Text in any script drawn through its runs (TextRuns): each run shaped by HarfBuzz (inside
/// SDL_ttf) with its own face, direction and script, the runs placed on one baseline in the
/// order the bidirectional algorithm gives, emoji pictures scaled to the line, and a
/// character no face has drawn as one box.
class ShapedText {
  public:
    explicit ShapedText(Fonts& fonts) : m_fonts(&fonts) {}

    /// Whether the text needs this path: a right-to-left or complex script, a fallback face,
    /// or a character no face has. Text the main face draws left to right in a simple script
    /// (Latin, Cyrillic, Greek, digits and signs) goes the plain way.
    bool needed(const std::string& text, bool bold);

    /// One line, with the outline of outline pixels in edge around the letters in ink when
    /// outline is above 0. carets (when given) gets a stop for every character boundary.
    SDL_Surface* line(const std::string& text, int px, bool bold, int outline, SDL_Color ink,
                      SDL_Color edge, std::vector<CaretStop>* carets = nullptr);
    /// The width of line(text) without an outline.
    int width(const std::string& text, int px, bool bold);
    /// Lines broken at line feeds and, where wider than wrap_w, at spaces; each line placed by
    /// align (0 left, 1 centre, 2 right) in the widest line's width.
    SDL_Surface* block(const std::string& text, int px, bool bold, int outline, SDL_Color ink,
                       SDL_Color edge, int wrap_w, int align);

  private:
    SDL_Surface* lay_out(const std::string& text, int px, bool bold, int outline, SDL_Color ink,
                         SDL_Color edge, std::vector<CaretStop>* carets, int* width_only);

    Fonts* m_fonts;
};

/// The caret's x for the cursor at offset (the stop at or before it), 0 without stops.
int caret_x(const std::vector<CaretStop>& stops, std::size_t offset);

}  // namespace desktop
