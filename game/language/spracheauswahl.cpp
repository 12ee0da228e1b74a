/*
 * Puts translated mode names on the labels of a mode menu. The declared fields bind each label and
 * its translation by name; the start hook then hands label and translation pairs to one helper,
 * which reads the finished text from endwort. That text must be resolved before the start hook
 * runs, because nothing here copies it again later.
 */
#include "game/language/spracheauswahl.h"

#include "engine/core/Fields.h"
#include "engine/ui/Label.h"
#include "game/language/sprache.h"

namespace game {

namespace {

// With either side unset the pair is skipped, so a label without a translation keeps the text it
// already has.
void relay(engine::Label* label, const sprache* source) {
    if (label != nullptr && source != nullptr) label->set_text(source->endwort);
}

}  // namespace

void spracheauswahl::declare(engine::Fields& fields) {
    fields.add("add", add, "the label of the addition mode's name");
    fields.add("mult", mult, "the label of the multiplication mode's name");
    fields.add("div", div, "the label of the division mode's name");
    fields.add("pot", pot, "the label of the squares mode's name");
    fields.add("wurz", wurz, "the label of the square roots mode's name");
    fields.add("gem", gem, "the label of the mixed mode's name");
    fields.add("sub", sub, "the label of the subtraction mode's name");
    fields.add("adds", adds, "the translation of the addition mode's name");
    fields.add("mults", mults, "the translation of the multiplication mode's name");
    fields.add("divs", divs, "the translation of the division mode's name");
    fields.add("pots", pots, "the translation of the squares mode's name");
    fields.add("wurzs", wurzs, "the translation of the square roots mode's name");
    fields.add("gems", gems, "the translation of the mixed mode's name");
    fields.add("subs", subs, "the translation of the subtraction mode's name");
}

void spracheauswahl::start() {
    relay(mult, mults);
    relay(pot, pots);
    relay(wurz, wurzs);
    relay(sub, subs);
    relay(gem, gems);
}

}  // namespace game
