/*
 * Copies one resolved translation onto one label in the start hook, and leaves the label as it is
 * when either field is unset.
 */
#include "game/language/sprachelabel.h"

#include "engine/core/Fields.h"
#include "engine/ui/Label.h"
#include "game/language/sprache.h"

namespace game {

void sprachelabel::declare(engine::Fields& fields) {
    fields.add("text", text, "the label that gets the translated text");
    fields.add("sprache", sprache, "the translation it shows");
}

void sprachelabel::start() {
    if (text != nullptr && sprache != nullptr) text->set_text(sprache->endwort);
}

}  // namespace game
