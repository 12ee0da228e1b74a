#include "app/sdl/FontMeasurer.h"

#include <SDL_ttf.h>

#include "app/sdl/Fonts.h"
#include "app/sdl/TextRuns.h"
#include "engine/text/Graphemes.h"

namespace desktop {

namespace {

// Sizes do not depend on the colour a text is drawn in.
constexpr SDL_Color kInk{255, 255, 255, 255};

}  // namespace

int ttf_wrapped_align(engine::Align align) {
    switch (align) {
        case engine::Align::Left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case engine::Align::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        case engine::Align::Center:
            break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

bool FontMeasurer::available() const {
    return m_fonts->available();
}

int FontMeasurer::line_width(const std::string& text, int px, bool bold) {
    if (m_shaped.needed(text, bold)) return m_shaped.width(text, px, bold);
    TTF_Font* font = m_fonts->get(px, bold, 0);
    if (!font) return -1;
    int w = 0;
    TTF_SizeUTF8(font, text.c_str(), &w, nullptr);
    return w;
}

engine::render::TextMeasurer::Block FontMeasurer::block(const std::string& text, int px, bool bold,
                                                        int outline_px, int wrap_w,
                                                        engine::Align align) {
    Block out;
    SDL_Surface* s = nullptr;
    if (m_shaped.needed(text, bold)) {
        // Shaped text is laid out with its outline in the same picture.
        s = m_shaped.block(text, px, bold, outline_px, kInk, kInk, wrap_w, static_cast<int>(align));
        out.edge = outline_px;
    } else if (TTF_Font* font = m_fonts->get(px, bold, 0)) {
        // The outline is drawn around these letters afterwards. The lines are broken and
        // sized alike in every render mode; the solid one makes the picture cheapest.
        TTF_SetFontWrappedAlign(font, ttf_wrapped_align(align));
        s = TTF_RenderUTF8_Solid_Wrapped(font, text.c_str(), kInk, static_cast<Uint32>(wrap_w));
    }
    if (!s) return out;
    out.ok = true;
    out.w = s->w;
    out.h = s->h;
    SDL_FreeSurface(s);
    return out;
}

engine::render::TextMeasurer::Line FontMeasurer::line(const std::string& text, int px) {
    // Measured as the texture cache draws an input field's text (TextureCache::plain_text).
    Line out;
    SDL_Surface* s = nullptr;
    if (m_shaped.needed(text, false)) {
        std::vector<CaretStop> stops;
        s = m_shaped.line(text, px, false, 0, kInk, kInk, &stops);
        for (const CaretStop& stop : stops) out.carets.emplace_back(stop.offset, stop.x);
    } else if (TTF_Font* font = m_fonts->get(px, false, 0)) {
        s = TTF_RenderUTF8_Blended(font, text.c_str(), kInk);
        for (std::size_t b : engine::grapheme_bounds(text)) {
            int w = 0;
            if (b > 0) TTF_SizeUTF8(font, text.substr(0, b).c_str(), &w, nullptr);
            out.carets.emplace_back(b, w);
        }
    }
    if (!s) return out;
    out.ok = true;
    out.w = s->w;
    out.h = s->h;
    out.rtl = runs_right_to_left(text);
    SDL_FreeSurface(s);
    return out;
}

}  // namespace desktop
