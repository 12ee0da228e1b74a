/*
 * Asks multiplication questions in three forms and holds each solved one for 0.7 s before the
 * next. zl steers this: 1 means the pause is running, other values that a question is open.
 * on_right sets it to 1; update then counts richtig down, hides the mark, calls neu2a and sets zl
 * to 2. A wrong answer leaves zl alone, so the same question stays.
 */
#include "game/practice/mmsicher.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/platform/Numbers.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/state/Progress.h"
#include "game/state/SceneRefs.h"

namespace game {

namespace {

using engine::wrap_add;
using engine::wrap_mul;
using engine::wrap_sub;

constexpr float kNextQuestionDelay = 0.7f;

}  // namespace

void mmsicher::declare(engine::Fields& f) {
    declare_answers(f);
    declare_marks(f);
    declare_hearts(f);
    f.add("uu", uu, "the button of the last correct answer");
    f.add("gg", gg, "a coin (1 or 2) that decides whether a wrong answer lies 10 above or below");
    f.add("r1", r1, "the correct mark on button 1");
    f.add("r2", r2, "the correct mark on button 2");
    f.add("r3", r3, "the correct mark on button 3");
    f.add("r4", r4, "the correct mark on button 4");
    f.add("ar1", ar1, "the animation of the correct mark on button 1");
    f.add("ar2", ar2, "the animation of the correct mark on button 2");
    f.add("ar3", ar3, "the animation of the correct mark on button 3");
    f.add("ar4", ar4, "the animation of the correct mark on button 4");
}

void mmsicher::start() {
    vonxzahl = -1;
    richtig = kNextQuestionDelay;
    zl = -1.0f;
    // Both bounds must be read before neu2a, which draws x and y from them.
    s1 = engine().prefs().get_int(keys::s1(""));
    s2 = engine().prefs().get_int(keys::s2(""));
    neu2a();
}

void mmsicher::update() {
    if (zl != 1.0f) {
        // Time is added only while a question is open, so the pause does not count towards an
        // answer's seconds.
        m_answer_seconds += delta_time();
        return;
    }
    richtig -= delta_time();
    if (richtig <= 0.0f) {
        engine::Object* marks[] = {r1, r2, r3, r4};
        if (uu >= 1 && uu <= 4) hide(marks[uu - 1]);
        neu2a();
        richtig = kNextQuestionDelay;
        zl = 2.0f;
    }
}

void mmsicher::neu2a() {
    count_question();
    zufallx = draw(1, 4);
    engine().log().debug(std::to_string(zufallx));
    x = draw(s1, s2);
    y = draw(s1, s2);
    yplus1 = wrap_add(y, 1);
    ergebnis = wrap_mul(x, y);
    z1 = draw(1, 7);
    // A factor range that includes 0 can draw x = 0; the missing factor is then taken as 0,
    // as the level run does, so the drill goes on.
    const std::int32_t m = engine::div_or(ergebnis, x, 0);
    if (zufallx == 1) {
        set_text(aufgabe, std::to_string(x) + " * " + std::to_string(y) + " = ?");
        gg = draw(1, 3);
        // For 6 * 7 with z1 = 3 the wrong answers are 45, then 32 or 52 by the coin, then 48 (6 *
        // 8), beside the correct 42.
        e1 = wrap_add(ergebnis, z1);
        e2 = gg == 1 ? wrap_sub(ergebnis, 10) : wrap_add(ergebnis, 10);
        e3 = wrap_mul(x, yplus1);
        e4 = ergebnis;
    } else {
        // Kind 2 asks for the missing factor, kind 3 shows the product alone and its correct
        // answer is that same number.
        if (zufallx == 2) {
            set_text(aufgabe, std::to_string(x) + "* ? =" + std::to_string(ergebnis));
        } else {
            set_text(aufgabe, std::to_string(ergebnis));
        }
        // For x = 6, y = 7 and z1 = 3, m is 7 and these become 10, 4 and 56; kind 2 then expects 7
        // and kind 3 expects 42.
        e1 = wrap_add(m, z1);
        e2 = wrap_sub(m, z1);
        e3 = wrap_mul(yplus1, m);
        e4 = zufallx == 2 ? m : ergebnis;
    }
    place();
}

void mmsicher::on_right(std::int32_t k) {
    engine::Object* right_marks[] = {r1, r2, r3, r4};
    engine::Animator* right_anims[] = {ar1, ar2, ar3, ar4};
    // update needs uu to find the mark it must hide. richtig is not rewound here, so another
    // correct press during the pause does not lengthen it.
    uu = k;
    show(right_marks[k - 1]);
    start_los(right_anims[k - 1]);
    zl = 1.0f;
}

void mmsicher::on_wrong(std::int32_t k) {
    lose_heart();
    show_wrong_mark(k);
}

}  // namespace game
