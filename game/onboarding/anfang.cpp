/*
 * Runs the first-run profile entry and keeps the main menu's captions up to date. The start hook
 * registers what wakes the component and opens the panel while the completion mark is missing;
 * each update then refreshes the age and slider fields and writes the list that captions() builds
 * from them. The panel's buttons lead to fertig(), directly or through namefertig() and
 * alterauswahl(), and fertig() stores the profile. The field x connects the two halves: opening
 * the panel sets it to 1, which adds the age label to the list.
 */
#include "game/onboarding/anfang.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/platform/Numbers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/language/sprache.h"
#include "game/onboarding/name.h"
#include "game/state/Progress.h"
#include "game/state/SceneRefs.h"

namespace game {

namespace {

// The completion mark under keys::anfang3; any other stored number counts as onboarding still
// pending.
constexpr std::int32_t kCompleted = 2;
constexpr std::int32_t kGerman = 1;
// The stored age value is the chosen age plus this; screens show the value minus it.
constexpr std::int32_t kAgeOffset = 3;
// The top of the slider on the path through the name panel; an age of 99 is stored as 102.
constexpr float kFullAgeRange = 99.0f;

}  // namespace

void anfang::declare(engine::Fields& fields) {
    fields.add("panelalter", panelalter,
               "the first-run panel: name input, age slider, age label, terms line, done button");
    fields.add("panelname", panelname,
               "a separate name panel that asks for the name first, then the age");
    fields.add("slider", slider, "the age slider of the first-run panel");
    fields.add("alter", alter, "the label that follows the age slider while the age is chosen");
    fields.add("sname", sname, "the name watcher, which keeps the typed name");
    fields.add("animator", animator,
               "the hint played when done is pressed before the age was chosen");
    fields.add("spielername", spielername, "the translation of the player-name caption");
    fields.add("hiersp", hiersp, "the translation of the caption that asks for the name");
    fields.add("Spielernamet", Spielernamet, "the player-name caption");
    fields.add("hiereingebent", hiereingebent, "the caption that asks for the name");
    fields.add("altert", altert, "the caption of the age slider");
    fields.add("nutzungsbedienungen", nutzungsbedienungen, "the terms-of-use line");
    fields.add("nutz2", nutz2, "the linked words of the terms-of-use line");
    fields.add("alter2", alter2, "the caption of the main menu's change-age button, with the age");
    fields.add("play", play, "the main menu's play caption");
    fields.add("sprache", sprache, "the main menu's change-language caption");
    fields.add("zurücksetzten", zuruecksetzten, "the main menu's reset-data caption");
    fields.add("ja", ja, "the yes caption of the reset question");
    fields.add("nein", nein, "the no caption of the reset question");
    fields.add("alles", alles, "the reset question");
    fields.add("daily", daily, "the main menu's daily challenge caption");
    fields.add("image", image, "a main-menu picture whose artwork differs outside German");
    fields.add("sprite", sprite, "the artwork that picture shows outside German");
    fields.add("x", x, "1 while the age label follows the slider, 0 before the panel opens");
    fields.add("aendern", aendern, "true once the age slider was moved");
    fields.add("sliderr", sliderr, "the age slider's value of the current frame");
    fields.add("alter3", alter3, "the age shown: the stored age value minus 3");
    fields.add("alterlaenge", alterlaenge, "the chosen age, rounded");
    fields.add("spname", spname, "the stored name");
    fields.op("nameauswahl", "opens the first-run panel; the age label follows the slider",
              [this] { nameauswahl(); });
    fields.op("value", "notes that the age slider was moved", [this] { value(); });
    fields.op("fertig",
              "done: a hint while no age was chosen, otherwise stores name, age and completion",
              [this] { fertig(); });
    fields.op("namefertig", "done on the name panel: stores the name, then asks for the age",
              [this] { namefertig(); });
    fields.op("alterauswahl", "opens the age panel with the full age range",
              [this] { alterauswahl(); });
}

void anfang::show_translated_captions() {
    if (spielername != nullptr) set_text(Spielernamet, spielername->endwort);
    if (hiersp != nullptr) set_text(hiereingebent, hiersp->endwort);
}

// Watches first, then shows the translated words at once, so they do not wait for the first
// update. Opening the panel comes last.
void anfang::start() {
    watch_key(keys::spalter);
    watch_key(keys::sprache);
    if (slider != nullptr) watch(*slider);
    // Only the labels of the list matter here. Its texts are dropped, so it does no harm that
    // alter3 and sliderr have not been refreshed yet.
    for (const auto& [label, text] : captions()) {
        if (label != nullptr) watch(*label);
    }
    show_translated_captions();
    if (engine().prefs().get_int(keys::anfang3) != kCompleted) nameauswahl();
}

// Builds label and text pairs without writing anything, so the start hook can use the same list to
// find the labels to watch. It reads alter3, sliderr and x as they stand, and a pair may hold a
// null label.
std::vector<std::pair<engine::Label*, std::string>> anfang::captions() const {
    std::vector<std::pair<engine::Label*, std::string>> out;
    if (engine().prefs().get_int(keys::sprache) == kGerman) {
        // German captions come from the scene; only the one carrying a number is built here.
        out.emplace_back(alter2, "Alter ändern(" + std::to_string(alter3) + ")");
    } else {
        out.emplace_back(play, "PLAY");
        out.emplace_back(sprache, "Change Language");
        out.emplace_back(alter2, "Change Age (" + std::to_string(alter3) + ")");
        out.emplace_back(zuruecksetzten, "Reset data");
        out.emplace_back(ja, "YES");
        out.emplace_back(nein, "NO");
        out.emplace_back(alles, "Reset all data?");
        out.emplace_back(daily, "Daily Challenge");
        out.emplace_back(altert, "AGE:");
        out.emplace_back(nutzungsbedienungen, "By continuing you accept the");
        out.emplace_back(nutz2, "terms of use");
    }
    // Read anew on each call, so a translated word that changed since the start hook is picked up
    // by the next update.
    if (spielername != nullptr) out.emplace_back(Spielernamet, spielername->endwort);
    if (hiersp != nullptr) out.emplace_back(hiereingebent, hiersp->endwort);
    // Until a panel was opened the age label is left out and keeps the text it has.
    if (x == 1) out.emplace_back(alter, engine::format_0(sliderr));
    return out;
}

// Undoes the offset that fertig() adds: a stored 12 gives 9.
std::int32_t anfang::stored_age() const {
    return engine::wrap_add(engine().prefs().get_int(keys::spalter), -kAgeOffset);
}

bool anfang::shows_sprite() const {
    return image != nullptr && engine().prefs().get_int(keys::sprache) != kGerman;
}

void anfang::update() {
    sleep();
    // alter3 and sliderr have to be refreshed before captions() runs, or the captions would show
    // the values of the previous pass.
    alter3 = stored_age();
    if (shows_sprite()) image->set_sprite(sprite);
    if (slider != nullptr) sliderr = slider->value();
    for (const auto& [label, text] : captions()) set_text(label, text);
}

// Leaves the slider's maximum as it is, unlike alterauswahl().
void anfang::nameauswahl() {
    set_active(panelalter, true);
    x = 1;
}

void anfang::value() {
    // Nothing in this class sets this back to false, so one move of the slider is enough for
    // fertig() to accept the age, even if the slider ends up where it began.
    aendern = true;
    tell_watchers();
}

// Takes the age from sliderr, the value of the last update, and not from the slider itself.
void anfang::fertig() {
    if (!aendern) {
        // The player has not chosen an age yet: point at the slider and keep the panel open.
        if (animator != nullptr) {
            animator->play("alter");
            animator->set_bool("fertig", true);
        }
        return;
    }
    auto& prefs = engine().prefs();
    // A value halfway between two ages goes to the even one: 7.5 and 8.5 both give 8, which is
    // stored as 11.
    alterlaenge = engine::round_half_even(sliderr);
    prefs.set_int(keys::spalter, engine::wrap_add(alterlaenge, kAgeOffset));
    // The name is read again here, so an edit made after namefertig() still counts. Without a name
    // watcher spname keeps its earlier value.
    if (sname != nullptr) spname = sname->Spielername;
    prefs.set_string(keys::name, spname);
    prefs.set_int(keys::anfang3, kCompleted);
    // Released only after age, name and completion mark are all written; a release further up
    // would let the store commit a part of the profile.
    m_profile_hold.release();
    set_active(panelalter, false);
}

void anfang::namefertig() {
    // The hold has to start before the name is written. The check keeps a hold from an earlier
    // press in place, so pressing done again does not replace it.
    if (!m_profile_hold.active()) m_profile_hold = engine().prefs().hold();
    if (sname != nullptr) spname = sname->Spielername;
    engine().prefs().set_string(keys::name, spname);
    set_active(panelname, false);
    alterauswahl();
}

void anfang::alterauswahl() {
    // The range is widened before the panel appears, so the player can reach every age up to 99
    // from the first touch.
    if (slider != nullptr) slider->set_max(kFullAgeRange);
    set_active(panelalter, true);
    x = 1;
}

}  // namespace game
