#include "game/grown-ups/PacePanel.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/ui/Label.h"
#include "game/language/sprache.h"
#include "game/state/SceneRefs.h"

namespace game {

namespace {

template <std::size_t N>
std::size_t index_of(const std::int32_t (&choices)[N], std::int32_t value) {
    for (std::size_t i = 0; i < N; ++i) {
        if (choices[i] == value) return i;
    }
    return 0;
}

std::int32_t time_choice(const Pace& p) {
    return p.no_time_limit ? 0 : p.time_factor;
}

std::string word(const sprache* w) {
    return w != nullptr ? w->endwort : std::string();
}

}  // namespace

void PacePanel::declare(engine::Fields& f) {
    f.add("zeitfaktor", pace.time_factor);
    f.add("ohnelimit", pace.no_time_limit);
    f.add("herzen", pace.hearts);
    f.add("zeigen", pace.show_me);
    f.add("time_value", time_value);
    f.add("hearts_value", hearts_value);
    f.add("ruhig", ruhig);
    f.add("help_value", help_value);
    f.add("calm_value", calm_value);
    f.op("next_time", [this] { next_time(); });
    f.op("next_hearts", [this] { next_hearts(); });
    f.op("next_help", [this] { next_help(); });
    f.op("next_calm", [this] { next_calm(); });
}

void PacePanel::start() {
    pace = read_pace(engine().prefs());
    set_text(time_value, word(time_words[index_of(kTimeChoices, time_choice(pace))]));
    set_text(hearts_value, word(heart_words[index_of(kHeartChoices, pace.hearts)]));
    set_text(help_value, word(help_words[pace.show_me ? 1 : 0]));
    ruhig = read_calm_motion(engine().prefs());
    set_text(calm_value, word(calm_words[ruhig ? 1 : 0]));
}

void PacePanel::next_time() {
    const std::int32_t next =
        kTimeChoices[(index_of(kTimeChoices, time_choice(pace)) + 1) % kTimes];
    pace.no_time_limit = next == 0;
    pace.time_factor = next == 0 ? 1 : next;
    store_and_show();
}

void PacePanel::next_hearts() {
    pace.hearts = kHeartChoices[(index_of(kHeartChoices, pace.hearts) + 1) % kHearts];
    store_and_show();
}

void PacePanel::next_help() {
    pace.show_me = !pace.show_me;
    store_and_show();
}

void PacePanel::next_calm() {
    store_calm_motion(engine().prefs(), !ruhig);
    start();
}

void PacePanel::store_and_show() {
    store_pace(engine().prefs(), pace);
    start();
}

}  // namespace game
