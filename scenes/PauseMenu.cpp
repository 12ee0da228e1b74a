#include "scenes/PauseMenu.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/run/antworttasten.h"
#include "game/run/pause.h"
#include "scenes/Art.h"
#include "scenes/Kit.h"
#include "scenes/Texts.h"

namespace scenes {

namespace {

using engine::Color;
using engine::Object;
using engine::Scene;
namespace palette = kit::palette;

// Above the result panels, below the loading panel.
constexpr int kPauseLayer = 60;
// Big enough for a child's finger on every phone profile (48 dp and more).
constexpr float kTouch = 140.0f;

const Color kDimmer = Color::rgb(24, 28, 70, 215);
const Color kHintInk = Color::rgb(52, 58, 92);
const Color kSoftGrape = Color::rgb(236, 230, 255);
// Darker than the buttons' grape, so the heading reads at 4.5:1 on the white card.
const Color kDeepGrape = Color::rgb(112, 70, 205);

engine::Label& caption_of(Object& button) {
    return *button.find("Text")->get<engine::Label>();
}

// A button with a picture at its left and its caption beside it.
Object& icon_button(Scene& scene, Object& parent, const std::string& name, const char* sprite,
                    engine::Vec2 pos, engine::Vec2 size, Color color, std::function<void()> press,
                    const Words& words) {
    auto& b = kit::button(scene, parent, name, words.de, pos, size, color, std::move(press), 52.0f);
    b.get<engine::Image>()->set_shadow(10.0f);
    const float icon = size.y * 0.62f;
    kit::picture(scene, b, "Icon", sprite, {-size.x / 2 + icon / 2 + 26, 0}, {icon, icon});
    auto& text = caption_of(b);
    text.object().set_local_position({icon / 2 + 10, 0, 0});
    text.object().set_size({size.x - icon - 60, size.y});
    translate(text, words);
    return b;
}

void build_volume_row(Scene& scene, Object& card, game::pause& menu) {
    auto& heading = kit::label(scene, card, "MusikText", texts::music_volume.de, {0, -115},
                               {700, 70}, 48.0f, palette::ink);
    heading.set_bold(true);
    translate(heading, texts::music_volume);

    game::pause* p = &menu;
    auto& quiet = kit::button(scene, card, "Leise", "", {-440, 20}, {kTouch, kTouch}, kSoftGrape,
                              [p] { p->leise(); });
    kit::picture(scene, quiet, "Icon", art::mute, {0, 0}, {96, 96});
    auto& loud = kit::button(scene, card, "Laut", "", {440, 20}, {kTouch, kTouch}, kSoftGrape,
                             [p] { p->max(); });
    kit::picture(scene, loud, "Icon", art::speaker, {0, 0}, {96, 96});

    auto& slider = kit::bar(scene, card, "Lautstaerke", {0, 20}, {620, 110}, palette::grass);
    slider.back_color = Color::rgb(226, 232, 246);
    slider.interactive = true;
    slider.set_min(0.0f);
    menu.slider = &slider;
}

// What sets the level run's menu and the practice scenes' menu apart.
struct Variant {
    // The way out: the button's name, picture and words, and what it does.
    const char* name;
    const char* sprite;
    const Words* words;
    void (game::pause::*leave)();
    // The level run's menu brings the answer keys; a practice scene has its own.
    bool answer_keys;
    float button_size;
};

game::pause& build(Scene& scene, Object& root, Object& bar, engine::Vec2 button_pos,
                   const PauseParts& parts, const Variant& variant) {
    // The component sits on an object that is always active: Escape and the app going to the
    // background reach it whether the menu shows or not.
    auto& holder = kit::group(scene, root, "Pause", {0, 0}, {0, 0});
    holder.set_layer(kPauseLayer);
    auto& menu = holder.add<game::pause>();
    if (variant.answer_keys) holder.add<game::antworttasten>();
    menu.alles = parts.controls;
    menu.hintergrund = parts.music;
    menu.sperren = parts.blockers;

    game::pause* p = &menu;
    // Over a finished run the result panels cover the button; a press that still reaches it
    // (a script, say) must not stop the panels' counters.
    auto pause_if_running = [p] {
        if (p->may_pause()) p->pausel();
    };
    const float size = variant.button_size;
    auto& button = kit::button(scene, bar, "PauseButton", "", button_pos, {size, size},
                               palette::white, pause_if_running);
    button.get<engine::Image>()->set_corner_radius(size / 2);
    const float icon = size * 110.0f / kTouch;
    kit::picture(scene, button, "Icon", art::pause, {0, 0}, {icon, icon});

    // The dimmer covers the whole screen, so a press beside the card reaches nothing below.
    auto& ui = kit::panel(scene, holder, "PauseMenuUi", {0, 0}, {1920, 1080}, kDimmer, 0.0f);
    menu.pauseMenuUi = &ui;
    auto& card = kit::panel(scene, ui, "Card", {0, 0}, {1200, 800}, palette::white, 56.0f);
    card.get<engine::Image>()->set_shadow(16.0f);

    kit::picture(scene, card, "Icon", art::pause, {-230, -300}, {120, 120});
    auto& heading = kit::label(scene, card, "Titel", texts::paused.de, {60, -300}, {700, 130},
                               100.0f, kDeepGrape);
    heading.set_bold(true);
    translate(heading, texts::paused);
    auto& hint = kit::label(scene, card, "Hinweis", texts::pause_hint.de, {0, -200}, {1000, 60},
                            40.0f, kHintInk);
    translate(hint, texts::pause_hint);

    build_volume_row(scene, card, menu);

    const auto leave = variant.leave;
    icon_button(
        scene, card, variant.name, variant.sprite, {-300, 250}, {440, 150}, palette::sea,
        [p, leave] { (p->*leave)(); }, *variant.words);
    auto& resume = icon_button(
        scene, card, "Weiter", art::star, {240, 250}, {600, 150}, palette::grass,
        [p] { p->Resume(); }, texts::keep_playing);
    resume.get<engine::Image>()->set_gradient(palette::grass, palette::grass_deep);
    ui.set_active(false);
    return menu;
}

}  // namespace

game::pause& pause_menu(Scene& scene, Object& root, Object& bar, engine::Vec2 button_pos,
                        const PauseParts& parts) {
    return build(scene, root, bar, button_pos, parts,
                 {"Menue", art::home, &texts::menu, &game::pause::menue, true, kTouch});
}

game::pause& practice_pause_menu(Scene& scene, Object& root, Object& bar, engine::Vec2 button_pos,
                                 const PauseParts& parts, Object* back, float button_size) {
    game::pause& menu = build(
        scene, root, bar, button_pos, parts,
        {"Ueben", art::back_arrow, &texts::practice, &game::pause::ueben, false, button_size});
    if (back != nullptr) menu.auswege.push_back(back);
    return menu;
}

}  // namespace scenes
