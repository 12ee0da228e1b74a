#include "game/onboarding/name.h"

#include "engine/core/Fields.h"
#include "engine/text/Graphemes.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"

namespace game {

void name::declare(engine::Fields& fields) {
    fields.add("input", input, "the name input of the first-run panel");
    fields.add("vonzehn", vonzehn, "the counter of characters used out of ten");
    fields.add("Spielername", Spielername, "the name typed so far");
}

// The characters a reader sees, not bytes or code points: a name with umlauts, Arabic letters,
// a decomposed accent or an emoji counts as the field's limit does. The counter always reads
// against ten, whatever limit the scene gives the field.
std::string name::counter_text() const {
    return std::to_string(engine::grapheme_count(Spielername)) + "/10";
}

void name::start() {
    if (input != nullptr) watch(*input);
}

void name::update() {
    sleep();
    if (input != nullptr) Spielername = input->text();
    if (vonzehn != nullptr) vonzehn->set_text(counter_text());
}

}  // namespace game
