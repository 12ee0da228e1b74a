/*
 * Runs a time budget down frame by frame and gives time back for correct answers. Drill and clock
 * share one integer: the drill sets it to 2, and update credits the answer and sets it back to 1.
 * timerd holds the time used net of credits, and the display, the stop and the praise are worked
 * out from it. start must run before update, because it may stretch gameTime.
 */
#include "game/practice/DrillTimer.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/platform/Numbers.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/state/Pace.h"
#include "game/state/SceneRefs.h"

namespace game {

namespace {

// A budget that has long run out still converts without overflow.
std::int32_t floor_to_int(float v) {
    return engine::round_half_even(std::floor(v));
}

// A correct answer counts as quick while the time used, less the credits, is at most this.
constexpr float kQuick = 1.9f;
constexpr float kCredit = 2.0f;

}  // namespace

void DrillTimer::declare(engine::Fields& f) {
    f.add("timerSlider", timerSlider, "the bar that shows the time left of the drill");
    f.add("timertext", timertext, "the time left as minutes and seconds");
    f.add("gameTime", gameTime, "the drill's time budget in seconds");
    declare_drill(f);
    f.add("stoptimer", stoptimer, "true once the time budget is used up; never cleared");
    f.add("timerd", timerd, "seconds used, less 2 for each correct answer, never below 0");
    f.add("minutes", minutes, "the minutes of the time left as shown");
    f.add("seconds", seconds, "the seconds of the time left as shown");
    f.add("super", super, "the praise picture for three quick correct answers");
    f.add("tt", tt, "2.0 while the praise picture shows, 1.0 after");
    f.add("ttt", ttt, "clock of the praise picture in seconds");
    f.add("superzahl", superzahl, "quick correct answers since the last praise");
    f.add("plusx", plusx, "the sign of the 2-second credit for a correct answer");
    f.add("pp", pp, "2 while the credit sign shows, 1 after");
    f.add("ppp", ppp, "clock of the credit sign in seconds");
    f.op("lol", "gives the whole time budget back (unless the time is already up)",
         [this] { lol(); });
}

void DrillTimer::lol() {
    // stoptimer is left alone, so once the budget has run out this no longer moves the display,
    // though the next correct answer can still count as quick.
    timerd = 0.0f;
}

void DrillTimer::start() {
    stoptimer = false;
    const Pace pace = read_pace(engine().prefs());
    // Scaling gameTime itself keeps the slider and the countdown on one budget: 60 s at factor 2
    // becomes 120 s.
    if (pace.time_factor > 1) gameTime *= static_cast<float>(pace.time_factor);
    if (pace.no_time_limit) {
        // The drill never stops for time; its clock is not shown.
        m_no_limit = true;
        if (timerSlider != nullptr) {
            engine::Object& bar = timerSlider->object();
            if (bar.parent() != nullptr) hide(bar.parent()->find("Uhr"));
            hide(&bar);
        }
        if (timertext != nullptr) hide(&timertext->object());
    }
    if (timerSlider != nullptr) {
        timerSlider->set_max(gameTime);
        timerSlider->set_value(gameTime);
    }
}

void DrillTimer::update() {
    const float dt = delta_time();
    timerd += dt;
    const float r = gameTime - timerd;
    // With r = 75.4 this gives 1 minute and 15 seconds. A negative r gives -1 minutes or less,
    // which the branches below keep off the label.
    minutes = floor_to_int(r / 60.0f);
    seconds = floor_to_int(r - 60.0f * static_cast<float>(minutes));

    if (r <= 0.0f) {
        // Once set, this keeps the display frozen even if a later credit lifts r above 0 again.
        stoptimer = true;
    } else if (!stoptimer) {
        set_text(timertext, engine::minutes_seconds(minutes, seconds));
        if (timerSlider != nullptr) timerSlider->set_value(r);
    }

    if (tt == 2.0f) {
        // ttt is wound up again only when the picture goes, so praise earned while it still shows
        // does not extend it.
        ttt -= dt;
        if (ttt <= 0.0f) {
            hide(super);
            tt = 1.0f;
            ttt = 1.5f;
        }
    }
    if (pp == 2) {
        ppp -= dt;
        if (ppp <= 0.0f) {
            hide(plusx);
            pp = 1;
            ppp = 0.5f;
        }
    }

    std::int32_t* z = correct_answer_flag();
    if (z == nullptr || *z != 2) return;
    // Slow answers do not reset the count: every third quick one earns the praise.
    if (timerd <= kQuick) {
        // The test comes before the credit: at 3.5 s the answer is not quick, though only 1.5 s
        // remain once the credit is taken off.
        superzahl = engine::wrap_add(superzahl, 1);
        if (superzahl == 3) {
            show(super);
            superzahl = 0;
            tt = 2.0f;
        }
    }
    // Two seconds back, never more than the budget.
    timerd -= kCredit;
    if (timerd < 0.0f) timerd = 0.0f;
    if (!m_no_limit) show(plusx);
    pp = 2;
    *z = 1;
}

}  // namespace game
