/*
 * Announces that progress cannot be saved, keeping the running notice in the preference store
 * instead of in the component, so that it outlives a change of screen. start() picks up any time
 * left; update() either counts a running notice down or looks for a new problem, then sets the
 * next wake-up. Both leave the switching of banner and texts to show_for().
 */
#include "game/shell/StoreBanner.h"

#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"

namespace game {

namespace {

using Problem = engine::PreferenceStore::Problem;

// Problems the player learns about from the start (the file is known to be unwritable) and
// those that show only when a commit actually failed.
bool worth_telling(engine::Engine& engine, Problem problem) {
    switch (problem) {
        case Problem::ReadOnly:
        case Problem::NoFile:
            return true;
        case Problem::DiskFull:
        case Problem::Locked:
            return engine.store_failing();
        case Problem::None:
        // Failed has no text of its own in show_for(), so it is not announced.
        case Problem::Failed:
            break;
    }
    return false;
}

}  // namespace

void StoreBanner::declare(engine::Fields& fields) {
    fields.add(
        "banner", banner,
        "the banner that says progress cannot be saved, hidden while there is nothing to tell");
    fields.add("read_only", read_only, "the banner's text for a store file that cannot be written");
    fields.add("disk_full", disk_full, "the banner's text for a full disk");
    fields.add("locked", locked, "the banner's text for a store file another program holds");
    fields.add("no_file", no_file, "the banner's text for a store file that could not be made");
    fields.add("dauer", dauer, "how long the banner stays, in seconds of real time");
    fields.op("dismiss", "ends the banner at once (a tap on it)", [this] { dismiss(); });
}

void StoreBanner::dismiss() {
    // Clearing the time too keeps update() from counting on and the next screen's start() from
    // showing the notice again.
    engine().prefs().notice().seconds_left = 0.0f;
    show_for(Problem::None);
}

void StoreBanner::show_for(Problem p) {
    const struct {
        engine::Object* text;
        Problem problem;
    } texts[] = {{read_only, Problem::ReadOnly},
                 {disk_full, Problem::DiskFull},
                 {locked, Problem::Locked},
                 {no_file, Problem::NoFile}};
    bool any = false;
    for (const auto& t : texts) {
        // A text that is not set does not count towards any: without disk_full, a full disk leaves
        // the banner hidden instead of showing it empty.
        if (t.text == nullptr) continue;
        t.text->set_active(t.problem == p);
        any = any || t.problem == p;
    }
    if (banner != nullptr) banner->set_active(any);
}

void StoreBanner::start() {
    watch(engine());
    const auto& notice = engine().prefs().notice();
    show_for(notice.seconds_left > 0.0f ? notice.problem : Problem::None);
}

void StoreBanner::update() {
    engine::PreferenceStore& prefs = engine().prefs();
    engine::PreferenceStore::Notice& notice = prefs.notice();
    const Problem now = prefs.problem();
    // While a notice runs, a change to another problem neither swaps the text nor restarts the
    // time.
    if (notice.seconds_left > 0.0f) {
        notice.seconds_left -= engine().time().unscaled_delta_time();
        // Saved after all (space came back, the other program let go): nothing left to tell.
        if (now == Problem::None || notice.seconds_left <= 0.0f) {
            notice.seconds_left = 0.0f;
            show_for(Problem::None);
        }
    } else if (worth_telling(engine(), now) && prefs.first_time_told(now)) {
        // A full disk without a failed commit stops at worth_telling(), so first_time_told() is
        // not asked about it until a commit fails.
        notice.problem = now;
        notice.seconds_left = dauer;
        show_for(now);
    }
    // An early wake that takes 3 of 8 seconds off leaves 5, and the wake-up is set again for those
    // 5.
    if (notice.seconds_left > 0.0f) {
        wake_after(static_cast<double>(notice.seconds_left));
    } else {
        sleep();
    }
}

}  // namespace game
