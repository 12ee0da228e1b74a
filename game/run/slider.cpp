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
    fields.add("mm", mm);
    fields.add("timer", timer);
    fields.add("rattern", rattern);
    fields.add("levelslider", levelslider);
    fields.add("level", level);
    fields.add("fehlend", fehlend);
    fields.add("levelslider2", levelslider2);
    fields.add("level2", level2);
    fields.add("fehlend2", fehlend2);
    fields.add("z", z);
    fields.add("los", los);
    fields.add("u", u);
    fields.add("uu", uu);
    fields.add("xp", xp);
    fields.add("max", max);
    fields.add("value", value);
    fields.add("insgesamt", insgesamt);
    fields.add("insgesamtint", insgesamtint);
    fields.add("lostest", lostest);
    fields.add("aa", aa);
    fields.add("slidervalue", slidervalue);
    fields.add("y", y);
    fields.add("ii", ii);
    fields.add("uuu", uuu);
    fields.add("neuesl", neuesl);
    fields.op("sliderlos", [this] { sliderlos(); });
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
    if (z == 2 || los == 2) {
        wake();
    } else {
        sleep();
    }
}

void slider::run_bar(engine::Slider* bar, engine::Label* level_label, engine::Label* progress_label,
                     std::int32_t& prepared) {
    if (bar == nullptr) return;
    auto& prefs = engine().prefs();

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
        aa += bar->value();
        slidervalue = 0.0f;
        bar->set_value(0.0f);
        y = 0.0f;
        xp = 0;
        max = new_max;
        return;
    }

    set_text(progress_label, engine::format_0(bar->value()) + "/" + std::to_string(max));
    slidervalue = bar->value() + aa;
    set_text(level_label, std::to_string(m_level));

    if (slidervalue >= lostest) {
        if (rattern != nullptr) rattern->stop();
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
    bar->set_value(static_cast<float>(xp) + y * ii);
    slidervalue = bar->value() + aa;
    // The last fill lands exactly on what is left to store.
    if (slidervalue > lostest) bar->set_value(insgesamt);
    // Rate for the next frame: the whole total in 1000 / max seconds.
    ii = value * static_cast<float>(engine::wrap_mul(2, max)) * 0.0005f;
}

}  // namespace game
