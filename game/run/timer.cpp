#include "game/run/timer.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/platform/Numbers.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/run/RunController.h"
#include "game/run/sounds.h"
#include "game/speech/ReadAloud.h"
#include "game/state/Pace.h"
#include "game/state/Progress.h"
#include "game/state/SceneRefs.h"

namespace game {

namespace {

// Whole minutes and seconds of the time left, saturated so that a clock that has long run
// out (t far below zero) still converts without overflow.
std::int32_t floor_to_int(float v) {
    return engine::round_half_even(std::floor(v));
}

}  // namespace

void timer::declare(engine::Fields& fields) {
    fields.add("multi", multi, "the level run this clock serves");
    fields.add("timerSlider", timerSlider,
               "the bar that shows the time left; its maximum is the time budget");
    fields.add("timertext", timertext, "the time left as minutes and seconds");
    fields.add("panzahl", panzahl, "the label that shows the score");
    fields.add("punkte", punkte, "the score caption, turned white on every correct answer");
    fields.add("countd", countd, "the start countdown display, hidden when the countdown ends");
    fields.add("plusx", plusx, "the \"+\" sign shown after a correct answer");
    fields.add("super", super, "the praise picture for three quick correct answers in a row");
    fields.add("superweg", superweg, "the object shown when the praise picture goes away");
    fields.add("sounds", sounds, "the answer sounds, for the correct-answer sound");
    fields.add("gameTime", gameTime,
               "the run's time budget in seconds (stretched by a grown-up's pace)");
    fields.add("zeit", zeit,
               "clock of the start countdown; -3 at the start, the countdown ends at 0");
    fields.add("countdown", countdown, "2.0 once the start countdown has ended");
    fields.add("los", los, "2 once the run clock runs; 1 before");
    fields.add(
        "timerd", timerd,
        "seconds of the budget used, less 5 for each correct answer, never below 0 after a credit");
    fields.add("stoptimer", stoptimer,
               "true once the time is up; the bar and the label then stay as they are");
    fields.add("minutes", minutes, "the minutes of the time left as shown");
    fields.add("seconds", seconds, "the seconds of the time left as shown");
    fields.add("bonus", bonus, "the time bonus earned in this run so far");
    fields.add("superzahl", superzahl, "quick correct answers in a row");
    fields.add("tt", tt, "2.0 while the praise picture shows, 1.0 after");
    fields.add("ttt", ttt, "clock of the praise picture in seconds");
    fields.add("pp", pp, "2 while the \"+\" sign shows, 1 after");
    fields.add("ppp", ppp, "clock of the \"+\" sign in seconds");
    fields.op("lol", "gives the whole time budget back (unless the time is already up)",
              [this] { lol(); });
}

void timer::lol() {
    timerd = 0.0f;
}

bool timer::frozen() const {
    // The controller sets jjj when it wins the run (2 while the won sequence runs, 1 after);
    // it is 0 until then. Nothing in the run's rules stops the clock at the win, and without
    // this a won run would be reported lost once the budget ran out behind the won panel.
    return multi != nullptr && multi->won();
}

void timer::start() {
    stoptimer = false;
    if (multi != nullptr) {
        const Pace pace = multi->pace();
        m_no_limit = pace.no_time_limit;
        m_bonus_scale = bonus_scale(pace);
        if (pace.time_factor > 1) gameTime *= static_cast<float>(pace.time_factor);
        if (m_no_limit && timerSlider != nullptr) {
            // The clock's picture beside it goes too.
            engine::Object& bar = timerSlider->object();
            if (bar.parent() != nullptr) hide(bar.parent()->find("Uhr"));
            hide(&bar);
        }
        if (m_no_limit && timertext != nullptr) hide(&timertext->object());
    }
    if (timerSlider != nullptr) {
        timerSlider->set_max(gameTime);
        timerSlider->set_value(gameTime);
    }
    zeit = -3.0f;
}

void timer::update() {
    if (multi == nullptr) {
        sleep();
        return;
    }
    animate();
    const float dt = delta_time();

    // Start countdown: questioning begins when it reaches 0.
    zeit += dt;
    if (zeit >= 0.0f && countdown != 2.0f) {
        multi->begin_questions();
        set_active(countd, false);
        los = 2;
        countdown = 2.0f;
    } else if (los != 2) {
        return;
    }

    // Score label; a score at or below 0 is held at 0.
    float& points = multi->score();
    if (panzahl != nullptr) panzahl->set_text(engine::float_text(points));
    if (points <= 0.0f) {
        points = 0.0f;
        if (panzahl != nullptr) panzahl->set_text(engine::float_text(points));
    }

    // Time left. The seconds shown are the whole seconds left plus one, so the label rounds
    // the time up within a minute.
    if (!frozen() && (reader == nullptr || !reader->holds_time())) timerd += dt;
    float t = gameTime - timerd;
    if (t > gameTime) t = gameTime;
    minutes = floor_to_int(t / 60.0f);
    seconds = engine::wrap_add(floor_to_int(t - 60.0f * static_cast<float>(minutes)), 1);

    if (t <= 0.0f && !m_no_limit) {
        stoptimer = true;
        if (timertext != nullptr) timertext->set_text("0:00");
        multi->verloren();
    }
    if (!stoptimer) {
        if (timertext != nullptr) timertext->set_text(engine::minutes_seconds(minutes, seconds));
        if (timerSlider != nullptr) timerSlider->set_value(t);
    }

    // Praise display.
    if (tt == 2.0f) {
        ttt -= dt;
        if (ttt <= 0.0f) {
            set_active(super, false);
            set_active(superweg, true);
            tt = 1.0f;
            ttt = 0.9f;
        }
    }
    // "+" display.
    if (pp == 2) {
        ppp -= dt;
        if (ppp <= 0.0f) {
            set_active(plusx, false);
            pp = 1;
            ppp = 0.5f;
        }
    }

    if (multi->correct_answer_flag() == 2) score_correct_answer();
    if ((t <= 0.0f && !m_no_limit) || multi->correct_answer_flag() == 2) wake();
}

void timer::score_correct_answer() {
    if (punkte != nullptr) punkte->set_color(engine::Color::white());
    if (sounds != nullptr && sounds->rightsound != nullptr) sounds->rightsound->play();
    if (engine::Animator* feedback = multi->feedback_animator()) feedback->set_enabled(false);

    // The bonus grows with the time left as the slider shows it this frame.
    const float v = timerSlider != nullptr ? timerSlider->value() : 0.0f;
    bonus += v * m_bonus_scale * static_cast<float>(multi->point_base()) / 25.0f;
    multi->extra();

    // Three quick correct answers in a row earn the praise, shown to German players only.
    if (timerd <= 3.0f && engine().prefs().get_int(keys::sprache) == 1) {
        superzahl += 1;
        if (superzahl == 3) {
            set_active(super, true);
            superzahl = 0;
            tt = 2.0f;
            set_active(superweg, false);
        }
    } else {
        superzahl = 0;
    }

    // Five seconds back, never more than the budget.
    timerd -= 5.0f;
    set_active(plusx, !m_no_limit);
    pp = 2;
    if (timerd < 0.0f) timerd = 0.0f;

    multi->correct_answer_flag() = 1;
}

}  // namespace game
