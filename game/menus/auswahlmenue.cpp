/*
 * Books a finished run's experience and then carries out the player's choice. The start hook loads
 * the stored values; a choice only sets the experience total in xpu and an action number in dd.
 * The per-frame hook does the rest: it takes off level-up costs one frame at a time, stores what
 * remains, releases the hold on the won run and finally changes the scene. Going on to the next
 * level also rewrites the selection keys of the current mode before the scene reloads.
 */
#include "game/menus/auswahlmenue.h"

#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Numbers.h"
#include "engine/ui/Label.h"
#include "game/run/mmultip.h"
#include "game/state/Progress.h"
#include "game/state/SceneIndex.h"
#include "game/state/SceneRefs.h"

namespace game {

void auswahlmenue::declare(engine::Fields& fields) {
    fields.add("multi", multi, "the level run whose result the menu books");
    fields.add("m1", m1, "the main-menu choice of the result panel");
    fields.add("m2", m2, "the trophy beside the heading, hidden in a daily run");
    fields.add("m3", m3, "the play-again choice of the result panel");
    fields.add("m4", m4, "the second trophy beside the heading, hidden in a daily run");
    fields.add("m5", m5,
               "the next-level choice, hidden in a daily run and after a tier's last level");
    fields.add("neuepos", neuepos,
               "where the main-menu and play-again choices move to in a daily run");
    fields.add("scale", scale, "the size of the main-menu and play-again choices in a daily run");
    fields.add("text1", text1,
               "the won panel's line that the next level is open, emptied in a daily run");
    fields.add("text2", text2, "the next-level choice's caption, emptied in a daily run");
    fields.add("levelak", levelak,
               "the experience level: \"level0\" at the start, raised at each level-up");
    fields.add("max", max, "the level-up cost: \"max\" at the start, raised at each level-up");
    fields.add("xp", xp, "the stored experience (\"xp0\") at the start");
    fields.add("xpu", xpu,
               "experience still to be stored: the start plus the run's total, less each level-up");
    fields.add("dd", dd, "the chosen action: 0 none, 2 next level, 3 main menu, 4 play again");
    fields.add("modus", modus, "the operation mode (\"modus\") at the start");
    fields.add("alter", alter, "the age value the next-level step computes the bounds with");
    fields.add("level", level, "the next level's number within its tier, in the next-level step");
    fields.add("sch", sch, "the tier constant the next-level step computes the bounds with");
    fields.add("s1", s1, "the next level's lower question bound");
    fields.add("s2", s2, "the next level's upper question bound");
    fields.op("nextlevel", "books the run's experience and goes on to the next level",
              [this] { nextlevel(); });
    fields.op("restart", "books the run's experience and plays the same level again",
              [this] { restart(); });
    fields.op("menu", "books the run's experience and goes back to the main menu",
              [this] { menu(); });
    fields.op("next2", "stores the selection keys of the following level and starts its run",
              [this] { next2(); });
}

// The stored experience is read once here and stays in xp as the base to which a choice adds the
// run's total.
void auswahlmenue::start() {
    auto& prefs = engine().prefs();
    levelak = prefs.get_int(keys::level0);
    // A daily run offers only the main menu and play again, moved to the middle.
    if (multi != nullptr && multi->daily == 2) {
        if (text1 != nullptr) text1->set_text("");
        if (text2 != nullptr) text2->set_text("");
        hide(m2);
        hide(m4);
        hide(m5);
        // Both remaining choices get the same position and scale, so they are expected to differ
        // in their parents or their own layout if they are not to coincide.
        for (engine::Object* o : {m1, m3}) {
            if (o == nullptr) continue;
            o->set_local_position({neuepos.x, neuepos.y, 0.0f});
            o->set_local_scale({scale.x, scale.y, 0.0f});
        }
    }
    max = prefs.get_int(keys::max);
    xp = static_cast<float>(prefs.get_int(keys::xp0));
    modus = prefs.get_int(keys::modus);
}

void auswahlmenue::update() {
    // After the last level of a tier there is no next level to offer.
    if (multi != nullptr && multi->f35 == 2) {
        hide(m5);
        // Setting the flag back to 1 makes the hiding happen once instead of on every frame.
        multi->f35 = 1;
    }
    // Before a choice there is nothing to book, so the component goes to sleep instead of running
    // each frame.
    if (dd != 2 && dd != 3 && dd != 4) {
        sleep();
        return;
    }
    wake();

    auto& prefs = engine().prefs();
    // One level-up per frame, so each shows on the bar before the next.
    if (xpu >= static_cast<float>(max)) {
        levelak = engine::wrap_add(levelak, 1);
        prefs.set_int(keys::level0, levelak);
        xpu -= static_cast<float>(max);
        max = engine::wrap_add(max, 500);
        // Leaving here holds back the storing and the scene change until the remainder is below
        // the cost.
        return;
    }
    // The total is a float but the key holds an integer, so it is rounded, with halves going to
    // the even neighbour: 100.5 is stored as 100.
    prefs.set_int(keys::xp0, engine::round_half_even(xpu));
    prefs.set_int(keys::max, max);
    // The experience was the last part of a won run: the run may now reach the file.
    if (multi != nullptr) multi->won_run_hold.release();
    if (dd == 2) {
        next2();
    } else if (dd == 3) {
        engine().scenes().load(scene::kMainMenu);
    } else {
        engine().scenes().reload();
    }
}

// Only prepares the booking; update does the level-ups and then calls next2. Without a run the
// bonus counts as 0 and the stored experience is written back.
void auswahlmenue::nextlevel() {
    xpu = xp + (multi != nullptr ? multi->punktebonus : 0.0f);
    dd = 2;
}

void auswahlmenue::restart() {
    xpu = xp + (multi != nullptr ? multi->punktebonus : 0.0f);
    dd = 4;
}

void auswahlmenue::menu() {
    auto& prefs = engine().prefs();
    // The daily marker goes from 2 to 1 before the main menu loads; other values are left alone.
    // Playing again does not touch it, so a daily run stays one.
    if (prefs.get_int(keys::daily) == 2) prefs.set_int(keys::daily, 1);
    xpu = xp + (multi != nullptr ? multi->punktebonus : 0.0f);
    dd = 3;
}

// Books no experience itself; update calls it after the experience has been stored.
void auswahlmenue::next2() {
    const Mode* mode = find_mode(modus);
    // An unknown mode has no key suffix, so no key is written and no scene is loaded.
    if (mode == nullptr) return;
    const std::string s = mode->suffix;
    auto& prefs = engine().prefs();

    alter = prefs.get_int(keys::nalter);
    // The number is read before it is raised: a stored 4 is written back as 5, while the bounds
    // below are computed with 4.
    level = prefs.get_int(keys::level(s));
    sch = prefs.get_int(keys::sschw(s));
    prefs.set_int(keys::level(s), engine::wrap_add(level, 1));
    prefs.set_int(keys::sschw(s), sch);
    // The bounds use the number of the level just played, as the level map does for the
    // level it starts.
    const Bounds b = level_bounds(sch, alter, level);
    s2 = b.s2;
    s1 = b.s1;
    // These two counters move up together with the level key and must stay in step with it.
    prefs.set_int(keys::levellos(s), engine::wrap_add(prefs.get_int(keys::levellos(s)), 1));
    prefs.set_int(keys::splevel(s), engine::wrap_add(prefs.get_int(keys::splevel(s)), 1));
    prefs.set_int(keys::s1(s), s1);
    prefs.set_int(keys::s2(s), s2);
    // All keys have to be written before the reload, because the new run starts from them.
    engine().scenes().reload();
}

}  // namespace game
