#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/menus/level.h"
#include "game/shell/screenshots.h"
#include "game/state/changelanguage.h"
#include "game/state/systemlanguage.h"
#include "scenes/Art.h"
#include "scenes/Catalogue.h"
#include "scenes/Kit.h"
#include "scenes/Words.h"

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
void build_profile(Scene& scene, Object& root, game::level& profile) {
    auto& card = kit::panel(scene, root, "Profile", {-400, 30}, {1000, 560}, palette::card, 56.0f);
    card.get<engine::Image>()->set_shadow(14.0f);

    kit::picture(scene, card, "Medal", art::medal, {-330, -70}, {230, 230});
    auto& rang =
        kit::label(scene, card, "Rank", "ANFÄNGER", {-330, 110}, {320, 80}, 46.0f, palette::grape);
    rang.set_bold(true);
    profile.rang = &rang;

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

void build_reset_dialog(Scene& scene, Object& root, game::level& profile) {
    Object* card = nullptr;
    auto& sure = dialog(scene, root, "Sure", {900, 520}, card);
    kit::picture(scene, *card, "Icon", art::info, {0, -160}, {110, 110});
    auto& question = kit::label(scene, *card, "Question", "Alle Daten zurücksetzen?", {0, -30},
                                {820, 110}, 58.0f, palette::ink);
    translate(question, {"Alle Daten zurücksetzen?", "Reset all progress?", "¿Borrar todo?",
                         "Azzerare tutto?", "Сбросить всё?", "Apagar tudo?", "Tout effacer ?",
                         "Her şey silinsin mi?", "Nollställa allt?"});
    auto& yes = kit::button(
        scene, *card, "Yes", "JA", {-200, 150}, {300, 130}, palette::red,
        [&profile] { profile.Reset2(); }, 60.0f);
    translate(caption(yes), {"JA", "YES", "SÍ", "SÌ", "ДА", "SIM", "OUI", "EVET", "JA"});
    auto& no = kit::button(
        scene, *card, "No", "NEIN", {200, 150}, {300, 130}, palette::grass,
        [&profile] { profile.nein(); }, 60.0f);
    translate(caption(no), {"NEIN", "NO", "NO", "NO", "НЕТ", "NÃO", "NON", "HAYIR", "NEJ"});
    profile.sicher = &sure;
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
    build_profile(scene, root, profile);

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
    translate(caption(play),
              {"SPIELEN", "PLAY", "JUGAR", "GIOCA", "ИГРАТЬ", "JOGAR", "JOUER", "OYNA", "SPELA"});
    translate(caption(daily),
              {"Tägliche Aufgabe", "Daily challenge", "Reto diario", "Sfida del giorno",
               "Задание дня", "Desafio diário", "Défi du jour", "Günün görevi", "Dagens utmaning"});
    translate(caption(language),
              {"Sprache ändern", "Change language", "Cambiar idioma", "Cambia lingua",
               "Сменить язык", "Mudar idioma", "Changer de langue", "Dili değiştir", "Byt språk"});

    kit::button(
        scene, root, "About", "Über Starsums", {-660, 440}, {440, 100}, palette::sea,
        [&profile] { profile.link(); }, 40.0f);
    auto& about = *root.find("About");
    kit::picture(scene, about, "Info", art::info, {-250, 0}, {80, 80});
    translate(caption(about),
              {"Über Starsums", "About Starsums", "Acerca de Starsums", "Info su Starsums",
               "О Starsums", "Sobre Starsums", "À propos", "Starsums hakkında", "Om Starsums"});
    auto& reset = kit::button(
        scene, root, "Reset", "Daten zurücksetzen", {-140, 440}, {520, 100}, palette::grey,
        [&profile] { profile.reset(); }, 40.0f);
    translate(caption(reset), {"Daten zurücksetzen", "Reset progress", "Borrar progreso",
                               "Azzera i progressi", "Сбросить прогресс", "Apagar progresso",
                               "Réinitialiser", "İlerlemeyi sıfırla", "Nollställ"});

    build_reset_dialog(scene, root, profile);
    build_language_panel(scene, root);
    root.add<game::screenshots>();
}

}  // namespace scenes
