#include "scenes/LevelMap.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/language/sprache.h"
#include "game/menus/lauswahlalter.h"
#include "game/menus/schloss.h"
#include "game/menus/switching.h"
#include "game/shell/screenshots.h"
#include "game/shell/zurueck.h"
#include "game/state/Progress.h"
#include "scenes/Art.h"
#include "scenes/Kit.h"
#include "scenes/LoadingPanel.h"
#include "scenes/Mascot.h"
#include "scenes/Texts.h"
#include "scenes/TierSlide.h"
#include "scenes/Words.h"

namespace scenes {

namespace {

using engine::Color;
using engine::Object;
using engine::Scene;
using engine::Vec2;
namespace palette = kit::palette;

struct Tier {
    const char* object_name;
    const char* code;
    const char* title;  // German scene text; the tier labels give the English one
    Color tile;
    Color tile_bottom;
    Color header;
};

const Tier kTiers[3] = {
    {"Easy", "", "Leicht", palette::grass, Color::rgb(43, 123, 54), Color::rgb(226, 250, 224)},
    {"Middle", "m", "Mittel", palette::orange, Color::rgb(176, 79, 30), Color::rgb(255, 236, 214)},
    {"Hard", "s", "Schwer", palette::berry, Color::rgb(196, 44, 96), Color::rgb(255, 222, 234)},
};

// --- The tier slide --------------------------------------------------------------------

engine::Keyframe slide_key(float t, float x) {
    engine::Keyframe k;
    k.time = t;
    k.offset = {x, 0.0f};
    return k;
}

// A quick ease-out slide from one panel to the next.
engine::Clip slide(float from, float to) {
    const float overshoot = to + (to - from) * 0.04f;
    return engine::Clip{{slide_key(0.0f, from), slide_key(0.22f, from + (to - from) * 0.85f),
                         slide_key(0.36f, overshoot), slide_key(0.46f, to)},
                        false};
}

engine::Transition on_back(const char* from, const char* to, int value) {
    return engine::Transition{
        from, to, {engine::Condition{"back", engine::Condition::Op::Equals, value}}};
}

// States of the tier animator on the parameter "back": -1 easy -> middle, 7 middle -> easy,
// 5 middle -> hard, 8 hard -> middle. Each move only leaves the panel it belongs to, so a
// value that makes no sense where the map stands does nothing.
void tier_states(engine::Animator& a, float d) {
    a.add_state("easy", engine::Clip{{slide_key(0.0f, 0.0f)}, false});
    a.add_state("to_middle", slide(0.0f, -d));
    a.add_state("to_easy", slide(-d, 0.0f));
    a.add_state("to_hard", slide(-d, -2.0f * d));
    a.add_state("from_hard", slide(-2.0f * d, -d));
    a.add_transition(on_back("easy", "to_middle", -1));
    a.add_transition(on_back("to_easy", "to_middle", -1));
    a.add_transition(on_back("to_middle", "to_easy", 7));
    a.add_transition(on_back("from_hard", "to_easy", 7));
    a.add_transition(on_back("to_middle", "to_hard", 5));
    a.add_transition(on_back("from_hard", "to_hard", 5));
    a.add_transition(on_back("to_hard", "from_hard", 8));
}

// --- Level buttons ----------------------------------------------------------------------

// Where button i (0-based) of a tier sits in the grid.
Vec2 tile_position(const LevelMapLayout& L, int i) {
    const int rows = (game::kLevelsPerTier + L.columns - 1) / L.columns;
    int row = i / L.columns;
    int col = i % L.columns;
    if (L.road && row % 2 == 1) col = L.columns - 1 - col;
    const float w = L.columns * L.tile.x + (L.columns - 1) * L.gap.x;
    const float h = rows * L.tile.y + (rows - 1) * L.gap.y;
    return {-w / 2.0f + L.tile.x / 2.0f + col * (L.tile.x + L.gap.x),
            L.grid_y - h / 2.0f + L.tile.y / 2.0f + row * (L.tile.y + L.gap.y)};
}

// The road behind the buttons of a tablet map: one band per row, joined at alternating ends.
void build_road(Scene& scene, Object& panel, const LevelMapLayout& L) {
    auto& road = kit::group(scene, panel, "Road", {0, 0}, L.area);
    const Color band = Color::rgb(255, 255, 255, 150);
    const float thick = L.tile.y * 0.34f;
    const int rows = (game::kLevelsPerTier + L.columns - 1) / L.columns;
    for (int r = 0; r < rows; ++r) {
        const int first = r * L.columns;
        const int last = std::min(first + L.columns, game::kLevelsPerTier) - 1;
        Vec2 a = tile_position(L, first);
        Vec2 b = tile_position(L, last);
        const float left = std::min(a.x, b.x);
        const float right = std::max(a.x, b.x);
        kit::panel(scene, road, "Row" + std::to_string(r + 1), {(left + right) / 2.0f, a.y},
                   {right - left + thick, thick}, band, thick / 2.0f);
        if (last + 1 < game::kLevelsPerTier) {
            Vec2 next = tile_position(L, last + 1);
            kit::panel(scene, road, "Turn" + std::to_string(r + 1), {b.x, (b.y + next.y) / 2.0f},
                       {thick, next.y - b.y + thick}, band, thick / 2.0f);
        }
    }
    for (Object* o : road.children()) {
        if (auto* img = o->get<engine::Image>()) img->set_shadow(0.0f);
    }
}

Object& star_picture(Scene& scene, Object& tile, const char* name, const char* sprite, Vec2 pos,
                     float size) {
    auto& o = kit::picture(scene, tile, name, sprite, pos, {size, size});
    o.set_active(false);
    return o;
}

// One level button. Its first child is the level number, its second the lock marker (a grey
// cover with a padlock, shown until the button finds its level open), then the six stars,
// all switched off.
void build_tile(Scene& scene, Object& levels, const LevelMapLayout& L, const Tier& tier,
                int number) {
    const Vec2 pos = tile_position(L, number - 1);
    auto& tile =
        kit::panel(scene, levels, std::to_string(number), pos, L.tile, tier.tile, L.tile.y * 0.24f);
    tile.get<engine::Image>()->set_gradient(tier.tile, tier.tile_bottom);
    auto& button = tile.add<engine::Button>();
    auto& shake = tile.add<engine::Animator>();
    kit::clips::shake(shake);
    shake.set_enabled(false);

    const float star_y = L.tile.y * 0.27f;
    auto& text = kit::label(scene, tile, "Number", std::to_string(number), {0, -L.tile.y * 0.14f},
                            {L.tile.x, L.tile.y * 0.6f}, L.number_font, palette::white);
    text.set_outline(L.number_font * 0.06f, Color::rgb(0, 0, 0, 110));

    // The cover lets the number show through faintly; the padlock sits where the stars of
    // an open level are.
    auto& lock = kit::panel(scene, tile, "Lock", {0, 0}, L.tile, Color::rgb(128, 136, 160, 215),
                            L.tile.y * 0.24f);
    lock.get<engine::Image>()->set_shadow(0.0f);
    kit::picture(scene, lock, "Padlock", art::lock, {0, star_y - L.lock_size * 0.12f},
                 {L.lock_size, L.lock_size});

    auto& s = tile.add<game::schloss>();
    s.level = number;
    s.schwierigkeit = tier.code;
    s.leveltext = &text;
    const float step = L.star_size * 1.12f;
    s.leer1 = &star_picture(scene, tile, "Leer1", art::star_empty, {-step, star_y}, L.star_size);
    s.leer2 = &star_picture(scene, tile, "Leer2", art::star_empty, {0, star_y}, L.star_size);
    s.leer3 = &star_picture(scene, tile, "Leer3", art::star_empty, {step, star_y}, L.star_size);
    s.voll1 = &star_picture(scene, tile, "Voll1", art::star, {-step, star_y}, L.star_size);
    s.voll2 = &star_picture(scene, tile, "Voll2", art::star, {0, star_y}, L.star_size);
    s.voll3 = &star_picture(scene, tile, "Voll3", art::star, {step, star_y}, L.star_size);
    button.on_press([&s] { s.schloossdruck(); });
    // A locked level answers its press with a soft knock as well as the shake.
    auto& knock = tile.add<engine::AudioSource>(engine::clips::locked());
    button.on_press([&s, &knock] {
        if (s.locked()) knock.play();
    });
}

// --- Tier panels ------------------------------------------------------------------------

struct PanelLabels {
    engine::Label* title;
    engine::Label* age;
    engine::Label* back;
};

// The operation the map was opened for, named in each header beside the tier.
const Words* mode_words(std::int32_t modus) {
    switch (modus) {
        case 1:
            return &texts::mode_multiplication;
        case 2:
            return &texts::mode_addition;
        case 3:
            return &texts::mode_division;
        case 4:
            return &texts::mode_subtraction;
        case 5:
            return &texts::mode_squares;
        case 6:
            return &texts::mode_roots;
        case game::kMixedMode:
            return &texts::mode_mixed;
        default:
            return nullptr;
    }
}

PanelLabels build_panel(Scene& scene, Object& tiers, const LevelMapLayout& L, int index,
                        game::switching& switcher) {
    const Tier& tier = kTiers[index];
    auto& panel = kit::group(scene, tiers, tier.object_name, {index * L.slide, 0}, L.area);

    const float card_w = L.area.x - 40.0f;
    auto& header = kit::panel(scene, panel, "Header", {0, L.header_y}, {card_w, L.header_height},
                              tier.header, L.header_height * 0.4f);
    (void)header;
    // "Addition" and "Easy" side by side in the middle of the header.
    const Words* mode = mode_words(scene.engine().prefs().get_int(game::keys::modus));
    const float title_x = mode != nullptr ? card_w * 0.11f : 0.0f;
    const float title_w = mode != nullptr ? card_w * 0.2f : card_w * 0.4f;
    if (mode != nullptr) {
        auto& name = kit::label(scene, panel, "Mode", mode->de, {-card_w * 0.09f, L.header_y},
                                {card_w * 0.2f, L.header_height}, L.small_font, palette::ink);
        translate(name, *mode);
    }
    auto& title = kit::label(scene, panel, "Title", tier.title, {title_x, L.header_y},
                             {title_w, L.header_height}, L.title_font, tier.tile_bottom);
    auto& age = kit::label(scene, panel, "Age", "", {card_w * 0.36f, L.header_y},
                           {card_w * 0.26f, L.header_height}, L.small_font, palette::ink);

    const float back_x = -card_w / 2.0f + L.back_size.x / 2.0f + L.header_height * 0.2f;
    auto& back = kit::button(scene, panel, "Back", "Zurück zum Menü", {back_x, L.header_y},
                             L.back_size, palette::sea, nullptr, L.small_font * 0.8f);
    auto& menu = back.add<game::zurueck>();
    back.get<engine::Button>()->on_press([&menu] { menu.menue(); });
    auto* back_text = back.find("Text")->get<engine::Label>();
    kit::with_icon(scene, back, art::home);

    if (L.road) build_road(scene, panel, L);
    auto& levels = kit::group(scene, panel, "Levels", {0, 0}, L.area);
    for (int n = 1; n <= game::kLevelsPerTier; ++n) build_tile(scene, levels, L, tier, n);

    // Arrows to the neighbouring tiers, at the sides of the grid.
    const float arrow_x = L.area.x / 2.0f - L.arrow_size.x / 2.0f - 8.0f;
    const float arrow_font = L.arrow_size.x * 0.6f;
    game::switching* sw = &switcher;
    if (index == 0) {
        kit::button(
            scene, panel, "Next", "▶", {arrow_x, L.grid_y}, L.arrow_size, kTiers[1].tile,
            [sw] { sw->switchscene(); }, arrow_font);
    } else if (index == 1) {
        kit::button(
            scene, panel, "Prev", "◀", {-arrow_x, L.grid_y}, L.arrow_size, kTiers[0].tile,
            [sw] { sw->back(); }, arrow_font);
        kit::button(
            scene, panel, "Next", "▶", {arrow_x, L.grid_y}, L.arrow_size, kTiers[2].tile,
            [sw] { sw->schwerhin(); }, arrow_font);
    } else {
        kit::button(
            scene, panel, "Prev", "◀", {-arrow_x, L.grid_y}, L.arrow_size, kTiers[1].tile,
            [sw] { sw->schwerback(); }, arrow_font);
    }
    return {&title, &age, back_text};
}

}  // namespace

void build_level_map(Scene& scene, Object& canvas, const LevelMapLayout& L) {
    // Soft clouds behind everything.
    const Color cloud = Color::rgb(255, 255, 255, 150);
    kit::picture(scene, canvas, "Cloud1", art::cloud, {-L.area.x * 0.38f, -L.area.y * 0.3f},
                 {L.area.x * 0.2f, L.area.x * 0.1f}, cloud);
    kit::picture(scene, canvas, "Cloud2", art::cloud, {L.area.x * 0.4f, L.area.y * 0.36f},
                 {L.area.x * 0.18f, L.area.x * 0.09f}, cloud);

    // The tier animator, the switcher and the slide live on the object above the panels;
    // the slide is added after the animator so it follows the offset of the same frame.
    auto& tiers = kit::group(scene, canvas, "Tiers", {0, 0}, L.area);
    auto& animator = tiers.add<engine::Animator>();
    tier_states(animator, L.slide);
    auto& switcher = tiers.add<game::switching>();
    auto& slide = tiers.add<TierSlide>();
    slide.distance = L.slide;
    slide.width = L.area.x;

    PanelLabels panels[3];
    for (int i = 0; i < 3; ++i) {
        panels[i] = build_panel(scene, tiers, L, i, switcher);
        slide.panels.push_back(tiers.children().back());
    }

    auto& labels = kit::group(scene, canvas, "TierLabels", {0, 0}, {0, 0});
    auto& word = words_on(labels, texts::age_prefix);
    auto& tl = labels.add<game::lauswahlalter>();
    tl.sprache = &word;
    tl.alter1 = panels[0].age;
    tl.alter2 = panels[1].age;
    tl.alter3 = panels[2].age;
    tl.b1 = panels[0].back;
    tl.b2 = panels[1].back;
    tl.b3 = panels[2].back;
    tl.easy = panels[0].title;
    tl.middle = panels[1].title;
    tl.hard = panels[2].title;

    // The level run takes the "load2" request of a level press (its own loader is armed);
    // this one stays unarmed, or it would take the request in the very frame whose direct
    // load then ends the map before the panel could ever be seen.
    loading_panel(scene, canvas, 0);
    canvas.add<game::screenshots>();
    scenery(scene, canvas, scene.engine().prefs().get_int(game::keys::modus));
}

}  // namespace scenes
