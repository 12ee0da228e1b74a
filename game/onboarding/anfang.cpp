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

constexpr std::int32_t kCompleted = 2;
constexpr std::int32_t kGerman = 1;
// The stored age value is the chosen age plus this; screens show the value minus it.
constexpr std::int32_t kAgeOffset = 3;
constexpr float kFullAgeRange = 99.0f;

}  // namespace

void anfang::declare(engine::Fields& fields) {
    fields.add("panelalter", panelalter);
    fields.add("panelname", panelname);
    fields.add("slider", slider);
    fields.add("alter", alter);
    fields.add("sname", sname);
    fields.add("animator", animator);
    fields.add("spielername", spielername);
    fields.add("hiersp", hiersp);
    fields.add("Spielernamet", Spielernamet);
    fields.add("hiereingebent", hiereingebent);
    fields.add("altert", altert);
    fields.add("nutzungsbedienungen", nutzungsbedienungen);
    fields.add("nutz2", nutz2);
    fields.add("alter2", alter2);
    fields.add("play", play);
    fields.add("sprache", sprache);
    fields.add("zurücksetzten", zuruecksetzten);
    fields.add("ja", ja);
    fields.add("nein", nein);
    fields.add("alles", alles);
    fields.add("daily", daily);
    fields.add("image", image);
    fields.add("sprite", sprite);
    fields.add("x", x);
    fields.add("aendern", aendern);
    fields.add("sliderr", sliderr);
    fields.add("alter3", alter3);
    fields.add("alterlaenge", alterlaenge);
    fields.add("spname", spname);
    fields.op("nameauswahl", [this] { nameauswahl(); });
    fields.op("value", [this] { value(); });
    fields.op("fertig", [this] { fertig(); });
    fields.op("namefertig", [this] { namefertig(); });
    fields.op("alterauswahl", [this] { alterauswahl(); });
}

void anfang::show_translated_captions() {
    if (spielername != nullptr) set_text(Spielernamet, spielername->endwort);
    if (hiersp != nullptr) set_text(hiereingebent, hiersp->endwort);
}

void anfang::start() {
    watch_key(keys::spalter);
    watch_key(keys::sprache);
    if (slider != nullptr) watch(*slider);
    for (const auto& [label, text] : captions()) {
        if (label != nullptr) watch(*label);
    }
    show_translated_captions();
    if (engine().prefs().get_int(keys::anfang3) != kCompleted) nameauswahl();
}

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
    if (spielername != nullptr) out.emplace_back(Spielernamet, spielername->endwort);
    if (hiersp != nullptr) out.emplace_back(hiereingebent, hiersp->endwort);
    if (x == 1) out.emplace_back(alter, engine::format_0(sliderr));
    return out;
}

std::int32_t anfang::stored_age() const {
    return engine::wrap_add(engine().prefs().get_int(keys::spalter), -kAgeOffset);
}

bool anfang::shows_sprite() const {
    return image != nullptr && engine().prefs().get_int(keys::sprache) != kGerman;
}

void anfang::update() {
    sleep();
    alter3 = stored_age();
    if (shows_sprite()) image->set_sprite(sprite);
    if (slider != nullptr) sliderr = slider->value();
    for (const auto& [label, text] : captions()) set_text(label, text);
}

void anfang::nameauswahl() {
    set_active(panelalter, true);
    x = 1;
}

void anfang::value() {
    aendern = true;
    tell_watchers();
}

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
    alterlaenge = engine::round_half_even(sliderr);
    prefs.set_int(keys::spalter, engine::wrap_add(alterlaenge, kAgeOffset));
    if (sname != nullptr) spname = sname->Spielername;
    prefs.set_string(keys::name, spname);
    prefs.set_int(keys::anfang3, kCompleted);
    m_profile_hold.release();
    set_active(panelalter, false);
}

void anfang::namefertig() {
    if (!m_profile_hold.active()) m_profile_hold = engine().prefs().hold();
    if (sname != nullptr) spname = sname->Spielername;
    engine().prefs().set_string(keys::name, spname);
    set_active(panelname, false);
    alterauswahl();
}

void anfang::alterauswahl() {
    if (slider != nullptr) slider->set_max(kFullAgeRange);
    set_active(panelalter, true);
    x = 1;
}

}  // namespace game
