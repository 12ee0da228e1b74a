#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/menus/level.h"
#include "game/onboarding/anfang.h"
#include "game/onboarding/name.h"
#include "game/shell/screenshots.h"
#include "game/state/changelanguage.h"
#include "game/state/systemlanguage.h"
#include "scenes/Art.h"
#include "scenes/Catalogue.h"
#include "scenes/GrownUps.h"
#include "scenes/Kit.h"
#include "scenes/Texts.h"

namespace scenes {

namespace {

using engine::Color;
using engine::Object;
using engine::Scene;
namespace palette = kit::palette;

const Color kDim = Color::rgb(20, 30, 60, 170);

// The caption label of a button made by kit::button.
engine::Label& caption(Object& button) {
    return *button.find("Text")->get<engine::Label>();
}

// A full-screen dimmer with a card in the middle, hidden until it is opened.
Object& dialog(Scene& scene, Object& root, const std::string& name, engine::Vec2 card_size,
               Object*& card) {
    auto& overlay = kit::panel(scene, root, name, {0, 0}, {1920, 1080}, kDim, 0.0f);
    overlay.set_layer(50);
    // The dimmer is drawn over the whole screen, so presses beside the card land on it and
    // not on the menu below, as a modal dialog should.
    card = &kit::panel(scene, overlay, "Card", {0, 0}, card_size, palette::white, 48.0f);
    card->get<engine::Image>()->set_shadow(14.0f);
    overlay.set_active(false);
    return overlay;
}

// The profile card: rank badge and title, experience level, bar with "xp/max" and the next
// level in a round badge at the bar's end.
void build_profile(Scene& scene, Object& root, game::level& profile, game::anfang& onboarding) {
    auto& card = kit::panel(scene, root, "Profile", {-400, 30}, {1000, 560}, palette::card, 56.0f);
    card.get<engine::Image>()->set_shadow(14.0f);

    kit::picture(scene, card, "Medal", art::medal, {-330, -70}, {230, 230});
    auto& rang =
        kit::label(scene, card, "Rank", "ANFÄNGER", {-330, 110}, {320, 80}, 46.0f, palette::grape);
    rang.set_bold(true);
    profile.rang = &rang;
    // The image whose artwork may differ outside German: there is one medal for every
    // language, so both looks are the same art.
    onboarding.image = card.find("Medal")->get<engine::Image>();
    onboarding.sprite = art::medal;

    // The age the level ranges are built for, under the badge. Changing it is a dialog of its
    // own, so this is a plain caption for now.
    auto& age = kit::panel(scene, card, "ChangeAge", {-330, 200}, {320, 70},
                           Color::rgb(236, 230, 255), 35.0f);
    auto& age_text =
        kit::label(scene, age, "Text", "Alter ändern(0)", {0, 0}, {300, 60}, 32.0f, palette::grape);
    age_text.set_bold(true);
    onboarding.alter2 = &age_text;

    profile.levelx =
        &kit::label(scene, card, "Level", "Level 1", {150, -150}, {600, 120}, 96.0f, palette::ink);

    auto& bar = kit::bar(scene, card, "Bar", {110, 20}, {560, 72}, palette::sun);
    bar.back_color = Color::rgb(230, 234, 246);
    profile.levelxp = &bar;
    auto& xp = kit::label(scene, card, "Xp", "0/1000", {110, 20}, {540, 64}, 40.0f, palette::ink);
    profile.fehlend = &xp;

    auto& badge = kit::panel(scene, card, "Next", {420, 20}, {120, 120}, palette::grass, 60.0f);
    auto& next = kit::label(scene, badge, "Number", "2", {0, 0}, {110, 100}, 56.0f, palette::white);
    next.set_outline(3.0f, Color::rgb(0, 0, 0, 90));
    profile.nextlevel = &next;

    // The tiny developer tools live at the card's foot: extra experience and a bare wipe.
    kit::button(
        scene, card, "PlusXp", "+10 XP", {20, 200}, {200, 70}, palette::grape,
        [&profile] { profile.pluszwei(); }, 32.0f);
    kit::button(
        scene, card, "Wipe", "Dev reset", {260, 200}, {220, 70}, palette::grey,
        [&profile] { profile.vollreset(); }, 30.0f);
}

void build_reset_dialog(Scene& scene, Object& root, game::level& profile,
                        game::anfang& onboarding) {
    Object* card = nullptr;
    auto& sure = dialog(scene, root, "Sure", {900, 520}, card);
    kit::picture(scene, *card, "Icon", art::info, {0, -160}, {110, 110});
    auto& question = kit::label(scene, *card, "Question", "Alle Daten zurücksetzen?", {0, -30},
                                {820, 110}, 58.0f, palette::ink);
    auto& yes = kit::button(
        scene, *card, "Yes", "JA", {-200, 150}, {300, 130}, palette::red,
        [&profile] { profile.Reset2(); }, 60.0f);
    auto& no = kit::button(
        scene, *card, "No", "NEIN", {200, 150}, {300, 130}, palette::grass,
        [&profile] { profile.nein(); }, 60.0f);
    profile.sicher = &sure;
    onboarding.alles = &question;
    onboarding.ja = &caption(yes);
    onboarding.nein = &caption(no);
}

void build_language_panel(Scene& scene, Object& root) {
    Object* card = nullptr;
    auto& panel = dialog(scene, root, "Language", {900, 560}, card);
    kit::picture(scene, *card, "Globe", art::globe, {0, -180}, {120, 120});
    auto& caption = kit::label(scene, *card, "Caption", "Sprache ändern", {0, -60}, {820, 100},
                               60.0f, palette::ink);
    // The component sits on the always active root, so the caption is in the right language
    // before the panel is first opened.
    auto& chooser = root.add<game::changelanguage>();
    chooser.sprache = &caption;
    kit::button(
        scene, *card, "Deutsch", "Deutsch", {-200, 110}, {340, 130}, palette::berry,
        [&chooser] { chooser.deutsch(); }, 54.0f);
    kit::button(
        scene, *card, "English", "English", {200, 110}, {340, 130}, palette::sea,
        [&chooser] { chooser.englisch(); }, 54.0f);
    Object* p = &panel;
    kit::button(
        scene, *card, "Close", "✕", {390, -220}, {90, 90}, palette::grey,
        [p] { p->set_active(false); }, 50.0f);

    kit::button(scene, root, "LanguagePanel", "", {860, -460}, {120, 120}, palette::sea,
                [p] { p->set_active(true); });
    kit::picture(scene, *root.find("LanguagePanel"), "Globe", art::globe, {0, 0}, {84, 84});
}

// The first-run panel: the player's name and age, over everything else until it is done.
void build_onboarding(Scene& scene, Object& root, game::anfang& onboarding) {
    Object* card = nullptr;
    auto& panel = dialog(scene, root, "Onboarding", {1240, 960}, card);
    panel.set_layer(60);
    onboarding.panelalter = &panel;

    kit::picture(scene, *card, "StarLeft", art::star, {-500, -380}, {130, 130});
    kit::picture(scene, *card, "StarRight", art::star, {500, -380}, {130, 130});
    auto& title = kit::label(scene, *card, "Title", "Willkommen!", {0, -385}, {820, 130}, 100.0f,
                             palette::grape);
    title.set_bold(true);
    title.set_outline(5.0f, Color::rgb(255, 255, 255, 230));
    translate(title, texts::welcome);

    // Name: caption, field, hint and the "n/10" counter.
    auto& name_caption = kit::label(scene, *card, "Spielername", "Dein Name", {0, -270}, {900, 70},
                                    50.0f, palette::ink);
    name_caption.set_bold(true);
    onboarding.Spielernamet = &name_caption;
    onboarding.spielername = &words_on(name_caption.object(), texts::your_name);

    auto& field_object = kit::group(scene, *card, "NameInput", {0, -175}, {760, 110});
    auto& field = field_object.add<engine::InputField>();
    field.set_character_limit(10);
    field.placeholder = "…";
    // On the always active root, so the typed name is known to the separate name step too.
    auto& watcher = root.add<game::name>();
    watcher.input = &field;
    onboarding.sname = &watcher;

    auto& hint = kit::label(scene, *card, "HierEingeben", "Hier eingeben", {-230, -95}, {420, 50},
                            32.0f, palette::grey);
    hint.set_align(engine::Align::Left);
    onboarding.hiereingebent = &hint;
    onboarding.hiersp = &words_on(hint.object(), texts::type_it_here);
    auto& counter =
        kit::label(scene, *card, "Vonzehn", "0/10", {300, -95}, {160, 50}, 32.0f, palette::grey);
    counter.set_align(engine::Align::Right);
    watcher.vonzehn = &counter;

    // Age: caption, the big number in a sun badge and the slider; the whole row wiggles when
    // the player tries to finish without choosing an age.
    auto& row = kit::group(scene, *card, "AgeRow", {0, 75}, {1000, 260});
    auto& age_caption =
        kit::label(scene, row, "Altert", "ALTER:", {-160, -50}, {360, 90}, 64.0f, palette::grape);
    age_caption.set_bold(true);
    onboarding.altert = &age_caption;
    auto& badge = kit::panel(scene, row, "Badge", {170, -50}, {170, 170}, palette::sun, 85.0f);
    badge.get<engine::Image>()->set_shadow(8.0f);
    auto& age = kit::label(scene, badge, "Alter", "6", {0, 0}, {160, 150}, 110.0f, palette::white);
    age.set_bold(true);
    age.set_outline(5.0f, Color::rgb(150, 90, 0, 160));
    onboarding.alter = &age;

    auto& slider = kit::bar(scene, row, "Slider", {0, 90}, {860, 56}, palette::sun);
    slider.back_color = Color::rgb(230, 234, 246);
    slider.interactive = true;
    // First-run ages span preschool to the end of primary school; the change-age dialog
    // offers the full range later.
    slider.set_whole_numbers(true);
    slider.set_max(16.0f);
    slider.set_min(3.0f);
    slider.set_value(6.0f);
    slider.on_value_changed([&onboarding](float) { onboarding.value(); });
    onboarding.slider = &slider;
    kit::label(scene, row, "Min", "3", {-430, 150}, {80, 50}, 32.0f, palette::grey);
    kit::label(scene, row, "Max", "16", {430, 150}, {80, 50}, 32.0f, palette::grey);

    auto& hint_anim = row.add<engine::Animator>();
    hint_anim.add_state("idle", engine::Clip{{engine::Keyframe{}}, false});
    engine::Clip wiggle;
    const float xs[] = {0.0f, -26.0f, 22.0f, -16.0f, 10.0f, -5.0f, 0.0f};
    const float scales[] = {1.0f, 1.08f, 1.1f, 1.08f, 1.05f, 1.02f, 1.0f};
    for (int i = 0; i < 7; ++i) {
        engine::Keyframe k;
        k.time = static_cast<float>(i) * 0.08f;
        k.offset = {xs[i], 0.0f};
        k.scale = {scales[i], scales[i]};
        wiggle.keys.push_back(k);
    }
    hint_anim.add_state("alter", wiggle);
    hint_anim.set_bool("fertig", false);
    onboarding.animator = &hint_anim;

    // Terms of use: two lines, the linked words standing out.
    auto& terms =
        kit::label(scene, *card, "Nutzungsbedingungen", "Wenn du weitermachst, akzeptierst du die",
                   {0, 255}, {1100, 44}, 30.0f, palette::ink);
    onboarding.nutzungsbedienungen = &terms;
    auto& terms_link = kit::label(scene, *card, "Nutz2", "Nutzungsbedingungen", {0, 298},
                                  {1100, 44}, 30.0f, palette::sea);
    terms_link.set_bold(true);
    onboarding.nutz2 = &terms_link;

    auto& done = kit::button(
        scene, *card, "Fertig", "Fertig!", {0, 390}, {520, 120}, palette::grass,
        [&onboarding] { onboarding.fertig(); }, 64.0f);
    done.get<engine::Image>()->set_gradient(palette::grass, Color::rgb(50, 150, 64));
    translate(caption(done), texts::done);

    // The separate name step, kept for the two-step path; the main flow asks name and age on
    // one card.
    Object* name_card = nullptr;
    auto& name_panel = dialog(scene, root, "NamePanel", {900, 420}, name_card);
    name_panel.set_layer(61);
    auto& ask = kit::label(scene, *name_card, "Caption", "Dein Name", {0, -110}, {820, 90}, 56.0f);
    ask.set_bold(true);
    kit::button(
        scene, *name_card, "Weiter", "OK", {0, 100}, {360, 120}, palette::grass,
        [&onboarding] { onboarding.namefertig(); }, 60.0f);
    onboarding.panelname = &name_panel;
}

}  // namespace

// The main menu: the player's profile card, the big play and daily buttons, language, web
// page and reset. The first-start language detection runs here before anything else reads
// the language.
void build_main_menu(Scene& scene) {
    auto& root = kit::canvas(scene);
    root.add<game::systemlanguage>();

    const Color cloud = Color::rgb(255, 255, 255, 160);
    kit::picture(scene, root, "Cloud1", art::cloud, {-760, -380}, {340, 180}, cloud);
    kit::picture(scene, root, "Cloud2", art::cloud, {700, 430}, {300, 160}, cloud);

    auto& title = kit::label(scene, root, "Title", "Starsums", {-400, -390}, {900, 170}, 140.0f,
                             palette::sun);
    title.set_outline(8.0f, Color::rgb(120, 60, 0, 170));

    auto& profile = root.add<game::level>();
    auto& onboarding = root.add<game::anfang>();
    build_profile(scene, root, profile, onboarding);

    auto& menu = kit::group(scene, root, "Menu", {560, 30}, {640, 700});
    auto& play = kit::button(
        scene, menu, "Start", "SPIELEN", {0, -170}, {600, 200}, palette::grass,
        [&profile] { profile.starte(); }, 84.0f);
    play.get<engine::Image>()->set_gradient(palette::grass, Color::rgb(50, 150, 64));
    auto& daily = kit::button(
        scene, menu, "Daily", "Tägliche Aufgabe", {40, 60}, {520, 140}, palette::orange,
        [&profile] { profile.daily(); }, 46.0f);
    kit::picture(scene, daily, "Calendar", art::calendar, {-330, 0}, {120, 120});
    auto& language = kit::button(
        scene, menu, "Sprache", "Sprache ändern", {0, 230}, {600, 110}, palette::grape,
        [&profile] { profile.spracheaendern(); }, 44.0f);

    onboarding.play = &caption(play);
    onboarding.daily = &caption(daily);
    onboarding.sprache = &caption(language);

    kit::button(
        scene, root, "About", "Über Starsums", {-660, 440}, {440, 100}, palette::sea,
        [&profile] { profile.link(); }, 40.0f);
    auto& about = *root.find("About");
    kit::picture(scene, about, "Info", art::info, {-250, 0}, {80, 80});
    translate(caption(about), texts::about);
    auto& reset = kit::button(
        scene, root, "Reset", "Daten zurücksetzen", {-140, 440}, {520, 100}, palette::grey,
        [&profile] { profile.reset(); }, 40.0f);

    onboarding.zuruecksetzten = &caption(reset);

    build_reset_dialog(scene, root, profile, onboarding);
    build_language_panel(scene, root);
    build_onboarding(scene, root, onboarding);
    add_grown_ups_entry(scene, root);
    root.add<game::screenshots>();
}

}  // namespace scenes
