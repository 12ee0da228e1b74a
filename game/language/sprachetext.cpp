#include "game/language/sprachetext.h"

#include "engine/core/Fields.h"
#include "engine/ui/Label.h"
#include "game/language/sprache.h"

namespace game {

namespace {

void relay(engine::Label* label, const class sprache* source) {
    if (label != nullptr && source != nullptr) label->set_text(source->endwort);
}

}  // namespace

void sprachetext::declare(engine::Fields& fields) {
    fields.add("verloren", verloren);
    fields.add("punkte", punkte);
    fields.add("zeitbonus", zeitbonus);
    fields.add("insgesamt", insgesamt);
    fields.add("punkte2", punkte2);
    fields.add("zeitbonus2", zeitbonus2);
    fields.add("insgesamt2", insgesamt2);
    fields.add("sprache", sprache);
    fields.add("sprache2", sprache2);
    fields.add("sprache3", sprache3);
    fields.add("sprache4", sprache4);
}

void sprachetext::start() {
    relay(verloren, sprache);
    relay(punkte, sprache2);
    relay(zeitbonus, sprache3);
    relay(insgesamt, sprache4);
    relay(punkte2, sprache2);
    relay(zeitbonus2, sprache3);
    relay(insgesamt2, sprache4);
}

}  // namespace game
