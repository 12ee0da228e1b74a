/*
 * Fills the captions of the lost and won panels from four translations. The fields are bound by
 * name through declare, and the start hook then passes each label with its translation to one
 * helper, which copies endwort once. The translations must therefore be resolved before that hook
 * runs.
 */
#include "game/language/sprachetext.h"

#include "engine/core/Fields.h"
#include "engine/ui/Label.h"
#include "game/language/sprache.h"

namespace game {

namespace {

// A missing label or translation skips just this pair; the other captions are still set.
void relay(engine::Label* label, const class sprache* source) {
    if (label != nullptr && source != nullptr) label->set_text(source->endwort);
}

}  // namespace

void sprachetext::declare(engine::Fields& fields) {
    fields.add("verloren", verloren, "the lost panel's heading");
    fields.add("punkte", punkte, "the lost panel's score caption");
    fields.add("zeitbonus", zeitbonus, "the lost panel's time bonus caption");
    fields.add("insgesamt", insgesamt, "the lost panel's total caption");
    fields.add("punkte2", punkte2, "the won panel's score caption");
    fields.add("zeitbonus2", zeitbonus2, "the won panel's time bonus caption");
    fields.add("insgesamt2", insgesamt2, "the won panel's total caption");
    fields.add("sprache", sprache, "the translation of the lost panel's heading");
    fields.add("sprache2", sprache2, "the translation of the score caption");
    fields.add("sprache3", sprache3, "the translation of the time bonus caption");
    fields.add("sprache4", sprache4, "the translation of the total caption");
}

void sprachetext::start() {
    relay(verloren, sprache);
    relay(punkte, sprache2);
    relay(zeitbonus, sprache3);
    relay(insgesamt, sprache4);
    // The won panel reuses the lost panel's score, bonus and total translations, so changing one
    // of these changes both panels.
    relay(punkte2, sprache2);
    relay(zeitbonus2, sprache3);
    relay(insgesamt2, sprache4);
}

}  // namespace game
