/*
 * Lets a grown-up edit the set of fact families and writes each change to the preferences at once,
 * so there is no separate save step. The stored set and the daily switch are loaded at the start;
 * after that the members are the working copy and the chips are painted from them. Changes to the
 * set go through keep(), which stores and repaints, while the daily switch has a key of its own
 * and leaves the set alone.
 */
#include "game/facts/FactSetChooser.h"

#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "game/facts/DailyFacts.h"
#include "game/language/sprache.h"
#include "game/state/SceneRefs.h"

namespace game::fluency {

void FactSetChooser::declare(engine::Fields& f) {
    f.add("code_text", code_text, "the code of the chosen fact set, to share with another device");
    f.add("message", message, "the line that answers a typed code");
    f.op_int("waehlen", "turns the given chip's fact family on or off",
             [this](std::int32_t chip) { waehlen(chip); });
    f.op("uebernehmen", "takes the fact set of the code typed into the field",
         [this] { uebernehmen(); });
    f.op("loeschen", "forgets the chosen set: the practice picks by age again",
         [this] { loeschen(); });
    f.op("taeglich", "lets the daily challenge's mixed run ask the chosen set, or stops it",
         [this] { taeglich(); });
}

// A translation that is not wired up or has no text yet gives the English fallback, so the line is
// not left blank.
std::string FactSetChooser::word(const game::sprache* w, const char* fallback) const {
    return w != nullptr && !w->endwort.empty() ? w->endwort : std::string(fallback);
}

void FactSetChooser::start() {
    // A stored text that from_code() refuses, an empty one included, counts as no set chosen.
    const auto stored = FactSet::from_code(engine().prefs().get_string(FactSet::kKey));
    m_set = stored ? *stored : FactSet{};
    m_daily = engine().prefs().get_int(kDailyFactsKey) == 1;
    paint();
}

void FactSetChooser::waehlen(std::int32_t chip) {
    // The chip number comes from the scene's wiring, so it is checked before it is used as an
    // index into families.
    if (chip < 0 || chip >= static_cast<std::int32_t>(families.size())) return;
    const std::int32_t family = families[static_cast<std::size_t>(chip)];
    m_set.set(family, !m_set.has(family));
    set_text(message, "");
    keep();
}

void FactSetChooser::uebernehmen() {
    const auto taken = input ? FactSet::from_code(input->text()) : std::nullopt;
    // A refused code changes neither the set nor the field, so the typed text stays there to be
    // corrected.
    if (!taken) {
        set_text(message, word(wort_falsch, "That code is not right. Check each letter."));
        return;
    }
    m_set = *taken;
    if (input) input->set_text("");
    keep();
    // A valid code can carry no family at all. keep() has then removed the key, and the line has
    // to say that age decides instead of "Taken over."
    set_text(message, m_set.empty() ? word(wort_keins, "The game picks the facts by age.")
                                    : word(wort_uebernommen, "Taken over."));
}

void FactSetChooser::loeschen() {
    m_set = FactSet{};
    keep();
    set_text(message, word(wort_keins, "The game picks the facts by age."));
}

void FactSetChooser::taeglich() {
    m_daily = !m_daily;
    engine::PreferenceStore& prefs = engine().prefs();
    if (m_daily) {
        prefs.set_int(kDailyFactsKey, 1);
    } else {
        // start() takes only the value 1 as on, so removing the key is enough to switch this off.
        prefs.remove(kDailyFactsKey);
    }
    set_text(message, "");
    paint();
}

void FactSetChooser::keep() {
    engine::PreferenceStore& prefs = engine().prefs();
    if (m_set.empty()) {
        prefs.remove(FactSet::kKey);
    } else {
        prefs.set_string(FactSet::kKey, m_set.code());
    }
    paint();
}

namespace {

void paint_chip(engine::Object* chip, bool on) {
    if (chip == nullptr) return;
    if (auto* image = chip->get<engine::Image>()) {
        image->set_color(on ? FactSetChooser::kOn : FactSetChooser::kOff);
    }
    if (engine::Object* tick = chip->find("Tick")) tick->set_active(on);
}

}  // namespace

void FactSetChooser::paint() {
    // Chips and families belong together by index; the loop stops at the shorter list, so a chip
    // without a family is not painted.
    for (std::size_t i = 0; i < chips.size() && i < families.size(); ++i) {
        paint_chip(chips[i], m_set.has(families[i]));
    }
    paint_chip(daily, m_daily);
    set_text(code_text, m_set.empty() ? "–" : m_set.code());
}

}  // namespace game::fluency
