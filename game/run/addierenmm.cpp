#include "game/run/addierenmm.h"

#include <array>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/platform/Numbers.h"
#include "engine/ui/Label.h"
#include "game/run/AnswerLabels.h"
#include "game/state/Progress.h"
#include "game/state/SceneRefs.h"

namespace game {

namespace {

using engine::wrap_add;
using engine::wrap_mul;
using engine::wrap_sub;

// The multiplication mode's keys carry no suffix.
const std::string kMultiplicationSuffix;

std::string pair(std::int32_t a, std::int32_t b) {
    return std::to_string(a) + "*" + std::to_string(b);
}

}  // namespace

void addierenmm::declare(engine::Fields& f) {
    declare_run(f);
    f.op("neu", "shows the correct mark and starts the pause before the next question",
         [this] { neu(); });
}

// --- start and frames --------------------------------------------------------------------

void addierenmm::start() {
    begin_level(kMultiplicationSuffix);
    auto& prefs = engine().prefs();
    s1 = prefs.get_int(keys::s1(kMultiplicationSuffix));
    s2 = prefs.get_int(keys::s2(kMultiplicationSuffix));
}

void addierenmm::update() {
    answer_clock_music_and_opening();
    result_sequences();
    next_question_delay(0);
    if (st == 2) star_award();
}

// --- questions ---------------------------------------------------------------------------

void addierenmm::neu2a() {
    count_question();

    zufallx = draw(1, 4);
    x = draw(s1, s2);
    y = draw(s1, s2);
    yplus1 = wrap_add(y, 1);
    ergebnis = wrap_mul(x, y);
    if (zufallx == 1) {
        product_question();
    } else if (zufallx == 2) {
        missing_factor_question();
    } else {
        factor_pair_question();
    }
    const std::array<std::string, 4> answers =
        zufallx == 3
            ? std::array<std::string, 4>{pair(aaa, bbb), pair(ff, ll), pair(q, ee), pair(x, y)}
            : std::array<std::string, 4>{std::to_string(e1), std::to_string(e2), std::to_string(e3),
                                         std::to_string(e4)};
    const AnswerSlots slots = place_answers(engine().random(), answers, {t1, t2, t3, t4});
    u1 = slots.u1;
    u2 = slots.u2;
    u3 = slots.u3;
    h = slots.h;
    o = 2;
    m_answer_seconds = 0.0f;
}

void addierenmm::product_question() {
    set_text(aufgabe, std::to_string(x) + " * " + std::to_string(y) + " = ?");
    z1 = draw(1, 7);
    gg = draw(1, 3);
    e1 = wrap_add(ergebnis, z1);
    e2 = gg == 1 ? wrap_sub(ergebnis, 10) : wrap_add(ergebnis, 10);
    e3 = wrap_mul(x, yplus1);
    e4 = ergebnis;
}

void addierenmm::missing_factor_question() {
    set_text(aufgabe, std::to_string(x) + "* ? =" + std::to_string(ergebnis));
    z1 = draw(1, 7);
    // A factor range that includes 0 can draw x = 0, and "0 * ? = 0" has no single answer:
    // the missing factor is then taken as 0, as the general level run does, and the run goes on.
    const std::int32_t m = engine::div_or(ergebnis, x, 0);
    e1 = wrap_add(m, z1);
    e2 = wrap_sub(m, z1);
    e3 = wrap_mul(yplus1, m);
    e4 = m;
}

void addierenmm::factor_pair_question() {
    set_text(aufgabe, std::to_string(ergebnis) + " = ?");
    q = x >= 2 ? wrap_sub(x, 1) : wrap_sub(1, x);
    dd = static_cast<float>(draw(1, 3));
    gg = draw(1, 3);
    aaa = wrap_mul(2, y);
    bbb = wrap_mul(2, x);
    if (dd == 1.0f) {
        ee = wrap_add(y, 10);
        ff = wrap_sub(x, 1);
    } else {
        // ee keeps its value from an earlier question (0 at the start of the run).
        ff = wrap_add(x, 1);
    }
    ll = gg == 1 ? y : wrap_add(y, 2);
    if (ergebnis == 0) aaa = wrap_add(wrap_mul(2, y), 1);
    if (wrap_mul(ff, ll) == ergebnis) ff = wrap_add(ff, 1);
    if (wrap_mul(ee, q) == ergebnis) q = wrap_add(q, 1);
}

// --- history and won run -----------------------------------------------------------------

std::int32_t addierenmm::history_mode() const {
    return kMultiplication;
}

void addierenmm::count_won_run() {
    // Every won run counts in its tier, repeated levels included; this opens the next level.
    auto& prefs = engine().prefs();
    const std::string counter = keys::tier_counter(level2, kMultiplicationSuffix);
    prefs.set_int(counter, wrap_add(prefs.get_int(counter), 1));
}

void addierenmm::store_stars(bool /*two*/, bool /*three*/) {
    // The count written is the run's final one from the first frame on, while the stars still
    // pop in one by one: a player who leaves during the award keeps every star earned.
    book_stars(earned_stars());
}

void addierenmm::book_stars(std::int32_t stars) {
    // The stars of this run replace whatever the level held, even a better count.
    auto& prefs = engine().prefs();
    prefs.set_int(keys::star(level2, kMultiplicationSuffix), stars);
    prefs.set_int(keys::completion(level2, kMultiplicationSuffix), level2);
}

}  // namespace game
