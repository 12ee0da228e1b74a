#include "game/onboarding/name.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"

namespace game {

void name::declare(engine::Fields& fields) {
    fields.add("input", input);
    fields.add("vonzehn", vonzehn);
    fields.add("Spielername", Spielername);
}

// Characters, not bytes: a name with umlauts or Cyrillic letters counts like any other. The
// counter always reads against ten, whatever limit the scene gives the field.
std::string name::counter_text() const {
    return std::to_string(engine::utf8_length(Spielername)) + "/10";
}

void name::update() {
    if (input != nullptr) Spielername = input->text();
    if (vonzehn != nullptr) vonzehn->set_text(counter_text());
}

double name::next_update_in() const {
    if (input != nullptr && input->text() != Spielername) return 0.0;
    if (vonzehn != nullptr && vonzehn->text() != counter_text()) return 0.0;
    return never;
}

}  // namespace game
