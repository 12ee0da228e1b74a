/*
 * Guards a screen with a multiplication typed on a number pad. Opening the gate resets the error
 * count, draws a sum and shows the panel; digits collect as text in eingabe until the check
 * compares them with the product. A match loads the grown-ups' scene, while a miss counts an error
 * and draws a new sum.
 */
#include "game/menus/elterntor.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Numbers.h"
#include "engine/platform/Random.h"
#include "engine/ui/Label.h"
#include "game/state/SceneIndex.h"
#include "game/state/SceneRefs.h"

namespace game {

namespace {

constexpr std::size_t kMaxDigits = 4;

}  // namespace

void elterntor::declare(engine::Fields& f) {
    f.add("a", a);
    f.add("b", b);
    f.add("eingabe", eingabe);
    f.add("fehler", fehler);
    f.add("panel", panel);
    f.add("aufgabe", aufgabe);
    f.add("anzeige", anzeige);
    f.add("nochmal", nochmal);
    f.op("oeffnen", [this] { oeffnen(); });
    f.op("schliessen", [this] { schliessen(); });
    f.op_int("ziffer", [this](std::int32_t d) { ziffer(d); });
    f.op("loeschen", [this] { loeschen(); });
    f.op("pruefen", [this] { pruefen(); });
}

void elterntor::new_sum() {
    // The decorative source, so that draws queued for the game's own rules stay exact.
    a = engine().fx_random().range(12, 30);
    b = engine().fx_random().range(6, 10);
    eingabe.clear();
    set_text(aufgabe, std::to_string(a) + " × " + std::to_string(b) + " = ?");
    set_text(anzeige, "");
}

void elterntor::oeffnen() {
    fehler = 0;
    new_sum();
    // Removes the hint that a wrong product may have left visible the last time.
    hide(nochmal);
    show(panel);
}

void elterntor::schliessen() {
    hide(panel);
}

void elterntor::ziffer(std::int32_t digit) {
    // The largest product is 29 × 9 = 261, so the limit of four digits never blocks a right
    // answer.
    if (digit < 0 || digit > 9 || eingabe.size() >= kMaxDigits) return;
    // A leading zero is no part of any product asked here.
    if (eingabe.empty() && digit == 0) return;
    eingabe += static_cast<char>('0' + digit);
    set_text(anzeige, eingabe);
}

void elterntor::loeschen() {
    if (!eingabe.empty()) eingabe.pop_back();
    set_text(anzeige, eingabe);
}

void elterntor::pruefen() {
    // An empty entry is not counted as an error and keeps the current sum.
    if (eingabe.empty()) return;
    // The comparison is between texts: 17 × 8 needs exactly "136", so "0136" would fail.
    if (eingabe == std::to_string(engine::wrap_mul(a, b))) {
        hide(panel);
        engine().scenes().load(scene::kGrownUps);
        return;
    }
    fehler = engine::wrap_add(fehler, 1);
    show(nochmal);
    new_sum();
}

}  // namespace game
