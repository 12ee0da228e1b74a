#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/sdl/Painter.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {
class Object;
}

namespace desktop {

class TextureCache;

/// Where an object was drawn (pixels, inside its clips) and a fingerprint of how it looked.
struct Mark {
    SDL_Rect bounds;
    std::uint64_t hash;
};
/// The marks of one walk, by object. Filled in drawing order, then sealed (sorted by object)
/// for lookups; the storage is kept from frame to frame, so a walk allocates nothing.
class Marks {
  public:
    using Entry = std::pair<const engine::Object*, Mark>;

    void clear() { m_entries.clear(); }
    void put(const engine::Object* object, const Mark& mark) {
        m_entries.emplace_back(object, mark);
    }
    /// Sorts the marks for find(); an object noted twice keeps its last mark.
    void seal();
    /// The object's mark, or nullptr (after seal()).
    [[nodiscard]] const Mark* find(const engine::Object* object) const;
    [[nodiscard]] std::vector<Entry>::const_iterator begin() const { return m_entries.begin(); }
    [[nodiscard]] std::vector<Entry>::const_iterator end() const { return m_entries.end(); }
    [[nodiscard]] std::size_t size() const { return m_entries.size(); }
    void swap(Marks& other) noexcept { m_entries.swap(other.m_entries); }

  private:
    std::vector<Entry> m_entries;
};

/// Draws a frame's draw list in its order, each kind of thing as it looks: panels and artwork
/// with their pressed and disabled looks, focus rings, sliders, input fields with their caret,
/// labels at their fitted size, and the clips of scroll views. Where things go was decided
/// when the list was laid out. A walk either draws the whole frame, surveys it (notes where
/// each object would go and how it would look, drawing nothing), or draws one area again.
class DrawWalk {
  public:
    /// What a frame is drawn with besides the scene.
    struct Frame {
        int width = 0, height = 0;
        /// The object the pointer holds down, drawn pressed.
        const engine::Object* held = nullptr;
        /// Seconds on the clock that makes the caret blink.
        double clock = 0.0;
    };
    using List = engine::render::DrawList;

    DrawWalk(SDL_Renderer* renderer, TextureCache& cache);

    /// Draws the background and everything, noting each object's mark.
    void draw_whole(const List& list, const Frame& frame, Marks& marks);
    /// Notes each object's mark as draw_whole() would, drawing nothing. An object whose
    /// placement, pose and look are as in the last survey keeps its mark without being
    /// walked through its drawing again, except in every kFullSurveyEvery-th survey, which
    /// walks everything (and so keeps every picture on screen in the texture cache).
    void survey(const List& list, const Frame& frame, Marks& marks);
    static constexpr long kFullSurveyEvery = 30;
    /// Draws the background and every object whose mark (from this frame's survey) reaches
    /// into area again, clipped to area.
    void draw_area(const List& list, const Frame& frame, const SDL_Rect& area,
                   const Marks& surveyed);

  private:
    using Xform = engine::render::Transform;

    void walk(const List& list);
    void draw_background(const List& list);
    void draw_object(const engine::render::DrawItem& item);
    /// Notes the object's mark from what the painter was given for it, and returns it.
    Mark note(const engine::render::DrawItem& item);
    /// What an object's drawing depends on, in this walk: placement, pose, look, clip,
    /// whether it is held or focused, and what was drawn just before it.
    [[nodiscard]] std::uint64_t inputs(const engine::render::DrawItem& item) const;
    void draw_image(const engine::render::DrawItem& item);
    void draw_slider(const engine::render::SliderShape& bar);
    void draw_input(const engine::render::FieldShape& field);
    void draw_label(const engine::render::DrawItem& item);
    void draw_focus_ring(const Xform& x, engine::Vec2 size, float corner_radius);

    Painter m_painter;
    TextureCache* m_cache;
    Frame m_frame;
    // Where marks go (a whole draw and a survey), or nullptr.
    Marks* m_record = nullptr;
    // Drawing one area again: the area, and where the survey found each object.
    const SDL_Rect* m_area = nullptr;
    const Marks* m_surveyed = nullptr;
    // What was drawn just before: a change of drawing order changes what is on top.
    const engine::Object* m_previous = nullptr;
    // The last survey's result for each object, by what it was made from.
    struct Memo {
        std::uint64_t inputs = 0;
        Mark mark{};
        long survey = -1;
    };
    std::unordered_map<const engine::Object*, Memo> m_memo;
    long m_surveys = 0;
    bool m_reuse = false;  // this survey may keep the marks of unchanged objects
    std::vector<std::string> m_unknown_sprites;
};

}  // namespace desktop
