/*
 * Keeps ready-made SDL textures for pictures, corner masks and texts, looked up by a key that
 * describes how they look and rendered on a miss. Lookups of pictures and texts stamp the entry
 * with the current frame, and next_frame regularly drops those left unstamped too long. Pictures
 * can also be made in a batch: gather_pictures, then a pass of raster calls that only collect,
 * then make_gathered, after which the same calls find their textures. Labels have a memo by owner
 * in front of the text cache; it holds raw pointers into that cache, so erasing texts must clear
 * the memo too.
 */
#include "app/sdl/TextureCache.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <iterator>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/sdl/Artwork.h"
#include "app/sdl/FontMeasurer.h"
#include "app/sdl/Fonts.h"
#include "app/sdl/PixelMath.h"
#include "app/sdl/TextRuns.h"
#include "engine/text/Graphemes.h"

namespace desktop {

using engine::Color;
using pixels::hex_key;
using pixels::sdl_color;

namespace {

// Textures not drawn for this many frames are let go (a screen that changed, a window that
// was resized), so the caches stay as big as what is on screen.
constexpr long kKeepFrames = 180;
// How often (in frames) the cache looks for what to let go.
constexpr long kEvictEvery = 60;

}  // namespace

// Each entry owns its texture, which is null when SDL could not create it.
TextureCache::Text::~Text() {
    if (fill) SDL_DestroyTexture(fill);
}

TextureCache::Picture::~Picture() {
    if (texture) SDL_DestroyTexture(texture);
}

// The renderer and fonts are held by pointer and must outlive the cache.
TextureCache::TextureCache(SDL_Renderer* renderer, Fonts& fonts)
    : m_renderer(renderer), m_fonts(&fonts), m_shaped(fonts) {}

// The entries destroy their textures here, so this must run before the renderer is destroyed, as
// SDL frees a renderer's textures with it.
TextureCache::~TextureCache() = default;

void TextureCache::next_frame() {
    ++m_frame;
    // Checking every 60 frames with a limit of 180 means an entry goes 181 to 240 frames after its
    // last use: one last used at frame 59 goes at 240, one used at 60 goes at 300.
    if (m_frame % kEvictEvery == 0) evict();
}

void TextureCache::scene_started() {
    // The memo is keyed by owner address, which another label may take over in a new scene. The
    // texts themselves stay cached, so refilling the memo costs only key lookups.
    m_label_memo.clear();
}

// Pointers handed out earlier by plain_text and label_text dangle after this.
void TextureCache::forget_texts() {
    m_label_memo.clear();
    m_texts.clear();
}

bool TextureCache::can_draw_text() const {
    return m_fonts->available();
}

std::size_t TextureCache::count() const {
    return m_textures.size() + m_masks.size() + m_texts.size();
}

// An estimate from size and pixel format: a 200 by 50 texture of 4 bytes a pixel counts 40000.
// Entries without a texture count 0.
std::size_t TextureCache::bytes() const {
    auto size_of = [](SDL_Texture* texture) -> std::size_t {
        Uint32 format = 0;
        int w = 0, h = 0;
        if (!texture || SDL_QueryTexture(texture, &format, nullptr, &w, &h) != 0) return 0;
        return static_cast<std::size_t>(w) * static_cast<std::size_t>(h) *
               static_cast<std::size_t>(SDL_BYTESPERPIXEL(format));
    };
    std::size_t total = 0;
    for (const auto& [key, picture] : m_textures) total += size_of(picture->texture);
    for (const auto& [radius, picture] : m_masks) total += size_of(picture->texture);
    for (const auto& [key, text] : m_texts) total += size_of(text->fill);
    return total;
}

// Masks are not looked at here; there is one per radius and they stay for the life of the cache.
void TextureCache::evict() {
    const long cutoff = m_frame - kKeepFrames;
    const std::size_t pictures = m_textures.size();
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        // erase returns the following iterator, so the loop goes on without touching the erased
        // entry.
        it = it->second->last_used < cutoff ? m_textures.erase(it) : std::next(it);
    }
    bool dropped = false;
    for (auto it = m_texts.begin(); it != m_texts.end();) {
        if (it->second->last_used < cutoff) {
            it = m_texts.erase(it);
            dropped = true;
        } else {
            ++it;
        }
    }
    // The memo points into the text cache; rebuilding it is cheap.
    if (dropped) m_label_memo.clear();
#if defined(__GLIBC__)
    // Pictures are many and mid-sized, so what they leave is scattered over the heap, which
    // the allocator keeps unless told to give its free pages back.
    if (dropped || m_textures.size() != pictures) malloc_trim(0);
#else
    (void)pictures;
#endif
}

SDL_Texture* TextureCache::mask(int radius) {
    auto found = m_masks.find(radius);
    if (found != m_masks.end()) return found->second->texture;
    // Room for two corners and two pixels between them: radius 8 gives 18.
    const int side = radius * 2 + 2;
    std::string svg =
        artwork::panel_svg(side, side, static_cast<float>(radius), Color::white(), Color::white());
    SDL_Texture* tex = nullptr;
    // The stream reads svg in place without copying, so the string must live until the stream is
    // closed. The loader does not close it.
    if (SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()))) {
        SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, side, side);
        SDL_RWclose(rw);
        if (s) {
            tex = SDL_CreateTextureFromSurface(m_renderer, s);
            SDL_FreeSurface(s);
            ++m_rasterisations;
        }
    }
    if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    auto entry = std::make_unique<Picture>();
    entry->texture = tex;
    // A null texture is stored as well, so a radius that failed is not tried again.
    m_masks[radius] = std::move(entry);
    return tex;
}

// Only the key is compared, so it must tell apart every size, tint and drawing. make_svg is called
// only on a miss, and a null result can mean a failed picture or one still being gathered.
SDL_Texture* TextureCache::raster(const std::string& key, int w, int h,
                                  const std::function<std::string()>& make_svg, Color tint) {
    auto found = m_textures.find(key);
    if (found != m_textures.end()) {
        found->second->last_used = m_frame;
        return found->second->texture;
    }
    if (m_gathering) {
        // A key asked for several times in one pass is added once. m_gathered and the batch grow
        // together, which is what lets make_gathered pair them by index.
        if (m_gathered_keys.insert(key).second) {
            m_gathered.push_back(key);
            m_batch->add(make_svg(), w, h, tint);
        }
        return nullptr;
    }
    return keep(key, rasterise_picture(make_svg(), w, h, tint));
}

// Takes over the surface, which is released on return once its pixels are in the texture. An empty
// one is stored as a null texture.
SDL_Texture* TextureCache::keep(const std::string& key, Surface picture) {
    SDL_Texture* tex = nullptr;
    if (picture) {
        tex = SDL_CreateTextureFromSurface(m_renderer, picture.get());
        ++m_rasterisations;
    }
    if (tex) {
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    }
    // A picture that failed is remembered too, so it is not tried again every frame.
    auto entry = std::make_unique<Picture>();
    entry->texture = tex;
    entry->last_used = m_frame;
    m_textures[key] = std::move(entry);
    return tex;
}

void TextureCache::gather_pictures() {
    // The batch is created at first use and kept for later passes.
    if (!m_batch) m_batch = std::make_unique<PictureBatch>();
    m_gathering = true;
}

std::size_t TextureCache::make_gathered() {
    // Switched off before the early return, so raster goes back to rendering directly even if
    // nothing was gathered.
    m_gathering = false;
    if (m_gathered.empty()) return 0;
    std::vector<Surface> made = m_batch->take();
    // The i-th surface belongs to the i-th key, so the batch must give its results in the order
    // they were added, one for each key.
    for (std::size_t i = 0; i < m_gathered.size(); ++i) keep(m_gathered[i], std::move(made[i]));
    const std::size_t count = m_gathered.size();
    m_gathered.clear();
    m_gathered_keys.clear();
    return count;
}

TextureCache::Text* TextureCache::plain_text(const std::string& text, int px, bool bold,
                                             Color color) {
    // The leading p keeps these keys apart from the l keys of label_text in the same map. Size,
    // weight and colour are part of the key because they are baked into the texture.
    std::string key =
        "p\x1f" + text + "\x1f" + std::to_string(px) + (bold ? "b" : "r") + hex_key(color);
    auto found = m_texts.find(key);
    if (found != m_texts.end()) {
        found->second->last_used = m_frame;
        return found->second.get();
    }
    std::vector<CaretStop> carets;
    SDL_Surface* s = nullptr;
    if (m_shaped.needed(text, bold)) {
        s = m_shaped.line(text, px, bold, 0, sdl_color(color), sdl_color(color), &carets);
    } else {
        TTF_Font* font = m_fonts->get(px, bold, 0);
        if (!font) return nullptr;
        s = TTF_RenderUTF8_Blended(font, text.c_str(), sdl_color(color));
        // The plain path builds the same kind of stops as the shaped one by measuring the text up
        // to each boundary, so callers can use caret_x on either.
        for (std::size_t b : engine::grapheme_bounds(text)) {
            int w = 0;
            if (b > 0) TTF_SizeUTF8(font, text.substr(0, b).c_str(), &w, nullptr);
            carets.push_back(CaretStop{b, w});
        }
    }
    // Unlike a failed picture, a failed text is not remembered and is tried again at the next
    // call.
    if (!s) return nullptr;
    ++m_text_renders;
    auto entry = std::make_unique<Text>();
    entry->carets = std::move(carets);
    entry->rtl = runs_right_to_left(text);
    entry->fill = SDL_CreateTextureFromSurface(m_renderer, s);
    entry->w = s->w;
    entry->h = s->h;
    SDL_FreeSurface(s);
    if (entry->fill) SDL_SetTextureScaleMode(entry->fill, SDL_ScaleModeLinear);
    entry->last_used = m_frame;
    // The pointer stays good after the move because the map owns the entry through a unique_ptr;
    // it lasts until the entry is erased.
    Text* out = entry.get();
    m_texts[key] = std::move(entry);
    return out;
}

// Looks in the memo first, then in the text cache by key, and renders only if both miss. The
// returned entry stays owned by the cache.
TextureCache::Text* TextureCache::label_text(const void* owner,
                                             const engine::render::LabelLook& label,
                                             const engine::render::LabelFit& fit) {
    if (!fit.fit.ok) return nullptr;
    auto memo = m_label_memo.find(owner);
    if (memo != m_label_memo.end()) {
        const LabelMemo& m = memo->second;
        // The text itself is not compared, so revision has to change whenever it does. The rest
        // are the values that go into the key.
        if (m.revision == label.revision && m.fit.fit == fit.fit && m.fit.box_w == fit.box_w &&
            m.fit.outline_px == fit.outline_px && m.bold == label.bold && m.align == label.align &&
            m.color == label.color && m.outline_color == label.outline_color) {
            // Without this stamp a label answered from the memo would look unused and be evicted
            // while still on screen.
            if (m.entry) m.entry->last_used = m_frame;
            return m.entry;
        }
    }

    const std::string text(label.text);
    const int size = fit.fit.size;
    const bool wrapped = fit.fit.wrapped;
    const int outline_px = fit.outline_px;
    const int wrap_w = fit.box_w;
    // The wrap width counts only when the text is wrapped; otherwise a dash stands in, so equal
    // one-line labels in boxes of different widths share one texture.
    std::string key = "l\x1f" + text + "\x1f" + std::to_string(size) + ":" +
                      std::to_string(outline_px) + ":" +
                      (wrapped ? std::to_string(wrap_w) : std::string("-")) + ":" +
                      std::to_string(static_cast<int>(label.align)) + (label.bold ? "b" : "r") +
                      hex_key(label.color) + hex_key(label.outline_color);
    Text* out = nullptr;
    auto found = m_texts.find(key);
    if (found != m_texts.end()) {
        out = found->second.get();
    } else if (!text.empty()) {
        // The colours go into the texture, so drawing it needs no colour modulation.
        const SDL_Color ink = sdl_color(label.color);
        Color oc = label.outline_color;
        // The outline fades along with the letters. The key still identifies the result, since it
        // holds both original colours.
        oc.a *= label.color.a;
        const SDL_Color edge = sdl_color(oc);
        const bool shaped = m_shaped.needed(text, label.bold);
        SDL_Surface* fill = nullptr;
        TTF_Font* font = nullptr;
        if (shaped) {
            // Text in other scripts, right to left or with fallback faces: laid out run by
            // run, the outline drawn with it.
            fill = wrapped ? m_shaped.block(text, size, label.bold, outline_px, ink, edge, wrap_w,
                                            static_cast<int>(label.align))
                           : m_shaped.line(text, size, label.bold, outline_px, ink, edge);
        } else if ((font = m_fonts->get(size, label.bold, 0))) {
            if (wrapped) {
                // Alignment is state on the font, so it is set before each wrapped render.
                TTF_SetFontWrappedAlign(font, ttf_wrapped_align(label.align));
                fill = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), ink,
                                                      static_cast<Uint32>(wrap_w));
            } else {
                fill = TTF_RenderUTF8_Blended(font, text.c_str(), ink);
            }
        }
        if (fill) {
            ++m_text_renders;
            auto entry = std::make_unique<Text>();
            // An outline is rendered with the outline face and the letters laid over it in the
            // same picture, so drawing the label is a single copy.
            SDL_Surface* picture = fill;
            // Shaped text already has its outline. For the rest, if no outline picture can be
            // made, the bare letters are used.
            if (!shaped && outline_px > 0 && edge.a > 0) {
                TTF_Font* of = m_fonts->get(size, label.bold, outline_px);
                SDL_Surface* os = nullptr;
                if (of && wrapped) {
                    TTF_SetFontWrappedAlign(of, ttf_wrapped_align(label.align));
                    // The outline widens the picture on both sides, so the wrap width grows to
                    // match: 200 with an outline of 2 becomes 204.
                    os = TTF_RenderUTF8_Blended_Wrapped(
                        of, text.c_str(), edge, static_cast<Uint32>(wrap_w + 2 * outline_px));
                } else if (of) {
                    os = TTF_RenderUTF8_Blended(of, text.c_str(), edge);
                }
                if (os) {
                    // Centres the letters in the larger picture: 100 by 30 in 104 by 34 goes to
                    // (2, 2).
                    SDL_Rect at{(os->w - fill->w) / 2, (os->h - fill->h) / 2, fill->w, fill->h};
                    // With blending the soft letter edges mix into the outline; a plain copy would
                    // overwrite it with the transparent pixels around them.
                    SDL_SetSurfaceBlendMode(fill, SDL_BLENDMODE_BLEND);
                    SDL_BlitSurface(fill, nullptr, os, &at);
                    SDL_FreeSurface(fill);
                    picture = os;
                }
            }
            entry->fill = SDL_CreateTextureFromSurface(m_renderer, picture);
            entry->w = picture->w;
            entry->h = picture->h;
            SDL_FreeSurface(picture);
            if (entry->fill) SDL_SetTextureScaleMode(entry->fill, SDL_ScaleModeLinear);
            out = entry.get();
            m_texts[key] = std::move(entry);
        }
    }
    if (out) out->last_used = m_frame;
    // A null result is remembered too, so an empty or failed label is not retried until it changes
    // or the memo is cleared.
    m_label_memo[owner] = LabelMemo{label.revision,      fit, label.bold, label.align, label.color,
                                    label.outline_color, out};
    return out;
}

}  // namespace desktop
