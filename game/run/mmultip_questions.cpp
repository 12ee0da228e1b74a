// The question generator of the level run: operands, question texts, wrong answers with their
// repairs, and the placement of the four answers. Every draw goes through draw() in the order
// the rules give, so a queued sequence of results reproduces a question exactly.

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Numbers.h"
#include "engine/platform/Random.h"
#include "engine/ui/Label.h"
#include "game/run/mmultip.h"
#include "game/state/Progress.h"
#include "game/state/SceneRefs.h"

namespace game {

namespace {

using engine::wrap_abs;
using engine::wrap_add;
using engine::wrap_mul;
using engine::wrap_neg;
using engine::wrap_sub;

// Stored bounds of 0 or less can make a divisor 0 (the mixed mode reloads its lower bound
// unchanged, and the division pair keeps an `ee` of 0 from the run's start). Such a quotient
// is taken as 0 when it becomes an answer or a shown result: "0 ÷ 0" and "0 × ? = 0" have no
// single true answer, and 0 keeps the question answerable instead of ending the run.
std::int32_t quotient(std::int32_t a, std::int32_t b) {
    return engine::div_or(a, b, 0);
}

// A wrong pair with a divisor of 0 computes to nothing, so it cannot show the asked result:
// it does not clash.
bool quotient_is(std::int32_t a, std::int32_t b, std::int32_t result) {
    auto v = engine::checked_div(a, b);
    return v && *v == result;
}

bool contains(const std::string& text, const char* piece) {
    return text.find(piece) != std::string::npos;
}

}  // namespace

// --- repairs -----------------------------------------------------------------------------

void mmultip::lift(std::int32_t& v) {
    // A value below 1 becomes one of 0 to 4.
    if (v < 1) v = wrap_add(v, draw(wrap_neg(v), wrap_sub(5, v)));
}

void mmultip::nudge(std::int32_t& v, Fix kind) {
    const std::int32_t c = draw(1, 3);
    const std::int32_t d = draw(1, 4);
    if (c == 1) {
        v = wrap_add(v, d);
        return;
    }
    v = wrap_sub(v, d);
    if (v >= 1) return;
    switch (kind) {
        case Fix::Nudge:
            lift(v);
            break;
        case Fix::NudgeApart:
            lift(v);
            if (v == e4) v = wrap_add(v, 1);
            break;
        case Fix::NudgeBelow:
            v = wrap_add(v, draw(wrap_neg(v), wrap_sub(e4, 1)));
            break;
        case Fix::NudgeShort:
            v = wrap_add(v, draw(1, 4));
            break;
    }
}

void mmultip::repair_chain(Fix step3, Fix step_e4, bool final_guard) {
    lift(e1);
    lift(e2);
    lift(e3);
    if (e3 == e2) nudge(e2, Fix::Nudge);
    if (e1 == e2) nudge(e1, step3);
    if (e1 == e3) {
        nudge(e3, Fix::Nudge);
        if (e3 == e2) e3 = wrap_add(e3, 1);
    }
    if (e3 == e4) nudge(e3, step_e4);
    if (e2 == e4) nudge(e2, step_e4);
    if (e1 == e4) nudge(e1, step_e4);
    if (final_guard) {
        const std::int32_t below = wrap_sub(e4, 1);
        if (e1 == e4) e1 = below;
        if (e2 == e4) e2 = below;
        if (e3 == e4) e3 = below;
    }
}

// --- questions ---------------------------------------------------------------------------

void mmultip::neu2a() {
    const Mode* mixed = find_mode(kMixedMode);
    if (modus == kMixedMode) jj2 = 2;
    if (jj2 == 2 && !m_daily_facts.empty()) {
        count_question();
        build_fact();
        v1();
        return;
    }
    if (jj2 == 2) {
        modus = draw(kMultiplication, kRoots + 1);
        if (modus == kMultiplication) {
            const std::int32_t narrowed = wrap_sub(s2, 2);
            s2 = narrowed >= 2 ? narrowed : 3;
        } else if (mixed) {
            s1 = engine().prefs().get_int(keys::s1(mixed->suffix));
            s2 = engine().prefs().get_int(keys::s2(mixed->suffix));
        }
    }

    count_question();

    zufallx = draw(1, 4);
    if (modus == kSquares || modus == kRoots) zufallx = draw(1, 3);

    switch (modus) {
        case kMultiplication:
            build_multiplication();
            break;
        case kAddition:
            build_addition();
            break;
        case kDivision:
            build_division();
            break;
        case kSubtraction:
            build_subtraction();
            break;
        case kSquares:
            build_squares();
            break;
        case kRoots:
            build_roots();
            break;
        default:
            // Outside the catalogue: no operands and no question; the buttons show the
            // answer fields as they are.
            break;
    }
    v1();
}

// Common steps of every pair question: the third wrong pair's first number, the shown result
// and the four draws, in this order.
void mmultip::pair_start(std::int32_t result) {
    q = wrap_sub(x, 1) >= 1 ? wrap_sub(x, 1) : wrap_sub(1, x);
    ergebnis = result;
    set_text(aufgabe, std::to_string(ergebnis) + " = ?");
    z1 = draw(1, 7);
    if (z1 % 2 != 0) z1 += 1;
    z2 = draw(1, 7);
    dd = static_cast<float>(draw(1, 3));
    gg = draw(1, 3);
}

// The second wrong pair: neighbours of the shown operands, chosen by the coins.
void mmultip::pair_neighbours() {
    ll = gg == 1 ? y : wrap_add(y, 2);
    ff = dd == 1.0f ? wrap_sub(x, 1) : wrap_add(x, 1);
}

void mmultip::build_addition() {
    zeichen = "+";
    x = draw(s1, s2);
    y = draw(s1, s2);
    yplus1 = wrap_add(y, 1);
    const std::int32_t sum = wrap_add(x, y);
    if (zufallx == 3) {
        pair_start(sum);
        pair_neighbours();
        aaa = wrap_mul(2, y);
        bbb = wrap_mul(2, x);
        if (dd == 1.0f) ee = wrap_add(y, 10);
        if (wrap_add(aaa, bbb) == ergebnis) aaa = wrap_add(wrap_mul(2, y), 1);
        if (wrap_add(ff, ll) == ergebnis) ff = wrap_add(ff, 1);
        if (wrap_add(q, ee) == ergebnis) q = wrap_add(q, 1);
        return;
    }
    z1 = draw(1, 7);
    z2 = draw(1, 7);
    ergebnis = sum;
    if (zufallx == 1) {
        gg = draw(1, 3);
        set_text(aufgabe, std::to_string(x) + " + " + std::to_string(y) + " = ?");
        e4 = sum;
        e1 = wrap_add(sum, z1);
        e2 = gg == 1 ? wrap_sub(sum, 10) : wrap_add(sum, 10);
        e3 = wrap_add(sum, 1);
        repair_chain(Fix::Nudge, Fix::NudgeApart, true);
    } else {
        set_text(aufgabe, std::to_string(x) + " + ? =" + std::to_string(sum));
        e4 = y;
        e1 = wrap_add(y, z1);
        e2 = wrap_sub(y, z1);
        e3 = wrap_add(wrap_mul(2, y), 1);
        repair_chain(Fix::Nudge, Fix::NudgeBelow, true);
    }
}

void mmultip::build_multiplication() {
    zeichen = "×";
    x = draw(s1, s2);
    y = draw(s1, s2);
    yplus1 = wrap_add(y, 1);
    const std::int32_t product = wrap_mul(x, y);
    if (zufallx == 3) {
        pair_start(product);
        pair_neighbours();
        aaa = wrap_mul(2, y);
        bbb = wrap_mul(2, x);
        if (dd == 1.0f) ee = wrap_sub(y, z2);
        for (std::int32_t* v : {&aaa, &bbb, &ff, &ll, &q, &ee}) {
            if (*v < 1) *v = wrap_add(*v, draw(1, 6));
        }
        if (wrap_mul(aaa, bbb) == ergebnis) aaa = wrap_add(aaa, 1);
        if (wrap_mul(ff, ll) == ergebnis) ff = wrap_add(ff, 1);
        if (wrap_mul(q, ee) == ergebnis) q = wrap_add(q, 1);
        return;
    }
    z1 = draw(1, 7);
    z2 = draw(1, 7);
    ergebnis = product;
    if (zufallx == 1) {
        gg = draw(1, 3);
        set_text(aufgabe, std::to_string(x) + " × " + std::to_string(y) + " = ?");
        e4 = product;
        e1 = wrap_add(product, z1);
        e2 = gg == 1 ? wrap_sub(product, 10) : wrap_add(product, 10);
        e3 = wrap_mul(x, yplus1);
        repair_chain(Fix::NudgeShort, Fix::Nudge, false);
    } else {
        set_text(aufgabe, std::to_string(x) + " × ? =" + std::to_string(product));
        e4 = quotient(product, x);
        e1 = wrap_add(e4, z1);
        e2 = wrap_sub(e4, z1);
        e3 = wrap_mul(yplus1, e4);
        repair_chain(Fix::Nudge, Fix::NudgeApart, false);
    }
}

void mmultip::build_division() {
    zeichen = "÷";
    x2 = draw(s1, s2);
    y = draw(s1, s2);
    x = wrap_mul(x2, y);
    yplus1 = wrap_add(y, 1);
    const std::int32_t quot = quotient(x, y);
    if (zufallx == 3) {
        pair_start(quot);
        aaa = wrap_mul(2, y);
        bbb = wrap_mul(2, x);
        if (bbb > aaa) bbb = wrap_sub(bbb, aaa);
        // The kept `ee` is moved with the previous question's `ff`, before `ff` is renewed.
        if (ee > q) {
            const std::int32_t gap = wrap_sub(ee, ff);
            ee = wrap_sub(ee, draw(gap, wrap_add(gap, 10)));
        }
        if (dd == 1.0f) ee = wrap_add(y, 10);
        pair_neighbours();
        if (quotient_is(aaa, bbb, ergebnis)) aaa = wrap_add(aaa, 1);
        if (quotient_is(ff, ll, ergebnis)) ff = wrap_add(ff, 1);
        if (quotient_is(q, ee, ergebnis)) q = wrap_add(q, 1);
        return;
    }
    ergebnis = quot;
    if (zufallx == 1) {
        z1 = draw(1, 8);
        z2 = draw(1, 7);
        gg = draw(1, 3);
        set_text(aufgabe, std::to_string(x) + " ÷ " + std::to_string(y) + " = ?");
        e4 = quot;
        e1 = wrap_add(e4, z1);
        e2 = gg == 1 ? wrap_sub(e4, 10) : wrap_add(e4, 10);
        e3 = quotient(x, yplus1);
        repair_chain(Fix::Nudge, Fix::Nudge, true);
    } else {
        z1 = draw(1, 7);
        z2 = draw(1, 7);
        if (z2 == z1) z1 = wrap_add(z2, draw(1, 4));
        set_text(aufgabe, std::to_string(x) + " ÷ ? =" + std::to_string(quot));
        e4 = y;
        e1 = wrap_mul(2, quot);
        e2 = wrap_sub(quot, z1);
        e3 = wrap_sub(quot, z2);
        for (std::int32_t* v : {&e1, &e2, &e3, &e4}) {
            if (*v < 1) *v = wrap_abs(*v);
            if (*v == 0) *v = s1;
        }
        if (e3 == e4) e3 = wrap_add(e3, 1);
        if (e2 == e4) e2 = wrap_add(e2, 1);
        if (e1 == e4) e1 = wrap_add(e1, 1);
        repair_chain(Fix::Nudge, Fix::Nudge, false);
    }
}

void mmultip::build_subtraction() {
    zeichen = "-";
    if (zufallx == 1) {
        x = draw(s1, s2);
        y = draw(s1, s2);
        x2 = wrap_add(x, y);
    } else {
        x2 = draw(s1, s2);
        y = draw(s1, s2);
        x = wrap_add(x2, y);
    }
    yplus1 = wrap_add(y, 1);
    if (zufallx == 3) {
        pair_start(x2);
        pair_neighbours();
        aaa = wrap_add(z1, y);
        bbb = wrap_sub(x2, 1);
        ee = wrap_sub(y, z2);
        if (bbb < 1) {
            bbb = wrap_neg(bbb);
        } else if (ee < 1) {
            ee = wrap_neg(ee);
        } else if (ll < 1) {
            ll = wrap_neg(ll);
        }
        if (wrap_sub(aaa, bbb) == x2) aaa = wrap_add(aaa, 1);
        if (wrap_sub(ff, ll) == x2) ff = wrap_add(ff, 1);
        if (wrap_sub(q, ee) == x2) q = wrap_add(q, 1);
        return;
    }
    z1 = draw(1, 7);
    z2 = draw(1, 7);
    if (zufallx == 1) {
        gg = draw(1, 3);
        ergebnis = x;
        set_text(aufgabe, std::to_string(x2) + " - " + std::to_string(y) + " = ?");
        e4 = x;
        e1 = wrap_add(wrap_sub(x, y), z1);
        e2 = wrap_sub(x, y / 2);
        e3 = wrap_add(wrap_add(x, y), 1);
        if (e2 < 0) e2 = wrap_abs(e2);
        if (e1 < 0) e1 = wrap_abs(e1);
        if (e3 < 0) e3 = wrap_abs(e3);
        const std::int32_t above = wrap_add(e4, 1);
        if (e2 == e4) e2 = above;
        if (e3 == e4) e3 = above;
        if (e1 == e4) e1 = above;
    } else {
        ergebnis = x2;
        set_text(aufgabe, std::to_string(x) + " - ? =" + std::to_string(x2));
        e4 = y;
        e1 = wrap_add(y, z1);
        e2 = wrap_sub(y, z1);
        e3 = wrap_add(wrap_mul(2, y), 1);
    }
    repair_chain(Fix::Nudge, Fix::Nudge, true);
}

// Answers that name a base (squares form 1, roots form 2).
static void base_answers(std::int32_t x, std::int32_t y, std::int32_t& e1, std::int32_t& e2,
                         std::int32_t& e3, std::int32_t& e4) {
    e4 = x;
    e1 = wrap_sub(x, x / 2);
    e2 = wrap_mul(2, x);
    e3 = wrap_add(y, x);
    if (x >= -1 && x <= 1) {
        e1 = wrap_sub(e1, 1);
        if (x == 0) e2 = wrap_sub(e2, 1);
    }
    if (y == 0) e3 = wrap_sub(e3, 1);
}

// Answers that name a square (squares form 2, roots form 1).
static void square_answers(std::int32_t x, std::int32_t y, std::int32_t& e1, std::int32_t& e2,
                           std::int32_t& e3, std::int32_t& e4) {
    const std::int32_t sq = wrap_mul(x, x);
    e4 = sq;
    e1 = wrap_sub(sq, x);
    e2 = wrap_add(sq, x);
    e3 = wrap_add(sq, y);
    if (x == 0) {
        e1 = wrap_sub(e1, 1);
        e2 = wrap_sub(e2, 1);
    }
    if (y == 0) e3 = wrap_sub(e3, 1);
}

void mmultip::build_squares() {
    x = draw(s1, s2);
    y = draw(s1, s2);
    if (zufallx == 1) {
        set_text(aufgabe, std::to_string(wrap_mul(x, x)) + " = ?");
        base_answers(x, y, e1, e2, e3, e4);
    } else {
        set_text(aufgabe, std::to_string(x) + "² = ?");
        square_answers(x, y, e1, e2, e3, e4);
    }
}

void mmultip::build_roots() {
    x = draw(s1, s2);
    y = draw(s1, s2);
    if (zufallx == 1) {
        set_text(aufgabe, std::to_string(x) + " = ?");
        square_answers(x, y, e1, e2, e3, e4);
    } else {
        set_text(aufgabe, "√" + std::to_string(wrap_mul(x, x)) + "=?");
        base_answers(x, y, e1, e2, e3, e4);
    }
}

void mmultip::build_fact() {
    const fluency::Fact fact = fluency::fact_of(m_daily_facts.next(engine().random()));
    // The question's own operation, for the history and the speech; the answers are single
    // numbers (not the pairs or the bare results of the third form).
    modus = static_cast<std::int32_t>(fact.op);
    zufallx = 2;
    x = fact.a;
    y = fact.b;
    ergebnis = fluency::answer_of(fact);
    set_text(aufgabe, fluency::question_text(fact));
    const auto wrong = fluency::wrong_answers(fact, engine().random());
    e1 = wrong[0];
    e2 = wrong[1];
    e3 = wrong[2];
    e4 = ergebnis;
}

// --- placement ---------------------------------------------------------------------------

std::string mmultip::answer_text(std::int32_t which) const {
    const bool pairs = zufallx == 3 && modus >= kMultiplication && modus <= kSubtraction;
    switch (which) {
        case 1:
            return pairs ? std::to_string(aaa) + zeichen + std::to_string(bbb) : std::to_string(e1);
        case 2:
            return pairs ? std::to_string(ff) + zeichen + std::to_string(ll) : std::to_string(e2);
        case 3:
            return pairs ? std::to_string(q) + zeichen + std::to_string(ee) : std::to_string(e3);
        default:
            return pairs ? std::to_string(x) + zeichen + std::to_string(y) : std::to_string(e4);
    }
}

void mmultip::put(std::int32_t button, const std::string& text) {
    set_text(answer_label(button), text);
}

void mmultip::v1() {
    zufall = draw(1, 5);
    put(zufall, answer_text(1));
    u1 = zufall;
    v2();
}

// A redraw in v2 or v3 performs the step again from its draw, and each performance then
// places its answer and runs the later steps; so every redraw costs the later steps one more
// run (and their draws). The labels of the final run cover all four buttons.
void mmultip::v2() {
    std::int32_t runs = 1;
    zufall2 = draw(1, 5);
    while (zufall2 == u1) {
        ++runs;
        zufall2 = draw(1, 5);
    }
    for (std::int32_t i = 0; i < runs; ++i) {
        put(zufall2, answer_text(2));
        u2 = zufall2;
        v3();
    }
}

void mmultip::v3() {
    std::int32_t runs = 1;
    zufall3 = draw(1, 5);
    while (zufall3 == u1 || zufall3 == u2) {
        ++runs;
        zufall3 = draw(1, 5);
    }
    for (std::int32_t i = 0; i < runs; ++i) {
        put(zufall3, answer_text(3));
        u3 = zufall3;
        v4();
    }
}

void mmultip::v4() {
    zufall4 = draw(1, 5);
    while (zufall4 == u1 || zufall4 == u2 || zufall4 == u3) zufall4 = draw(1, 5);
    put(zufall4, answer_text(4));
    h = zufall4;

    if (zufallx == 1 && (modus == kSquares || modus == kRoots)) {
        for (engine::Label* label : {t1, t2, t3, t4}) {
            if (!label) continue;
            if (modus == kSquares && !contains(label->text(), "²")) {
                label->set_text(label->text() + "²");
            } else if (modus == kRoots && !contains(label->text(), "√")) {
                label->set_text("√" + label->text());
            }
        }
    }
    o = 2;
    m_answer_seconds = 0.0f;
}

}  // namespace game
