#include "game/language/spracheauswahl.h"

#include "engine/core/Fields.h"
#include "engine/ui/Label.h"
#include "game/language/sprache.h"

namespace game {

namespace {

void relay(engine::Label* label, const sprache* source) {
    if (label != nullptr && source != nullptr) label->set_text(source->endwort);
}

}  // namespace

void spracheauswahl::declare(engine::Fields& fields) {
    fields.add("add", add);
    fields.add("mult", mult);
    fields.add("div", div);
    fields.add("pot", pot);
    fields.add("wurz", wurz);
    fields.add("gem", gem);
    fields.add("sub", sub);
    fields.add("adds", adds);
    fields.add("mults", mults);
    fields.add("divs", divs);
    fields.add("pots", pots);
    fields.add("wurzs", wurzs);
    fields.add("gems", gems);
    fields.add("subs", subs);
}

void spracheauswahl::start() {
    relay(mult, mults);
    relay(pot, pots);
    relay(wurz, wurzs);
    relay(sub, subs);
    relay(gem, gems);
}

}  // namespace game
