/*
 * Plays the experience gain at the end of a run as a bar that fills, levels up and refills until
 * the run's total is used up. start loads the cost, experience and level that run_bar works from;
 * update picks a bar by z and los and calls run_bar once a frame. Each call does one step: prepare
 * the totals, take a level-up, finish, or move the fill. The totals and counters are shared by
 * both bars. Level and cost are stored at each level-up, the remaining experience only at the
 * finish.
 */
#include "game/run/slider.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/platform/Numbers.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/run/RunController.h"
#include "game/run/timer.h"
#include "game/state/Progress.h"
#include "game/state/SceneRefs.h"

namespace game {

void slider::declare(engine::Fields& fields) {
    fields.add("mm", mm, "the level run whose score the bar books");
    fields.add("timer", timer, "the run timer, for its time bonus");
    fields.add("rattern", rattern, "the rattle sound while a bar fills");
    fields.add("levelslider", levelslider, "the experience bar of the won panel");
    fields.add("level", level, "the won panel's experience level label");
    fields.add("fehlend", fehlend, "the won panel's label of experience out of the level-up cost");
    fields.add("levelslider2", levelslider2, "the experience bar of the lost panel");
    fields.add("level2", level2, "the lost panel's experience level label");
    fields.add("fehlend2", fehlend2,
               "the lost panel's label of experience out of the level-up cost");
    fields.add("z", z, "which bar fills: 2 the won panel's, any other value the lost panel's");
    fields.add("los", los,
               "2 when the bar's fill was asked for (sliderlos), 1 once it has finished");
    fields.add("u", u, "2 once the won panel's bar has been prepared");
    fields.add("uu", uu, "2 once the lost panel's bar has been prepared");
    fields.add("xp", xp,
               "experience the current fill starts from (\"xp0\" at first, 0 after each level-up)");
    fields.add("max", max, "the level-up cost: experience that fills the bar");
    fields.add("value", value, "the run's total: score plus time bonus");
    fields.add(
        "insgesamt", insgesamt,
        "experience still to be stored: the start plus the run's total, less each level-up used");
    fields.add("insgesamtint", insgesamtint,
               "that experience rounded, the value stored under \"xp0\"");
    fields.add("lostest", lostest,
               "where the fill ends: the start experience plus the run's total");
    fields.add("aa", aa, "experience used up by this sequence's level-ups");
    fields.add("slidervalue", slidervalue,
               "progress of the sequence: the bar's value plus the level-ups used up");
    fields.add("y", y, "seconds since the current fill began");
    fields.add("ii", ii, "the fill rate in experience per second");
    fields.add("uuu", uuu, "2 while the rattle plays, 1 after it stopped");
    fields.add("neuesl", neuesl, "the experience level shown after a level-up");
    fields.op("sliderlos", "starts filling the experience bar with the run's total",
              [this] { sliderlos(); });
}

void slider::sliderlos() {
    los = 2;
    notice();
}

void slider::start() {
    auto& prefs = engine().prefs();
    max = prefs.get_int(keys::max);
    xp = prefs.get_int(keys::xp0);
    m_level = prefs.get_int(keys::level0);
    const std::string level_text = std::to_string(m_level);
    const std::string progress_text = std::to_string(xp) + "/" + std::to_string(max);
    for (engine::Slider* bar : {levelslider, levelslider2}) {
        if (bar == nullptr) continue;
        bar->set_max(static_cast<float>(max));
        bar->set_value(static_cast<float>(xp));
    }
    set_text(level, level_text);
    set_text(level2, level_text);
    set_text(fehlend, progress_text);
    set_text(fehlend2, progress_text);
}

void slider::update() {
    // The won panel's bar needs no request; the lost panel's bar waits for sliderlos.
    if (z == 2) {
        run_bar(levelslider, level, fehlend, u);
    } else if (los == 2) {
        run_bar(levelslider2, level2, fehlend2, uu);
    }
    // Tested after the step: the finish sets los to 1, so the lost panel's bar sleeps in that same
    // frame. While z stays 2 the calls go on and the finish step repeats with the same value, so
    // anything added there must bear repetition.
    if (z == 2 || los == 2) {
        wake();
    } else {
        sleep();
    }
}

// With a cost of 1000, 900 stored and a total of 300, lostest and insgesamt start at 1200. The bar
// climbs from 900 to 1000 and levels up: insgesamt drops to 200, aa becomes 1000 and the cost
// 1500. The refill from 0 ends when the bar plus aa reaches 1200, so 200 is shown and stored.
void slider::run_bar(engine::Slider* bar, engine::Label* level_label, engine::Label* progress_label,
                     std::int32_t& prepared) {
    if (bar == nullptr) return;
    auto& prefs = engine().prefs();

    // prepared refers to u or uu, so the totals are taken once per bar and a later change of score
    // or bonus has no effect.
    if (prepared != 2) {
        const float points = mm != nullptr ? mm->score() : 0.0f;
        const float time_bonus = timer != nullptr ? timer->bonus : 0.0f;
        value = points + time_bonus;
        const float stored = static_cast<float>(xp);
        insgesamt = value + stored;
        lostest = value + stored;
        prepared = 2;
        return;
    }

    // The bar has been clamped at its end: one level-up, and the fill starts again from 0.
    // A stored cost of 0 (no "max" key yet) makes the empty bar count as full once, so the
    // cost becomes 500 and the fill goes on; it never stalls at an empty range.
    if (bar->value() == static_cast<float>(max)) {
        // The full bar is handled before the finish test so that landing exactly on the cost still
        // counts as a level-up: 900 plus 100 of 1000 empties the bar and then stores 0.
        if (rattern != nullptr) rattern->stop();
        uuu = 1;
        insgesamt -= static_cast<float>(max);
        const std::int32_t new_level = engine::wrap_add(m_level, 1);
        m_level = new_level;
        prefs.set_int(keys::level0, new_level);
        if (bar == levelslider) neuesl = new_level;
        set_text(level_label, std::to_string(new_level));
        const std::int32_t new_max = engine::wrap_add(max, 500);
        prefs.set_int(keys::max, new_max);
        bar->set_max(static_cast<float>(new_max));
        // Read before the bar is emptied, so aa grows by the cost just used up and slidervalue
        // stays comparable with lostest.
        aa += bar->value();
        slidervalue = 0.0f;
        bar->set_value(0.0f);
        y = 0.0f;
        xp = 0;
        max = new_max;
        return;
    }

    // Written before the finish test, so the last position of the bar still reaches the label.
    set_text(progress_label, engine::format_0(bar->value()) + "/" + std::to_string(max));
    slidervalue = bar->value() + aa;
    set_text(level_label, std::to_string(m_level));

    if (slidervalue >= lostest) {
        if (rattern != nullptr) rattern->stop();
        // Halves go to the even neighbour: 200.5 is stored as 200, 201.5 as 202.
        insgesamtint = engine::round_half_even(insgesamt);
        prefs.set_int(keys::xp0, insgesamtint);
        // Without a post-run menu this was the last write of a won run.
        if (mm != nullptr && !mm->menu_stores_experience()) mm->won_run_hold.release();
        los = 1;
        return;
    }

    if (uuu != 2) {
        if (rattern != nullptr) rattern->play();
        uuu = 2;
    }
    y += delta_time();
    // The position is computed from the start of this fill, not added up frame by frame, so a
    // level-up must reset xp and y together. On the first fill frame ii is still 0 and the bar
    // stays at xp; with a total of 300 and a cost of 1000 the rate then becomes 300 per second.
    bar->set_value(static_cast<float>(xp) + y * ii);
    slidervalue = bar->value() + aa;
    // The last fill lands exactly on what is left to store.
    if (slidervalue > lostest) bar->set_value(insgesamt);
    // Rate for the next frame: the whole total in 1000 / max seconds.
    ii = value * static_cast<float>(engine::wrap_mul(2, max)) * 0.0005f;
}

}  // namespace game
