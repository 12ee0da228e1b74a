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
    f.add("timerSlider", timerSlider);
    f.add("timertext", timertext);
    f.add("gameTime", gameTime);
    declare_drill(f);
    f.add("stoptimer", stoptimer);
    f.add("timerd", timerd);
    f.add("minutes", minutes);
    f.add("seconds", seconds);
    f.add("super", super);
    f.add("tt", tt);
    f.add("ttt", ttt);
    f.add("superzahl", superzahl);
    f.add("plusx", plusx);
    f.add("pp", pp);
    f.add("ppp", ppp);
    f.op("lol", [this] { lol(); });
}

void DrillTimer::lol() {
    timerd = 0.0f;
}

void DrillTimer::start() {
    stoptimer = false;
    const Pace pace = read_pace(engine().prefs());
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
    minutes = floor_to_int(r / 60.0f);
    seconds = floor_to_int(r - 60.0f * static_cast<float>(minutes));

    if (r <= 0.0f) {
        stoptimer = true;
    } else if (!stoptimer) {
        set_text(timertext, engine::minutes_seconds(minutes, seconds));
        if (timerSlider != nullptr) timerSlider->set_value(r);
    }

    if (tt == 2.0f) {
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
