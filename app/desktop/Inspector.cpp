/*
 * Draws the panel from three caches, refreshed in this order: type size and line count when the
 * window's size changes, the text lines when they are stale, and a texture for each depth and text
 * as its line is painted. draw_frame() paints the scene first, then draw() finds the object under
 * the pointer, has build() and describe() renew stale lines, and paints them. A negative
 * m_built_at marks the lines stale from wherever it is set. m_on_target tells the next frame that
 * panel pixels still have to be painted over.
 */
#include "app/desktop/Inspector.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <set>

#include "app/console/FieldText.h"
#include "app/sdl/Fonts.h"
#include "app/sdl/Renderer.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace desktop {

namespace {

// Rebuilding the lines this often keeps counting values readable without a cost per frame.
constexpr double kRebuildSeconds = 0.25;
// A long string field is cut here: the panel shows a glance, the console the whole value.
constexpr std::size_t kLongestLine = 160;
// Out of 255, so about 84 percent opaque: the scene still shows faintly behind the text.
constexpr Uint8 kPanelAlpha = 215;

// Cuts text to at most n bytes without splitting a UTF-8 sequence.
std::string shortened(std::string text) {
    if (text.size() <= kLongestLine) return text;
    // text[cut] is the first byte dropped. If it is a continuation byte (10xxxxxx), the cut would
    // fall inside a character, so it moves back to that character's lead byte. A two-byte
    // character at bytes 159 and 160 moves the cut to 159 and is dropped whole.
    std::size_t cut = kLongestLine;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.resize(cut);
    // The ellipsis is three bytes added after the cut, so a result can be up to 163 bytes long.
    return text + "\xE2\x80\xA6";
}

// Operations count as well as fields. Each component declares into a Fields of its own, and the
// search ends at the first that puts anything there.
bool has_named_fields(const engine::Object& object) {
    for (const auto& c : object.components()) {
        engine::Fields fields;
        c->declare(fields);
        if (!fields.fields().empty() || !fields.operations().empty()) return true;
    }
    return false;
}

SDL_Color ink(int depth) {
    switch (depth) {
        case 0:
            return SDL_Color{255, 214, 102, 255};  // paths: warm yellow
        case 1:
            return SDL_Color{140, 200, 255, 255};  // component types: light blue
        default:
            return SDL_Color{228, 230, 236, 255};  // fields: near white
    }
}

}  // namespace

// Both are borrowed. The textures belong to the SDL renderer, so the inspector has to be destroyed
// before it.
Inspector::Inspector(SDL_Renderer* renderer, Fonts& fonts)
    : m_renderer(renderer), m_fonts(&fonts) {}

Inspector::~Inspector() {
    release();
}

// Entries without a texture are normal: texture_for() stores one when a line could not be
// rendered. Pointers it returned earlier are invalid after this.
void Inspector::release() {
    for (auto& [key, t] : m_textures) {
        if (t.texture) SDL_DestroyTexture(t.texture);
    }
    m_textures.clear();
}

// Leaves m_on_target alone, so after switching off covers_frame() stays true until draw_frame()
// has painted the scene over the old panel.
void Inspector::set_on(bool on) {
    if (m_on == on) return;
    m_on = on;
    // Built afresh when shown again; nothing of it stays in memory while it is off.
    m_built_at = -1.0;
    if (!on) {
        m_lines.clear();
        release();
    }
}

void Inspector::pointer(float x, float y) {
    m_x = x;
    m_y = y;
}

// draw() notices a new scene by its address, which cannot tell apart two scenes that lived at the
// same place one after the other. This call covers that case.
void Inspector::scene_started() {
    m_scene = nullptr;
    m_target = nullptr;
    m_have_target = false;
    m_built_at = -1.0;
}

std::vector<Inspector::Line> Inspector::describe(const engine::Object& object) {
    std::vector<Line> out;
    std::string head = object.path();
    if (!object.active_in_hierarchy()) head += "  (inactive)";
    out.push_back(Line{shortened(head), 0});
    for (const auto& c : object.components()) {
        std::string type = c->type_name();
        if (!c->enabled()) type += "  (disabled)";
        out.push_back(Line{shortened(type), 1});
        engine::Fields fields;
        c->declare(fields);
        for (const engine::FieldInfo& f : fields.fields()) {
            // The limit applies to the whole "name = value" text, so a long name leaves less room
            // for its value.
            out.push_back(Line{shortened(f.name + " = " + app::field_text(f)), 2});
        }
        if (!fields.operations().empty()) {
            std::string ops;
            for (const engine::OperationInfo& op : fields.operations()) {
                if (!ops.empty()) ops += ", ";
                // "(n)" means one or more arguments, not how many: operations with arity 0 and 2
                // read "reset(), add(n)".
                ops += op.name + (op.arity > 0 ? "(n)" : "()");
            }
            out.push_back(Line{shortened(ops), 2});
        }
    }
    return out;
}

std::vector<Inspector::Line> Inspector::build(const engine::Scene& scene,
                                              const engine::Object* hovered,
                                              std::size_t max_lines) {
    // With 0 the first object would be cut to nothing, and the closing line would claim that the
    // scene has no components.
    max_lines = std::max<std::size_t>(max_lines, 1);
    std::vector<const engine::Object*> shown;
    if (hovered) {
        shown.push_back(hovered);
        // What a button or picture belongs to is often told by a component further up.
        for (const engine::Object* o = hovered->parent(); o; o = o->parent()) {
            if (has_named_fields(*o)) shown.push_back(o);
        }
    } else {
        for (const engine::Object* o : scene.objects()) {
            if (has_named_fields(*o)) shown.push_back(o);
        }
        // No object has anything named to show, so those with any component at all are listed, by
        // their type names.
        if (shown.empty()) {
            for (const engine::Object* o : scene.objects()) {
                if (!o->components().empty()) shown.push_back(o);
            }
        }
    }

    std::vector<Line> out;
    for (const engine::Object* o : shown) {
        std::vector<Line> lines = describe(*o);
        if (out.empty()) {
            if (lines.size() > max_lines) lines.resize(max_lines);
        } else if (out.size() + lines.size() > max_lines) {
            // Stops at the first object that does not fit, even if a later one would. With 20
            // lines allowed and 12 used, an object of 10 ends the list and one of 3 after it is
            // not tried.
            break;
        }
        out.insert(out.end(), lines.begin(), lines.end());
    }
    if (out.empty()) out.push_back(Line{"(nothing in this scene has components)", 0});
    return out;
}

void Inspector::layout(int width, int height) {
    m_width = width;
    m_height = height;
    // At a height of 720 the type is 720 / 46 = 15 pixels, a line at least 15 + 5 + 1 = 21 and the
    // padding 9, so (720 - 18) / 21 = 33 lines fit. The type stays at 11 below a height of 552 and
    // at 18 from 828 up.
    m_px = std::clamp(height / 46, 11, 18);
    m_line_h = m_px + m_px / 3 + 1;
    if (TTF_Font* font = m_fonts->get(m_px, false, 0)) {
        m_line_h = std::max(m_line_h, TTF_FontLineSkip(font));
    }
    const int pad = m_px / 2 + 2;
    m_max_lines = static_cast<std::size_t>(std::max(1, (height - 2 * pad) / m_line_h));
}

Inspector::Texture* Inspector::texture_for(const Line& line) {
    // Depth is in the key because it decides the colour. The type size is not, so a change of m_px
    // must be followed by release().
    std::string key = std::to_string(line.depth) + "\x1f" + line.text;
    auto found = m_textures.find(key);
    if (found != m_textures.end()) return &found->second;
    Texture t;
    TTF_Font* font = m_fonts->get(m_px, line.depth < 2, 0);
    if (font && !line.text.empty()) {
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, line.text.c_str(), ink(line.depth))) {
            t.texture = SDL_CreateTextureFromSurface(m_renderer, s);
            t.w = s->w;
            t.h = s->h;
            SDL_FreeSurface(s);
        }
    }
    // A failed rendering is stored too, so it is not tried again each frame. The pointer survives
    // later insertions, since std::map does not move its elements, but not the erasing of its
    // entry.
    return &m_textures.emplace(std::move(key), t).first->second;
}

void Inspector::draw(const engine::Scene& scene, const Renderer& renderer, int width, int height,
                     double seconds) {
    if (!m_on || width <= 0 || height <= 0) return;
    if (&scene != m_scene) {
        m_scene = &scene;
        m_target = nullptr;
        m_have_target = false;
        m_built_at = -1.0;
    }
    const bool resized = width != m_width || height != m_height;
    if (resized) {
        // Must come before the lines are rebuilt, because build() gets the m_max_lines worked out
        // here.
        layout(width, height);
        // Text textures are made at the size of the type.
        release();
        m_built_at = -1.0;
    }

    // While the pointer is over the panel, the panel keeps showing what it showed, so that
    // it can be read without the list changing under the pointer.
    const SDL_Point p{static_cast<int>(m_x), static_cast<int>(m_y)};
    const bool over_panel = m_have_target && SDL_PointInRect(&p, &m_panel);
    const engine::Object* hovered = m_target;
    // A negative coordinate, as before the first pointer() call, means there is no pointer, so
    // nothing is hit.
    if (!over_panel) hovered = (m_x >= 0.0f && m_y >= 0.0f) ? renderer.hit(m_x, m_y) : nullptr;

    // m_have_target makes "nothing under the pointer" a valid remembered answer, distinct from not
    // having looked yet. Lines built at 10.0 are renewed from 10.25 on, and also when the clock
    // reads earlier than 10.0.
    if (!m_have_target || hovered != m_target || m_built_at < 0.0 ||
        seconds - m_built_at >= kRebuildSeconds || seconds < m_built_at) {
        m_target = hovered;
        m_have_target = true;
        m_built_at = seconds;
        m_lines = build(scene, hovered, m_max_lines);
        // Keep the textures of lines still shown, let the others go.
        std::set<std::string> keep;
        // The key must be put together exactly as in texture_for(), or textures still in use would
        // be thrown away at each rebuild.
        for (const Line& l : m_lines) keep.insert(std::to_string(l.depth) + "\x1f" + l.text);
        for (auto it = m_textures.begin(); it != m_textures.end();) {
            if (keep.count(it->first)) {
                ++it;
            } else {
                if (it->second.texture) SDL_DestroyTexture(it->second.texture);
                it = m_textures.erase(it);
            }
        }
    }

    const int pad = m_px / 2 + 2;
    const int indent = m_px;
    // Nine twenty-fifths of the width, within 240 to 640 pixels and never wider than the window:
    // 1280 gives 460, 600 gives 240, and 200 gives 200.
    const int panel_w = std::min(width, std::clamp(width * 9 / 25, 240, 640));
    const int shown = static_cast<int>(std::min(m_lines.size(), m_max_lines));
    const int panel_h = std::min(height, shown * m_line_h + 2 * pad);
    m_panel = SDL_Rect{width - panel_w, 0, panel_w, panel_h};

    // A clip rectangle left from drawing the scene would cut the panel off.
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(m_renderer, 14, 16, 26, kPanelAlpha);
    SDL_RenderFillRect(m_renderer, &m_panel);
    SDL_SetRenderDrawColor(m_renderer, 140, 200, 255, 160);
    SDL_Rect edge{m_panel.x, m_panel.y, 2, m_panel.h};
    SDL_RenderFillRect(m_renderer, &edge);

    const SDL_Rect inner{m_panel.x + pad, m_panel.y + pad, m_panel.w - 2 * pad,
                         m_panel.h - 2 * pad};
    // Lines are not wrapped, so the clip keeps long ones out of the padding.
    SDL_RenderSetClipRect(m_renderer, &inner);
    int y = inner.y;
    for (int i = 0; i < shown; ++i) {
        const Line& line = m_lines[static_cast<std::size_t>(i)];
        Texture* t = texture_for(line);
        if (t->texture) {
            SDL_Rect to{inner.x + indent * line.depth, y, t->w, t->h};
            SDL_RenderCopy(m_renderer, t->texture, nullptr, &to);
        }
        // A line without a texture still takes up its row.
        y += m_line_h;
    }
    SDL_RenderSetClipRect(m_renderer, nullptr);
    m_on_target = true;
}

bool Inspector::draw_frame(Renderer& renderer, const engine::Scene& scene, int width, int height,
                           bool incremental, double seconds) {
    bool drew = true;
    if (incremental) {
        // Makes the change-only pass below repaint everything, so the translucent panel lands on
        // fresh scene pixels.
        if (covers_frame()) renderer.invalidate();
        drew = renderer.draw_changes(scene, width, height);
    } else {
        renderer.draw(scene, width, height);
    }
    // Has to come before draw(), which sets the mark again when it paints the panel.
    if (drew) m_on_target = false;
    if (m_on) draw(scene, renderer, width, height, seconds);
    return drew || m_on;
}

}  // namespace desktop
