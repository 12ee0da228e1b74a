/*
 * Runs a practice session in which the four buttons share one answer path. ask() shows the
 * scheduler's next fact and keeps in h the button that is right; answer() compares the press with
 * it, records the answer in the history and then tells the scheduler. A right answer starts a
 * countdown, and update() asks the next fact when it runs out; a wrong one leaves the fact open
 * for another try. ende() closes the session, either from ask() or through its registered
 * operation.
 */
#include "game/fluency/TrickyFacts.h"

#include <array>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/history/AnswerHistory.h"
#include "engine/platform/Random.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Label.h"
#include "game/fluency/FactSet.h"
#include "game/menus/HistorySummary.h"
#include "game/quiz/sounds.h"
#include "game/state/Progress.h"
#include "game/state/SceneRefs.h"
#include "game/variants/AnswerPlacement.h"
#include "game/variants/DrillAnswer.h"

namespace game::fluency {

// The test is for more than 3, so the result is never negative: 4 gives 1, while 3 or less gives
// the unknown age 0.
std::int32_t child_age(std::int32_t stored_age) {
    // The store keeps the age picked plus 3; nothing stored reads as 0, an unknown age.
    return stored_age > 3 ? stored_age - 3 : 0;
}

void TrickyFacts::declare(engine::Fields& f) {
    f.add("aufgabe", aufgabe);
    f.add("vonx", vonx);
    f.add("t1", t1);
    f.add("t2", t2);
    f.add("t3", t3);
    f.add("t4", t4);
    f.add("oops", oops);
    f.add("finished", finished);
    f.add("fluent_list", fluent_list);
    f.add("none_fluent", none_fluent);
    f.add("h", h);
    f.add("asked", asked);
    f.add("done", done);
    f.add("seconds", seconds);
    f.op("eins", [this] { eins(); });
    f.op("zwei", [this] { zwei(); });
    f.op("drei", [this] { drei(); });
    f.op("vier", [this] { vier(); });
    f.op("ende", [this] { ende(); });
}

void TrickyFacts::start() {
    engine::Engine& e = engine();
    const std::int32_t age = child_age(e.prefs().get_int(keys::spalter));
    const auto chosen = FactSet::from_code(e.prefs().get_string(FactSet::kKey));
    // An empty set would leave nothing to ask, so it is treated like no choice and replaced by the
    // default for the age.
    const FactSet set = chosen && !chosen->empty() ? *chosen : FactSet::default_for(age);
    // Built before ask(), which reads the session at once. The day passed in is the local day at
    // the start and is not renewed later in the session.
    m_session = std::make_unique<FactScheduler>(FluencyModel::build(e.history(), age), set.facts(),
                                                HistorySummary::day_of(e.clock().now()));
    hide(finished);
    ask();
}

void TrickyFacts::update() {
    if (done) return;
    const float dt = delta_time();
    seconds += dt;
    m_answer_seconds += dt;
    // No countdown is running while a question is open, so most of the work below is for the frame
    // in which the tick's time runs out. That frame hides the tick of the button pressed last and
    // asks again.
    if (m_next_in <= 0.0f) return;
    m_next_in -= dt;
    if (m_next_in > 0.0f) return;
    const std::array<engine::Object*, 4> right_marks = {r1, r2, r3, r4};
    hide(right_marks[static_cast<std::size_t>(m_right_button - 1)]);
    ask();
}

void TrickyFacts::ask() {
    // Checked before next(), so the scheduler is not asked for a fact from an empty pool. A
    // question already open when the time runs out can still be answered.
    if (m_session->over(seconds) || m_session->pool().empty()) {
        ende();
        return;
    }
    m_fact = m_session->next(engine().random());
    asked = m_session->asked();
    set_text(vonx, std::to_string(asked) + "/" + std::to_string(FactScheduler::kSessionFacts));
    for (engine::Object* mark : {i1, i2, i3, i4}) hide(mark);
    hide(oops);
    const Fact fact = fact_of(m_fact);
    set_text(aufgabe, question_text(fact));
    const auto wrong = wrong_answers(fact, engine().random());
    // The right answer is passed last, after the three wrong ones; the slots returned say which
    // button it landed on.
    const AnswerSlots slots =
        place_answers(engine().random(),
                      {std::to_string(wrong[0]), std::to_string(wrong[1]), std::to_string(wrong[2]),
                       std::to_string(answer_of(fact))},
                      {t1, t2, t3, t4});
    h = slots.h;
    m_retry = false;
    // Drops the seconds that update() added while the last tick was showing, so the new question
    // is timed from zero.
    m_answer_seconds = 0.0f;
}

void TrickyFacts::eins() {
    answer(1);
}
void TrickyFacts::zwei() {
    answer(2);
}
void TrickyFacts::drei() {
    answer(3);
}
void TrickyFacts::vier() {
    answer(4);
}

// The one path for all four buttons. The history and the scheduler both get the same seconds, so
// the time is cleared only after both calls, and a next try at this question starts from zero.
void TrickyFacts::answer(std::int32_t k) {
    // Nothing is open while the tick shows or after the end.
    if (done || m_next_in > 0.0f || k < 1 || k > 4 || m_fact < 0) return;
    const bool right = k == h;
    const Fact fact = fact_of(m_fact);
    // The text on the card is what gets recorded; without a card label the question is written
    // anew from the fact.
    record_drill_answer(engine(), type_name(), static_cast<std::int32_t>(fact.op),
                        aufgabe ? aufgabe->text() : question_text(fact), {t1, t2, t3, t4}, k, right,
                        m_answer_seconds);
    // m_retry still tells whether an earlier try at this question was wrong, as it is set further
    // down.
    m_session->answered(m_fact, engine().clock().now(), m_answer_seconds, right, m_retry);
    m_answer_seconds = 0.0f;
    const auto slot = static_cast<std::size_t>(k - 1);
    if (right) {
        const std::array<engine::Object*, 4> right_marks = {r1, r2, r3, r4};
        const std::array<engine::Animator*, 4> right_anims = {ar1, ar2, ar3, ar4};
        show(right_marks[slot]);
        start_los(right_anims[slot]);
        hide(oops);
        if (sounds) sounds->right();
        m_right_button = k;
        // Until this runs out the check at the top of answer() turns presses away, so a fact is
        // answered right once at most.
        m_next_in = kNextAfter;
        return;
    }
    // The question stays open; the next try is a second try at it.
    m_retry = true;
    const std::array<engine::Object*, 4> wrong_marks = {i1, i2, i3, i4};
    show(wrong_marks[slot]);
    show(oops);
    if (sounds) sounds->play();
}

// Only the first call does anything. done is set before the panel is filled, and from then on
// update() and answer() return at once.
void TrickyFacts::ende() {
    if (done) return;
    done = true;
    m_next_in = 0.0f;
    hide(card);
    hide(answers);
    hide(rule_hint);
    hide(tap_hint);
    hide(oops);
    std::string list;
    if (m_session) {
        const std::vector<FactId> fluent = m_session->turned_fluent();
        for (std::size_t i = 0; i < fluent.size(); ++i) {
            // The mark is added only when there is a fact beyond the first kListed, so a list of
            // exactly that length ends without it.
            if (i == static_cast<std::size_t>(kListed)) {
                list += "   …";
                break;
            }
            if (!list.empty()) list += "   ";
            list += fact_text(fact_of(fluent[i]));
        }
    }
    set_text(fluent_list, list);
    // The list and its heading show together, and none_fluent shows only when both are hidden.
    if (fluent_list) fluent_list->object().set_active(!list.empty());
    if (fluent_heading) fluent_heading->set_active(!list.empty());
    if (none_fluent) none_fluent->set_active(list.empty());
    show(finished);
}

}  // namespace game::fluency
