#include <cstdint>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/grown-ups/ReadAloudSwitch.h"
#include "game/menus/level.h"
#include "game/onboarding/anfang.h"
#include "game/onboarding/name.h"
#include "game/settings/changeage.h"
#include "game/settings/changelanguage.h"
#include "game/settings/einstellungen.h"
#include "game/settings/menueui.h"
#include "game/settings/musik.h"
#include "game/settings/systemlanguage.h"
#include "game/shell/linkhinweis.h"
#include "game/shell/screenshots.h"
#include "game/state/Progress.h"
#include "scenes/AgeHint.h"
#include "scenes/Art.h"
#include "scenes/Catalogue.h"
#include "scenes/GrownUps.h"
#include "scenes/Kit.h"
#include "scenes/Mascot.h"
#include "scenes/Picker.h"
#include "scenes/ReadAloudParts.h"
#include "scenes/Texts.h"

namespace scenes {

namespace {

using engine::Color;
using engine::Object;
using engine::Scene;
namespace palette = kit::palette;

const Color kDim = Color::rgb(20, 30, 60, 170);
const Color kSoftGrape = Color::rgb(236, 230, 255);
// Headings and captions on white or soft cards: darker than the buttons' colours, so they
// read at 4.5:1 and more.
const Color kDeepGrape = Color::rgb(112, 70, 205);
const Color kDeepBerry = Color::rgb(196, 40, 96);
// Captions on white cards that are not ink: dark enough for 4.5:1.
const Color kHintInk = Color::rgb(52, 58, 92);
// A quiet button colour that still carries white captions at 4.5:1.
const Color kSlate = Color::rgb(84, 92, 112);
// The linked words of the terms line: a link blue that reads at 5:1 on white.
const Color kLinkBlue = Color::rgb(20, 110, 180);
// Every control a child presses is at least this tall (48 dp on the phone profiles).
constexpr float kTouch = 140.0f;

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
void build_profile(Scene& scene, Object& root, game::level& profile, game::anfang& onboarding,
                   game::einstellungen& settings) {
    auto& card = kit::panel(scene, root, "Profile", {-400, 30}, {1000, 600}, palette::card, 56.0f);
    card.get<engine::Image>()->set_shadow(14.0f);

    kit::picture(scene, card, "Medal", art::medal, {-330, -70}, {230, 230});
    auto& rang =
        kit::label(scene, card, "Rank", "ANFÄNGER", {-330, 95}, {320, 80}, 46.0f, kDeepGrape);
    rang.set_bold(true);
    profile.rang = &rang;
    // The image whose artwork may differ outside German: there is one medal for every
    // language, so both looks are the same art.
    onboarding.image = card.find("Medal")->get<engine::Image>();
    onboarding.sprite = art::medal;

    // The age the level ranges are built for, under the bar; pressing it opens the age
    // dialog.
    auto& age = kit::button(
        scene, card, "ChangeAge", "Alter ändern(0)", {110, 190}, {520, kTouch}, kSoftGrape,
        [&settings] { settings.alter(); }, 34.0f);
    age.get<engine::Image>()->set_shadow(6.0f);
    auto& age_text = caption(age);
    age_text.set_color(kDeepGrape);
    age_text.set_outline(0.0f, palette::white);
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

    // Developer tools: extra experience and a wipe without asking. A player never sees them;
    // the console still reaches both operations.
    if (!scene.engine().settings().developer) return;
    kit::button(
        scene, card, "PlusXp", "+10 XP", {-400, 215}, {130, 110}, palette::grape,
        [&profile] { profile.pluszwei(); }, 28.0f);
    kit::button(
        scene, card, "Wipe", "Dev reset", {-260, 215}, {130, 110}, kSlate,
        [&profile] { profile.vollreset(); }, 24.0f);
}

void build_reset_dialog(Scene& scene, Object& root, game::level& profile,
                        game::anfang& onboarding) {
    Object* card = nullptr;
    auto& sure = dialog(scene, root, "Sure", {900, 520}, card);
    kit::picture(scene, *card, "Icon", art::info, {0, -160}, {110, 110});
    auto& question = kit::label(scene, *card, "Question", "Alle Daten zurücksetzen?", {0, -30},
                                {820, 110}, 58.0f, palette::ink);
    auto& yes = kit::button(
        scene, *card, "Yes", "JA", {-200, 150}, {300, kTouch}, palette::red,
        [&profile] { profile.Reset2(); }, 60.0f);
    auto& no = kit::button(
        scene, *card, "No", "NEIN", {200, 150}, {300, kTouch}, palette::grass,
        [&profile] { profile.nein(); }, 60.0f);
    // Wiping every bit of progress is never where the keyboard starts, and Escape says no.
    yes.get<engine::Button>()->destructive = true;
    no.get<engine::Button>()->way_back = true;
    profile.sicher = &sure;
    onboarding.alles = &question;
    onboarding.ja = &caption(yes);
    onboarding.nein = &caption(no);
}

// A close button in the top right corner of a dialog's card.
void close_button(Scene& scene, Object& card, Object& dialog, engine::Vec2 pos) {
    Object* d = &dialog;
    kit::button(
        scene, card, "Close", "✕", pos, {kTouch, kTouch}, kSlate, [d] { d->set_active(false); },
        56.0f);
}

// The language panel: every language under its own name, one press away.
Object& build_language_panel(Scene& scene, Object& root) {
    Object* card = nullptr;
    auto& panel = dialog(scene, root, "Language", {1420, 820}, card);
    kit::picture(scene, *card, "Globe", art::globe, {-330, -300}, {120, 120});
    auto& caption = kit::label(scene, *card, "Caption", "Sprache ändern", {60, -300}, {820, 110},
                               64.0f, palette::ink);
    // The component sits on the always active root, so the caption is in the right language
    // before the panel is first opened.
    auto& chooser = root.add<game::changelanguage>();
    chooser.sprache = &caption;

    struct Choice {
        const char* object;
        const char* name;
        std::int32_t number;
        Color color;
    };
    const Choice choices[] = {
        {"Deutsch", "Deutsch", 1, palette::berry},   {"English", "English", 2, palette::sea},
        {"Espanol", "Español", 3, palette::orange},  {"Italiano", "Italiano", 4, palette::grass},
        {"Russkij", "Русский", 5, palette::grape},   {"Portugues", "Português", 6, palette::sea},
        {"Francais", "Français", 7, palette::berry}, {"Turkce", "Türkçe", 8, palette::orange},
        {"Svenska", "Svenska", 11, palette::grass},
    };
    const std::int32_t current = scene.engine().prefs().get_int(game::keys::sprache);
    game::changelanguage* c = &chooser;
    for (int i = 0; i < 9; ++i) {
        const Choice& choice = choices[i];
        const engine::Vec2 pos{-445.0f + 445.0f * static_cast<float>(i % 3),
                               -120.0f + 175.0f * static_cast<float>(i / 3)};
        std::function<void()> press;
        if (choice.number == 1) {
            press = [c] { c->deutsch(); };
        } else if (choice.number == 2) {
            press = [c] { c->englisch(); };
        } else {
            const std::int32_t n = choice.number;
            press = [c, n] { c->waehlen(n); };
        }
        auto& b = kit::button(scene, *card, choice.object, choice.name, pos, {410, 150},
                              choice.color, std::move(press), 54.0f);
        // The language the game speaks now wears a star.
        if (choice.number == current) {
            kit::picture(scene, b, "Star", art::star, {175, -58}, {74, 74});
        }
    }
    close_button(scene, *card, panel, {620, -320});
    return panel;
}

// The age dialog: the age slider from 6 to 60 with the rounded age in a sun badge.
Object& build_age_dialog(Scene& scene, Object& root) {
    Object* card = nullptr;
    auto& panel = dialog(scene, root, "AgeDialog", {1160, 760}, card);
    auto& age = root.add<game::changeage>();
    age.panel = &panel;

    auto& title = kit::label(scene, *card, "Aendern", "Alter ändern", {0, -280}, {900, 110}, 72.0f,
                             kDeepGrape);
    title.set_bold(true);
    age.aendern = &title;

    auto& badge = kit::panel(scene, *card, "Badge", {0, -110}, {200, 200}, palette::sun, 100.0f);
    badge.get<engine::Image>()->set_shadow(8.0f);
    auto& number = kit::label(scene, badge, "Alter", "", {0, 0}, {190, 170}, 120.0f, palette::ink);
    number.set_outline(5.0f, Color::rgb(255, 255, 255, 150));
    age.alter = &number;

    auto& slider = kit::bar(scene, *card, "Slider", {0, 80}, {880, 110}, palette::sun);
    slider.back_color = Color::rgb(230, 234, 246);
    slider.interactive = true;
    slider.set_max(game::changeage::kOldest);
    slider.set_min(game::changeage::kYoungest);
    age.slider = &slider;
    // The dialog opens where the stored age is (an age outside the range shows at its end),
    // and where it was left when it was closed without storing; an age stored since it was
    // last shown (by the first-run card, by its own done) moves it there before it opens.
    engine::Engine* e = &scene.engine();
    auto follow_stored_age = [e, s = &slider, seen = std::make_shared<std::int32_t>()] {
        const std::int32_t stored = e->prefs().get_int(game::keys::spalter);
        if (stored == *seen) return;
        *seen = stored;
        s->set_value(static_cast<float>(stored) - 3.0f);
    };
    follow_stored_age();
    root.find("Profile/ChangeAge")->get<engine::Button>()->on_press(follow_stored_age);
    kit::label(scene, *card, "Min", "6", {-440, 165}, {80, 50}, 34.0f, kHintInk);
    kit::label(scene, *card, "Max", "60", {440, 165}, {80, 50}, 34.0f, kHintInk);

    auto& done = kit::button(
        scene, *card, "Fertig", texts::done.de, {0, 275}, {460, 150}, palette::grass,
        [&age] { age.fertig(); }, 64.0f);
    done.get<engine::Image>()->set_gradient(palette::grass, palette::grass_deep);
    translate(caption(done), texts::done);
    close_button(scene, *card, panel, {490, -290});
    return panel;
}

// The volume panel: the master volume between a silent and a loud speaker, and the switch
// that reads questions aloud.
void build_volume_panel(Scene& scene, Object& root, game::menueui& volume) {
    Object* card = nullptr;
    auto& panel = dialog(scene, root, "Volume", {1160, 800}, card);
    volume.panel = &panel;
    kit::picture(scene, *card, "Icon", art::speaker, {-300, -280}, {120, 120});
    auto& title = kit::label(scene, *card, "Titel", texts::volume.de, {60, -280}, {700, 110}, 72.0f,
                             kDeepGrape);
    title.set_bold(true);
    translate(title, texts::volume);

    kit::picture(scene, *card, "Leise", art::mute, {-470, -100}, {100, 100});
    kit::picture(scene, *card, "Laut", art::speaker, {470, -100}, {100, 100});
    auto& slider = kit::bar(scene, *card, "Slider", {0, -100}, {760, 110}, palette::grass);
    slider.back_color = Color::rgb(230, 234, 246);
    slider.interactive = true;
    volume.slider = &slider;
    run::read_aloud_switch(scene, *card, "Vorlesen", {0, 80}, 900.0f);

    auto& done = kit::button(
        scene, *card, "Fertig", texts::done.de, {0, 270}, {460, 150}, palette::grass,
        [&volume] { volume.close(); }, 64.0f);
    done.get<engine::Image>()->set_gradient(palette::grass, palette::grass_deep);
    // The panel has no other way out: Escape closes it as done does, keeping the volume.
    done.get<engine::Button>()->way_back = true;
    translate(caption(done), texts::done);
}

// The settings in the top right corner: the music switch, the volume and the language.
void build_settings(Scene& scene, Object& root, game::einstellungen& settings) {
    auto& volume = root.add<game::menueui>();
    build_volume_panel(scene, root, volume);

    auto& music = kit::button(scene, root, "Musik", "Musik ändern", {330, -430}, {470, kTouch},
                              palette::berry, nullptr, 42.0f);
    kit::picture(scene, music, "Icon", art::music, {-175, 0}, {96, 96});
    auto& music_text = caption(music);
    music_text.object().set_local_position({50, 0, 0});
    music_text.object().set_size({350, kTouch});
    auto& player = music.add<engine::AudioSource>();
    auto& tracks = root.add<game::musik>();
    tracks.audio = engine::clips::music(2);
    tracks.audio1 = engine::clips::music(1);
    tracks.source = &player;
    tracks.text = &music_text;
    music.get<engine::Button>()->on_press([&tracks] { tracks.music(); });

    auto& loud = kit::button(scene, root, "Lautstaerke", "", {660, -430}, {kTouch, kTouch},
                             palette::white, [&volume] { volume.settings(); });
    kit::picture(scene, loud, "Icon", art::speaker, {0, 0}, {100, 100});
    auto& globe = kit::button(scene, root, "LanguagePanel", "", {830, -430}, {kTouch, kTouch},
                              palette::white, [&settings] { settings.sprache(); });
    kit::picture(scene, globe, "Globe", art::globe, {0, 0}, {104, 104});
}

// Says where the page is when no browser could show it.
void build_link_notice(Scene& scene, Object& root) {
    Object* card = nullptr;
    auto& panel = dialog(scene, root, "LinkHinweis", {1400, 560}, card);
    panel.set_layer(70);
    auto& notice = root.add<game::linkhinweis>();
    notice.panel = &panel;
    kit::picture(scene, *card, "Info", art::info, {0, -180}, {110, 110});
    auto& what = kit::label(scene, *card, "Text", texts::page_not_opened.de, {0, -60}, {1300, 80},
                            46.0f, palette::ink);
    translate(what, texts::page_not_opened);
    auto& where = kit::label(scene, *card, "Ort", "", {0, 50}, {1300, 100}, 34.0f, kHintInk);
    where.set_bold(false);
    notice.ort = &where;
    auto& ok = kit::button(
        scene, *card, "Ok", "OK", {0, 190}, {360, kTouch}, palette::grass,
        [&notice] { notice.ok(); }, 60.0f);
    ok.get<engine::Button>()->way_back = true;
}

// The name on the first-run card: caption, field, hint and the "n/10" counter.
void build_name_row(Scene& scene, Object& root, Object& card, game::anfang& onboarding) {
    auto& name_caption = kit::label(scene, card, "Spielername", "Dein Name", {0, -345}, {900, 70},
                                    50.0f, palette::ink);
    name_caption.set_bold(true);
    onboarding.Spielernamet = &name_caption;
    onboarding.spielername = &words_on(name_caption.object(), texts::your_name);

    auto& field_object = kit::group(scene, card, "NameInput", {0, -240}, {760, kTouch});
    auto& field = field_object.add<engine::InputField>();
    field.set_character_limit(10);
    field.placeholder = "…";
    // Typing goes into the name at once, without a click first.
    field.focused = true;
    // On the always active root, so the typed name is known to the separate name step too.
    auto& watcher = root.add<game::name>();
    watcher.input = &field;
    onboarding.sname = &watcher;

    auto& hint = kit::label(scene, card, "HierEingeben", "Hier eingeben", {-230, -147}, {420, 44},
                            32.0f, kHintInk);
    hint.set_align(engine::Align::Left);
    onboarding.hiereingebent = &hint;
    onboarding.hiersp = &words_on(hint.object(), texts::type_it_here);
    auto& counter =
        kit::label(scene, card, "Vonzehn", "0/10", {300, -147}, {160, 44}, 32.0f, kHintInk);
    counter.set_align(engine::Align::Right);
    watcher.vonzehn = &counter;
}

// The age on the first-run card: caption, the big number in a sun badge and the slider; the
// whole row wiggles when the player tries to finish without choosing an age.
engine::Animator& build_age_row(Scene& scene, Object& card, game::anfang& onboarding) {
    auto& row = kit::group(scene, card, "AgeRow", {0, 20}, {1000, 260});
    auto& age_caption =
        kit::label(scene, row, "Altert", "ALTER:", {-160, -50}, {360, 90}, 64.0f, kDeepGrape);
    age_caption.set_bold(true);
    onboarding.altert = &age_caption;
    auto& badge = kit::panel(scene, row, "Badge", {170, -50}, {170, 170}, palette::sun, 85.0f);
    badge.get<engine::Image>()->set_shadow(8.0f);
    auto& age = kit::label(scene, badge, "Alter", "6", {0, 0}, {160, 150}, 110.0f, palette::ink);
    age.set_bold(true);
    onboarding.alter = &age;

    auto& slider = kit::bar(scene, row, "Slider", {0, 90}, {860, 90}, palette::sun);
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
    kit::label(scene, row, "Min", "3", {-480, 90}, {80, 50}, 34.0f, kHintInk);
    kit::label(scene, row, "Max", "16", {480, 90}, {80, 50}, 34.0f, kHintInk);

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
    return hint_anim;
}

// The friendly line that goes with the age row's wiggle, where the slider's caption was.
void build_age_hint(Scene& scene, Object& root, Object& card, game::anfang& onboarding,
                    engine::Animator& hint_anim) {
    auto& line = kit::label(scene, card, "AlterHinweis", texts::move_the_slider.de, {0, 192},
                            {1100, 56}, 40.0f, kDeepBerry);
    translate(line, texts::move_the_slider);
    line.object().set_active(false);
    auto& age_hint = root.add<AgeHint>();
    age_hint.animator = &hint_anim;
    age_hint.onboarding = &onboarding;
    age_hint.line = &line.object();
}

// Terms of use: two lines, the linked words standing out.
void build_terms(Scene& scene, Object& card, game::anfang& onboarding) {
    auto& terms =
        kit::label(scene, card, "Nutzungsbedingungen", "Wenn du weitermachst, akzeptierst du die",
                   {0, 248}, {1100, 44}, 30.0f, palette::ink);
    onboarding.nutzungsbedienungen = &terms;
    auto& terms_link = kit::label(scene, card, "Nutz2", "Nutzungsbedingungen", {0, 298},
                                  {1100, kTouch}, 30.0f, kLinkBlue);
    terms_link.set_bold(true);
    onboarding.nutz2 = &terms_link;
    // The linked words open the shipped terms page.
    Scene* sc = &scene;
    terms_link.object().add<engine::Button>().on_press([sc] {
        engine::Engine& e = sc->engine();
        const std::string& terms = e.settings().terms_address;
        const std::string& page = terms.empty() ? e.settings().web_address : terms;
        // With no page known there is nothing a browser could show.
        if (!page.empty()) e.open_url(page);
    });
}

// The separate name step, kept for the two-step path; the main flow asks name and age on
// one card.
void build_name_step(Scene& scene, Object& root, game::anfang& onboarding) {
    Object* name_card = nullptr;
    auto& name_panel = dialog(scene, root, "NamePanel", {900, 420}, name_card);
    name_panel.set_layer(61);
    auto& ask = kit::label(scene, *name_card, "Caption", "Dein Name", {0, -110}, {820, 90}, 56.0f);
    ask.set_bold(true);
    translate(ask, texts::your_name);
    kit::button(
        scene, *name_card, "Weiter", "OK", {0, 100}, {360, kTouch}, palette::grass,
        [&onboarding] { onboarding.namefertig(); }, 60.0f);
    onboarding.panelname = &name_panel;
}

// The first-run panel: the player's name and age, over everything else until it is done.
void build_onboarding(Scene& scene, Object& root, game::anfang& onboarding) {
    Object* card = nullptr;
    auto& panel = dialog(scene, root, "Onboarding", {1240, 1060}, card);
    panel.set_layer(60);
    onboarding.panelalter = &panel;

    kit::picture(scene, *card, "StarLeft", art::star, {-500, -435}, {130, 130});
    kit::picture(scene, *card, "StarRight", art::star, {500, -435}, {130, 130});
    auto& title =
        kit::label(scene, *card, "Title", "Willkommen!", {0, -440}, {820, 130}, 100.0f, kDeepGrape);
    title.set_bold(true);
    title.set_outline(5.0f, Color::rgb(255, 255, 255, 230));
    translate(title, texts::welcome);

    build_name_row(scene, root, *card, onboarding);
    auto& hint_anim = build_age_row(scene, *card, onboarding);
    build_age_hint(scene, root, *card, onboarding, hint_anim);
    build_terms(scene, *card, onboarding);

    auto& done = kit::button(
        scene, *card, "Fertig", "Fertig!", {0, 440}, {520, kTouch}, palette::grass,
        [&onboarding] { onboarding.fertig(); }, 64.0f);
    done.get<engine::Image>()->set_gradient(palette::grass, palette::grass_deep);
    translate(caption(done), texts::done);
    // Young children are offered reading aloud beside "Done"; the card can be read to them.
    auto& offer =
        run::read_aloud_switch(scene, *card, "Vorlesen", {-275, 440}, 640.0f, onboarding.alter);
    offer.nachbar = &done;
    offer.nachbar_x = 340.0f;
    run::card_reader(scene, *card, {500, -235},
                     {&title, onboarding.Spielernamet, onboarding.altert, onboarding.alter});

    build_name_step(scene, root, onboarding);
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
                             palette::title);
    title.set_outline(8.0f, Color::rgb(255, 255, 255, 200));

    auto& profile = root.add<game::level>();
    auto& onboarding = root.add<game::anfang>();
    auto& settings = root.add<game::einstellungen>();
    build_profile(scene, root, profile, onboarding, settings);

    auto& menu = kit::group(scene, root, "Menu", {560, 30}, {640, 700});
    auto& play = kit::button(
        scene, menu, "Start", "SPIELEN", {0, -170}, {600, 200}, palette::grass,
        [&profile] { profile.starte(); }, 84.0f);
    play.get<engine::Image>()->set_gradient(palette::grass, palette::grass_deep);
    auto& daily = kit::button(
        scene, menu, "Daily", "Tägliche Aufgabe", {40, 60}, {520, kTouch}, palette::orange,
        [&profile] { profile.daily(); }, 46.0f);
    kit::picture(scene, daily, "Calendar", art::calendar, {-330, 0}, {120, 120});
    auto& language = kit::button(
        scene, menu, "Sprache", "Sprache ändern", {0, 240}, {600, kTouch}, palette::grape,
        [&profile] { profile.spracheaendern(); }, 44.0f);

    kit::with_icon(scene, play, art::play);
    // Below the language button, clear of it on every screen shape.
    mascot(scene, root, {830, 445}, 165);
    kit::with_icon(scene, language, art::globe);
    onboarding.play = &caption(play);
    onboarding.daily = &caption(daily);
    onboarding.sprache = &caption(language);

    kit::button(
        scene, root, "About", "Über Starsums", {-660, 450}, {440, kTouch}, palette::sea,
        [&profile] { profile.link(); }, 40.0f);
    auto& about = *root.find("About");
    kit::picture(scene, about, "Info", art::info, {-165, 0}, {84, 84});
    caption(about).object().set_local_position({45, 0, 0});
    caption(about).object().set_size({330, kTouch});
    translate(caption(about), texts::about);
    auto& reset = kit::button(
        scene, root, "Reset", "Daten zurücksetzen", {-140, 450}, {520, kTouch}, kSlate,
        [&profile] { profile.reset(); }, 40.0f);

    onboarding.zuruecksetzten = &caption(reset);

    build_settings(scene, root, settings);
    build_reset_dialog(scene, root, profile, onboarding);
    settings.panel = &build_age_dialog(scene, root);
    settings.panel2 = &build_language_panel(scene, root);
    build_onboarding(scene, root, onboarding);
    add_grown_ups_entry(scene, root);
    add_player_switch(scene, root);
    build_link_notice(scene, root);
    root.add<game::screenshots>();
}

}  // namespace scenes
