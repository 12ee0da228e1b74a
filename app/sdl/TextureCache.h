#pragma once

#include <SDL.h>

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "app/sdl/PictureBatch.h"
#include "app/sdl/ShapedText.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextFit.h"

namespace desktop {

class Fonts;

/// The textures a frame draws, made once and reused while what they show stays the same:
/// pictures rasterised from SVG, the rounded corner masks of panels and
/// rendered texts (with a memo per label, so a steady label costs one lookup). What was not
/// used for a few seconds is let go, so the cache stays about as big as what is on screen.
class TextureCache {
  public:
    /// A rendered text: its letters in their colours, with the outline when it has one.
    struct Text {
        SDL_Texture* fill = nullptr;
        int w = 0, h = 0;
        long last_used = 0;
        /// For a plain text: where the caret stands for each character boundary, and whether
        /// the text reads right to left.
        std::vector<CaretStop> carets;
        bool rtl = false;
        Text() = default;
        Text(const Text&) = delete;
        Text& operator=(const Text&) = delete;
        ~Text();
    };

    TextureCache(SDL_Renderer* renderer, Fonts& fonts);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// Starts a frame: what is used from now on counts as used in it; now and then lets go
    /// of what was not used for a while.
    void next_frame();
    /// Forgets the label memo (a new scene's labels may sit at the old ones' addresses).
    void scene_started();
    /// Lets go of every rendered text, so each is rendered again when next drawn.
    void forget_texts();

    /// The picture under key, rasterised from make_svg() at w x h pixels the first time.
    /// tint is multiplied into the picture's colours and opacity. A picture that cannot be
    /// made is remembered as nullptr, so it is not tried again every frame.
    SDL_Texture* raster(const std::string& key, int w, int h,
                        const std::function<std::string()>& make_svg,
                        engine::Color tint = engine::Color::white());
    /// From now until make_gathered(), a picture that raster() has not made yet is only noted
    /// (raster() returns nullptr for it) and its rasterising starts on a worker thread at once,
    /// so a pass over a new screen gathers what it lacks while it goes on with the rest.
    void gather_pictures();
    /// Waits for the pictures noted since gather_pictures() and keeps them as raster() would
    /// have; returns how many there were (none: the gathering pass drew the frame whole).
    std::size_t make_gathered();
    /// A white disc quarter per corner for rounded panels of the radius: (2 radius + 2)
    /// pixels square, the corners with a two-pixel plain band between them.
    SDL_Texture* mask(int radius);

    /// A label's text drawn as the layout fitted it: at the fitted size, on one line or
    /// wrapped at the box's width, with the outline; nullptr when there is nothing to show.
    /// owner is the label the text belongs to: a steady label costs one lookup.
    Text* label_text(const void* owner, const engine::render::LabelLook& look,
                     const engine::render::LabelFit& fit);
    /// One line of text at px pixels in the colour, with its caret stops.
    Text* plain_text(const std::string& text, int px, bool bold, engine::Color color);
    /// Whether any text can be drawn at all (a font was found).
    [[nodiscard]] bool can_draw_text() const;

    /// Texts rendered into new textures so far (a steady frame adds none).
    [[nodiscard]] long text_renders() const { return m_text_renders; }
    /// Pictures rasterised from SVG so far.
    [[nodiscard]] long rasterisations() const { return m_rasterisations; }
    /// The pixel bytes of every texture held now.
    [[nodiscard]] std::size_t bytes() const;
    /// The number of textures held now.
    [[nodiscard]] std::size_t count() const;

  private:
    struct Picture {
        SDL_Texture* texture = nullptr;
        long last_used = 0;
        Picture() = default;
        Picture(const Picture&) = delete;
        Picture& operator=(const Picture&) = delete;
        ~Picture();
    };
    struct LabelMemo {
        unsigned revision;
        engine::render::LabelFit fit;
        bool bold;
        engine::Align align;
        engine::Color color;
        engine::Color outline_color;
        Text* entry;
    };

    void evict();
    // Keeps the picture made for key as a texture (remembered as nullptr when it failed).
    SDL_Texture* keep(const std::string& key, Surface picture);

    SDL_Renderer* m_renderer;
    Fonts* m_fonts;
    ShapedText m_shaped;
    long m_frame = 0;
    long m_text_renders = 0;
    long m_rasterisations = 0;
    std::unordered_map<std::string, std::unique_ptr<Picture>> m_textures;
    std::map<int, std::unique_ptr<Picture>> m_masks;
    bool m_gathering = false;
    std::unique_ptr<PictureBatch> m_batch;
    std::vector<std::string> m_gathered;  // the keys gathered, in the batch's order
    std::unordered_set<std::string> m_gathered_keys;
    std::unordered_map<std::string, std::unique_ptr<Text>> m_texts;
    std::map<const void*, LabelMemo> m_label_memo;
};

}  // namespace desktop
