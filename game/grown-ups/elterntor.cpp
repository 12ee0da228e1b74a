/*
 * Guards a screen with a multiplication typed on a number pad and slows down repeated wrong tries.
 * Opening the gate draws a sum, the digits gather in eingabe, and the check either loads the
 * grown-ups' scene or counts a mistake and draws another sum. The count and the end of a wait are
 * kept in the store, and the start hook reads them back. While warten is above 0, typing, deleting
 * and checking do nothing. The label anzeige serves both the digits and the countdown, so
 * whichever is written last is what shows.
 */
#include "game/grown-ups/elterntor.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Numbers.h"
#include "engine/platform/Random.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Label.h"
#include "game/state/SceneIndex.h"
#include "game/state/SceneRefs.h"

namespace game {

namespace {

// The largest product asked is 49 × 9 = 441, so four digits leave room for one more than is
// needed.
constexpr std::size_t kMaxDigits = 4;

// Kept in the store, so that closing the gate or leaving the menu starts no fresh count.
constexpr const char* kWrongKey = "gate_wrong_tries";
// Holds the moment the wait ends, not the seconds left, so the wait also runs on while the game is
// closed.
constexpr const char* kWaitUntilKey = "gate_wait_until";

// Two-digit factors whose products a young child cannot do in the head (the round tens are
// left out), times 3 to 9.
bool plain_factor(std::int32_t a) {
    return a >= 12 && a <= 49 && a % 10 != 0;
}

}  // namespace

void elterntor::declare(engine::Fields& f) {
    f.add("a", a, "the two-digit factor of the gate's sum");
    f.add("b", b, "the one-digit factor of the gate's sum");
    f.add("eingabe", eingabe, "the digits typed so far (at most four)");
    f.add("fehler", fehler, "wrong products in a row since the gate last opened the screen");
    f.add("warten", warten, "seconds until the pad takes digits again (0: it takes them now)");
    f.add("panel", panel, "the gate's panel");
    f.add("aufgabe", aufgabe, "the label that shows the gate's sum");
    f.add("anzeige", anzeige, "the label that shows the digits typed");
    f.add("nochmal", nochmal, "the words shown after a wrong product");
    f.add("wartehinweis", wartehinweis, "the words shown while the pad waits");
    f.op("oeffnen", "opens the gate with a new sum", [this] { oeffnen(); });
    f.op("schliessen", "closes the gate", [this] { schliessen(); });
    f.op_int("ziffer", "types a digit 0 to 9", [this](std::int32_t d) { ziffer(d); });
    f.op("loeschen", "takes back the last digit", [this] { loeschen(); });
    f.op("pruefen", "checks the typed product: the right one opens the grown-ups' screen",
         [this] { pruefen(); });
}

float elterntor::wait_after(std::int32_t wrong) {
    if (wrong < 3) return 0.0f;
    // The third mistake gives 5 s, the fourth 10, the fifth 20 and the ninth 320; the tenth would
    // give 640 and is cut to 600. Capping the exponent at 16 keeps the power finite for large
    // counts without changing a result.
    const float doubled =
        first_wait_seconds * std::exp2(static_cast<float>(std::min(wrong - 3, 16)));
    return std::min(doubled, longest_wait_seconds);
}

void elterntor::start() {
    fehler = engine().prefs().get_int(kWrongKey);
    warten = wait_left();
}

float elterntor::wait_left() const {
    // A missing or unreadable time counts as no wait.
    const auto until = engine::DateTime::parse_o(engine().prefs().get_string(kWaitUntilKey));
    if (!until) return 0.0f;
    // A tick is 100 nanoseconds, so 50,000,000 ticks are 5 seconds.
    const double seconds = static_cast<double>(until->ticks - engine().clock().now().ticks) / 1.0e7;
    // A clock set back by more than the longest wait does not stretch it.
    if (!(seconds > 0.0)) return 0.0f;
    return static_cast<float>(std::min<double>(seconds, longest_wait_seconds));
}

void elterntor::update() {
    sleep();
    if (warten <= 0.0f) return;
    // Worked out anew from the stored end instead of taking off frame time, so a late wake-up does
    // not lengthen the wait.
    warten = wait_left();
    if (warten <= 0.0f) {
        engine().prefs().remove(kWaitUntilKey);
        hide(wartehinweis);
        set_text(anzeige, eingabe);
        return;
    }
    show_wait();
    // The seconds shown count down once a second.
    const float fraction = warten - std::floor(warten);
    // Wakes when the rounded-up number changes: at 4.3 s the label shows 0:05, and 0.3 s later it
    // is due to show 0:04. On a whole second the next change is a full second away.
    wake_after(fraction > 0.0f ? static_cast<double>(fraction) : 1.0);
}

void elterntor::show_wait() {
    show(wartehinweis);
    hide(nochmal);
    // The seconds left as a clock shows them ("0:05"), not to be taken for typed digits.
    const auto left = static_cast<std::int32_t>(std::ceil(warten));
    set_text(anzeige, engine::minutes_seconds(left / 60, left % 60));
}

void elterntor::new_sum() {
    // Every product of the set once before any comes again; never the one just asked.
    std::vector<std::pair<std::int32_t, std::int32_t>> fresh;
    for (std::int32_t x = 12; x <= 49; ++x) {
        if (!plain_factor(x)) continue;
        for (std::int32_t y = 3; y <= 9; ++y) {
            // m_asked holds products, not pairs: once 72 was asked, 12 × 6, 18 × 4 and 24 × 3 are
            // all left out.
            if (m_asked.count(x * y) == 0) fresh.emplace_back(x, y);
        }
    }
    // When the products run out, only the latest one stays barred. The second call therefore finds
    // sums again and goes no deeper.
    if (fresh.empty()) {
        const std::int32_t last = engine::wrap_mul(a, b);
        m_asked.clear();
        m_asked.insert(last);
        return new_sum();
    }
    const auto pick = static_cast<std::size_t>(
        engine().gate_random().range(0, static_cast<std::int32_t>(fresh.size())));
    a = fresh[pick].first;
    b = fresh[pick].second;
    m_asked.insert(a * b);
    eingabe.clear();
    set_text(aufgabe, std::to_string(a) + " × " + std::to_string(b) + " = ?");
    set_text(anzeige, "");
}

void elterntor::oeffnen() {
    // Comes before the wait is shown, because new_sum blanks anzeige and would wipe the countdown.
    new_sum();
    hide(nochmal);
    hide(wartehinweis);
    warten = wait_left();
    if (warten > 0.0f) show_wait();
    show(panel);
}

void elterntor::schliessen() {
    hide(panel);
}

void elterntor::ziffer(std::int32_t digit) {
    if (warten > 0.0f) return;
    if (digit < 0 || digit > 9 || eingabe.size() >= kMaxDigits) return;
    // A leading zero is no part of any product asked here.
    if (eingabe.empty() && digit == 0) return;
    eingabe += static_cast<char>('0' + digit);
    set_text(anzeige, eingabe);
}

void elterntor::loeschen() {
    if (warten > 0.0f) return;
    if (!eingabe.empty()) eingabe.pop_back();
    set_text(anzeige, eingabe);
}

void elterntor::pruefen() {
    // Pressing check with nothing typed does not count as a mistake.
    if (warten > 0.0f || eingabe.empty()) return;
    auto& prefs = engine().prefs();
    // Comparing as text works because ziffer refuses a leading zero.
    if (eingabe == std::to_string(engine::wrap_mul(a, b))) {
        fehler = 0;
        prefs.remove(kWrongKey);
        prefs.remove(kWaitUntilKey);
        hide(panel);
        engine().scenes().load(scene::kGrownUps);
        return;
    }
    fehler = engine::wrap_add(fehler, 1);
    // Stored at once, so leaving right after a mistake does not lose it.
    prefs.set_int(kWrongKey, fehler);
    show(nochmal);
    new_sum();
    const float wait = wait_after(fehler);
    if (wait > 0.0f) {
        engine::DateTime until = engine().clock().now();
        // The cast drops fractions of a second, but the waits from 5 to 600 are whole numbers.
        until.ticks += static_cast<std::int64_t>(wait) * 10000000;
        prefs.set_string(kWaitUntilKey, until.format_o());
        warten = wait;
        show_wait();
    }
}

}  // namespace game
