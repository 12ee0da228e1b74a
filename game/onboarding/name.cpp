#include "game/onboarding/name.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"

namespace game {

void name::declare(engine::Fields& fields) {
    fields.add("input", input);
    fields.add("vonzehn", vonzehn);
    fields.add("Spielername", Spielername);
}

void name::update() {
    if (input != nullptr) Spielername = input->text();
    // Characters, not bytes: a name with umlauts or Cyrillic letters counts like any other.
    // The counter always reads against ten, whatever limit the scene gives the field.
    if (vonzehn != nullptr) {
        vonzehn->set_text(std::to_string(engine::utf8_length(Spielername)) + "/10");
    }
}

}  // namespace game
