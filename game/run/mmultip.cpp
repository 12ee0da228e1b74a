/*
 * Takes a run from the stored mode and number range to the write-back of its result. awake moves
 * the daily request into a field, start reads the mode and shapes the bounds, and update then
 * drives the opening, the result sequences, the pauses and the star award in a fixed order. The
 * outcome hooks book a loss or a win under the stored mode's keys and keep the daily mixed run out
 * of the level progress. Both start and these hooks depend on the daily field, so awake has to
 * come first.
 */
#include "game/run/mmultip.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/platform/Numbers.h"
#include "engine/ui/Label.h"
#include "game/state/Progress.h"
#include "game/state/SceneRefs.h"

namespace game {

void mmultip::declare(engine::Fields& f) {
    declare_run(f);
    f.add("modus", modus,
          "the operation of the question on screen (1 multiplication to 6 square roots; 2107 mixed "
          "until the first question)");
    f.add("jj2", jj2, "2 once the run is known to be a mixed-mode run");
    f.add("x2", x2,
          "a helper operand: the minuend of a subtraction or the quotient that builds a division's "
          "dividend");
    f.add("z2", z2, "a second small random offset that shapes the wrong answers");
    f.add("zeichen", zeichen,
          "the operation sign of the which-pair answers (\"×\", \"+\", \"÷\" or \"-\")");
    f.add("zufall", zufall, "the button drawn for the first answer");
    f.add("zufall2", zufall2, "the button drawn for the second answer");
    f.add("zufall3", zufall3, "the button drawn for the third answer");
    f.add("zufall4", zufall4, "the button drawn for the fourth answer");
    f.add("daily", daily,
          "2 when this run is the daily challenge (read from \"daily\" when the scene is made)");
    f.add(
        "f35", f35,
        "2 when the level is the last of its tier (level 35); the post-run menu sets it back to 1");
    f.add("leersterne", leersterne, "the stars earned, as the write-back stores them");
    f.add("einmallos", einmallos, "2 once the won run's stars and progress have been stored");
    f.add("sterneende", sterneende,
          "stars gained over the stored best, added to the mode's star total");
    f.add("zeichentext", zeichentext, "the label that shows the mode's operation sign");

    f.op_float("volume", "does nothing: the volume is read from the store every frame",
               [this](float v) { volume(v); });
    // Calling v1 fills all four buttons, because each placement calls the next; entering at a
    // later one fills only the rest.
    f.op("v1", "places the first answer on a random button", [this] { v1(); });
    f.op("v2", "places the second answer on a free button", [this] { v2(); });
    f.op("v3", "places the third answer on a free button", [this] { v3(); });
    f.op("v4", "places the correct answer on the last free button", [this] { v4(); });
}

// --- start -------------------------------------------------------------------------------

void mmultip::awake() {
    // The daily request is consumed as soon as the run exists; the field keeps the 2.
    daily = engine().prefs().get_int(keys::daily);
    // Only a 2 is a request, and any other value stays in the store as it is. The run asks the
    // field from here on, because the key is rewritten while the run goes on.
    if (daily == 2) engine().prefs().set_int(keys::daily, 1);
}

void mmultip::start() {
    auto& prefs = engine().prefs();
    watch_key(keys::volume);
    for (const engine::Label* l : {f1, f2, f3, f4, t1, t2, t3, t4}) {
        if (l != nullptr) watch(*l);
    }
    // A daily run is booked as lost from the outset: verlorentimer holds 2 until count_won_run
    // writes 1, so a run left halfway stays a loss.
    if (daily == 2) {
        prefs.set_int(keys::heutegeschafftx, 1);
        prefs.set_int(keys::daily, 1);
        prefs.set_int(keys::verlorentimer, 2);
    }
    engine().audio().set_volume(prefs.get_float(keys::volume));

    modus = prefs.get_int(keys::modus);
    m_run_mode = modus;
    const Mode* mode = find_mode(modus);
    if (!mode) {
        // No mode to play: the point base stays 0 and no bounds are read.
        if (s1 == 0) s1 = 1;
        return;
    }
    const std::string s = mode->suffix;
    if (prefs.get_int(keys::levellos(s)) == 35) f35 = 2;
    begin_level(s);
    prepare_bounds(mode->suffix);
    if (daily == 2 && modus == kMixedMode) {
        m_daily_facts = fluency::FactDraw(fluency::daily_facts(prefs));
    }
}

// Reads the range s1 to s2 and reshapes it by modus, which must be set before the call. The
// minimums are applied before the shift: in subtraction, a stored 0 to 3 with a tier constant of
// 10 becomes 1 to 4 and then 11 to 14.
void mmultip::prepare_bounds(const char* suffix) {
    auto& prefs = engine().prefs();
    const std::string s = suffix;
    s1 = prefs.get_int(keys::s1(s));
    s2 = prefs.get_int(keys::s2(s));
    if ((modus == kMultiplication || modus == kSubtraction) && s2 < 4) s2 = 4;
    // Only an exact 0 is raised; a negative bound passes unchanged.
    if (s1 == 0) s1 = 1;
    switch (modus) {
        case kMultiplication:
            set_text(zeichentext, "? × ?");
            break;
        case kAddition: {
            const Mode* addition = find_mode(kAddition);
            const std::int32_t k = prefs.get_int(keys::sschw(addition ? addition->suffix : ""));
            s1 = engine::wrap_add(s1, k);
            s2 = engine::wrap_add(s2, k);
            set_text(zeichentext, "? + ?");
            break;
        }
        case kDivision:
            // Only the upper bound moves: a stored 2 to 7 becomes 2 to 10.
            s2 = engine::wrap_add(s2, 3);
            set_text(zeichentext, "? ÷ ?");
            break;
        case kSubtraction: {
            // Subtraction shifts by the multiplication tier constant, as the level map expects.
            const std::int32_t k = prefs.get_int(keys::sschw(""));
            s1 = engine::wrap_add(s1, k);
            s2 = engine::wrap_add(s2, k);
            set_text(zeichentext, "? - ?");
            break;
        }
        case kSquares: {
            const std::int32_t k = prefs.get_int(keys::sschw(""));
            // The upper bound is doubled, then lowered by half the tier constant and by 5: s2 = 10
            // and k = 6 give 20 - 3 - 5 = 12. The halving drops the remainder, so k = 7 gives 12
            // as well.
            s2 = engine::wrap_sub(engine::wrap_sub(engine::wrap_mul(2, s2), k / 2), 5);
            set_text(zeichentext, "?");
            break;
        }
        default:
            set_text(zeichentext, "?");
            break;
    }
}

// --- frames ------------------------------------------------------------------------------

void mmultip::update() {
    engine().audio().set_volume(engine().prefs().get_float(keys::volume));
    answer_clock_music_and_opening();
    result_sequences();
    // The star award runs between the pause after a correct answer on the first button and
    // the pauses on the other three, so that a tenth answer on the first button starts it
    // in the same frame.
    next_question_delay(1);
    if (st == 2) star_award();
    for (std::int32_t button = 2; button <= 4; ++button) next_question_delay(button);
    // Decided last, on the state the steps above leave behind, so a sequence that began in this
    // frame already keeps the frames coming.
    if (counts_frames()) {
        wake();
    } else {
        animate();
    }
}

// Reads state and changes nothing; a single test that holds is enough to ask for the next frame.
bool mmultip::counts_frames() const {
    if (uuu == 2 && hintergrundmusik && hintergrundmusik->volume() >= 0.1f) return true;
    if (lol != 3) {
        if (fragezeichen == 2) return true;
        // The labels are judged by their text, not by a flag, so one rewritten while the time
        // stands still is noticed too; start watches these same eight labels.
        for (const engine::Label* f : {f1, f2, f3, f4}) {
            if (f != nullptr && f->text() != "?") return true;
        }
        for (const engine::Label* t : {t1, t2, t3, t4}) {
            if (t != nullptr && !t->text().empty()) return true;
        }
    }
    if (kkk == 2 || jjj == 2 || st == 2) return true;
    // Between 1.5 and 2.7 aaaa decides: rrr = 2.0 asks for frames unless aaaa is 2. At 1.5 or
    // below, frames are asked for whatever aaaa holds.
    if ((rrr <= 2.7f && aaaa != 2) || rrr <= 1.5f) return true;
    return uu >= 1 && uu <= 4 && zl == 1.0f && richtig <= 0.0f;
}

// --- lost and won run --------------------------------------------------------------------

void mmultip::store_loss() {
    if (daily == 2) engine().prefs().set_int(keys::verlorentimer, 2);
}

engine::RunKind mmultip::history_kind() const {
    return daily == 2 ? engine::RunKind::Daily : engine::RunKind::Level;
}

void mmultip::count_won_run() {
    auto& prefs = engine().prefs();
    if (daily == 2) {
        prefs.set_int(keys::verlorentimer, 1);
        prefs.set_int(keys::tagx, engine::wrap_add(prefs.get_int(keys::tagx), 1));
        prefs.set_int(keys::heutegeschafft, 2);
        prefs.set_int(keys::heutegeschafftx, 2);
        prefs.set_int(keys::daily, 2);
    }
    // The mode comes from the store again because modus follows each question in a mixed run and
    // may now name the last question's operation.
    const std::int32_t m = prefs.get_int(keys::modus);
    const Mode* mode = find_mode(m);
    // A daily run in a single mode still counts in its tier; only the daily mixed run is left out.
    if (mode && !(m == kMixedMode && daily == 2)) {
        const std::string counter = keys::tier_counter(level2, mode->suffix);
        prefs.set_int(counter, engine::wrap_add(prefs.get_int(counter), 1));
    }
}

// With neither flag set, leer goes through unchanged; three outranks two.
void mmultip::store_stars(bool two, bool three) {
    leersterne = leer;
    if (two && !three) {
        leer = 2;
        leersterne = 2;
    } else if (three) {
        leer = 3;
        leersterne = 3;
    }
    book_stars(leer);
}

void mmultip::book_stars(std::int32_t stars) {
    // The first call settles the run, so a repeated call cannot add the same stars to the total
    // twice.
    if (einmallos == 2) return;
    auto& prefs = engine().prefs();
    const std::int32_t m = prefs.get_int(keys::modus);
    const Mode* mode = find_mode(m);
    if (mode && !(m == kMixedMode && daily == 2)) {
        const std::string s = mode->suffix;
        const std::string star_key = keys::star(level2, s);
        // The old best has to be read before it is overwritten, as the total grows only by the
        // difference: 1 stored and 3 earned add 2. With 3 stored and 2 earned, both best and total
        // stay.
        const std::int32_t stored = prefs.get_int(star_key);
        if (stored < stars) {
            sterneende = engine::wrap_sub(stars, stored);
            prefs.set_int(star_key, stars);
            prefs.set_int(mode->star_total_key,
                          engine::wrap_add(prefs.get_int(mode->star_total_key), sterneende));
        }
        // Written even when the best was not beaten, so completing a level does not depend on
        // improving its stars.
        prefs.set_int(keys::completion(level2, s), level2);
    }
    // Set on every path that gets this far, also when no mode was found or the daily mixed run
    // stored nothing.
    einmallos = 2;
}

// --- scene operations --------------------------------------------------------------------

void mmultip::volume(float value) {
    (void)value;
}

}  // namespace game
