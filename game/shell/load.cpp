#include "game/shell/load.h"

#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/state/Progress.h"

namespace game {

namespace {

// The platform reports at most 0.9 while a scene is still loading; 0.9 means "ready".
constexpr float kReady = 0.9f;

// Progress values are floats, so a share that is meant to be a whole percent can land a few
// units in the last place below it (0.3 x 100 as 29.9999981). Such a value counts as the whole
// percent; anything further below, such as 99.988 or 99.9999, is still cut down, never rounded
// up. Four float steps cover the rounding of the platform's progress and of the division.
constexpr double kFloatSteps = 4.0 * std::numeric_limits<float>::epsilon();

}  // namespace

void load::declare(engine::Fields& fields) {
    fields.add("loadingscreen", loadingscreen,
               "the loading panel, shown when a background load starts");
    fields.add("slider", slider, "the loading progress bar, 0 to 1");
    fields.add("progresstext", progresstext, "the loading percentage label");
    fields.add("laden", laden,
               "2 arms the loader: it takes the store's loading requests only then");
    fields.op_int("loadlevel", "loads the scene with the given number behind the loading panel",
                  [this](std::int32_t i) { loadlevel(i); });
}

float load::bar_value(float progress) {
    // A NaN from the platform would survive the limits below and poison the bar.
    if (std::isnan(progress)) return 0.0f;
    const float p = progress / kReady;
    if (p < 0.0f) return 0.0f;
    if (p > 1.0f) return 1.0f;
    return p;
}

std::string load::percent_text(float progress) {
    const double percent = static_cast<double>(bar_value(progress)) * 100.0;
    const int whole = static_cast<int>(std::floor(percent + percent * kFloatSteps));
    return std::to_string(whole) + " %";
}

void load::show(float progress) {
    if (slider != nullptr) slider->set_value(bar_value(progress));
    if (progresstext != nullptr) progresstext->set_text(percent_text(progress));
}

void load::loadlevel(std::int32_t Sceneindex) {
    auto operation = engine().scenes().load_async(Sceneindex);
    if (loadingscreen != nullptr) loadingscreen->set_active(true);
    if (operation == nullptr) return;
    show(operation->progress());
    m_tasks.push_back(std::move(operation));
    wake();
}

void load::start() {
    for (const char* key : {keys::laden, keys::load2, keys::ladebildschirm}) watch_key(key);
    if (laden != 2 || loadingscreen == nullptr) return;
    const auto& prefs = engine().prefs();
    if (prefs.get_int(keys::laden) == 2 || prefs.get_int(keys::load2) == 2 ||
        prefs.get_int(keys::ladebildschirm) == 2) {
        loadingscreen->set_active(true);
    }
}

void load::update() {
    // Loads started in earlier frames report once per frame until the platform is done.
    for (std::size_t i = 0; i < m_tasks.size();) {
        if (m_tasks[i]->done()) {
            m_tasks.erase(m_tasks.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        show(m_tasks[i]->progress());
        ++i;
    }
    if (m_tasks.empty()) {
        sleep();
    } else {
        wake();
    }

    if (laden != 2) return;
    auto& prefs = engine().prefs();
    if (prefs.get_int(keys::laden) == 2) {
        prefs.set_int(keys::laden, 1);
        loadlevel(1);
    }
    if (prefs.get_int(keys::load2) == 2) {
        if (loadingscreen != nullptr) loadingscreen->set_active(true);
        prefs.set_int(keys::load2, 1);
        loadlevel(1);
    }
    if (prefs.get_int(keys::ladebildschirm) == 2) {
        prefs.set_int(keys::ladebildschirm, 1);
        if (loadingscreen != nullptr) loadingscreen->set_active(true);
    }
}

}  // namespace game
