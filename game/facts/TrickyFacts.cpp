/*
 * Runs a practice session as a loop between the frame hook and the drill's answer hooks. start()
 * builds the scheduler and asks the first fact; an answer goes through learn() to the scheduler,
 * and a right one also sets a countdown that update() runs down before neu2a() asks again. A wrong
 * answer leaves the same fact open. The loop ends in ende(), which neu2a() calls when the session
 * is over or has no facts to ask.
 */
#include "game/facts/TrickyFacts.h"

#include <array>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/history/AnswerHistory.h"
#include "engine/platform/Random.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Label.h"
#include "game/facts/FactSet.h"
#include "game/grown-ups/HistorySummary.h"
#include "game/run/sounds.h"
#include "game/state/Progress.h"
#include "game/state/SceneRefs.h"

namespace game::fluency {

// A stored 10 gives age 7; 3 and below give 0.
std::int32_t child_age(std::int32_t stored_age) {
    // The store keeps the age picked plus 3; nothing stored reads as 0, an unknown age.
    return stored_age > 3 ? stored_age - 3 : 0;
}

void TrickyFacts::declare(engine::Fields& f) {
    declare_answers(f);
    declare_marks(f);
    f.add("vonx", vonx, "the progress label: facts asked out of the session's facts");
    f.add("oops", oops, "\"Try again!\", shown after a wrong answer until the next question");
    f.add("finished", finished, "the end panel with the facts that turned fluent");
    f.add("fluent_list", fluent_list, "the list of the facts that turned fluent today");
    f.add("none_fluent", none_fluent, "the words shown when no fact turned fluent");
    f.add("asked", asked, "facts asked so far in this session");
    f.add("done", done, "true once the session is over");
    f.add("seconds", seconds, "seconds spent answering (the pause menu stops them)");
    f.op("ende", "ends the session now, as its end would", [this] { ende(); });
}

void TrickyFacts::start() {
    engine::Engine& e = engine();
    const std::int32_t age = child_age(e.prefs().get_int(keys::spalter));
    const auto chosen = FactSet::from_code(e.prefs().get_string(FactSet::kKey));
    // A missing, unreadable or empty choice falls back to the set for the child's age. The session
    // has to exist before neu2a() runs, which uses it without a check.
    const FactSet set = chosen && !chosen->empty() ? *chosen : FactSet::default_for(age);
    m_session = std::make_unique<FactScheduler>(FluencyModel::build(e.history(), age), set.facts(),
                                                HistorySummary::day_of(e.clock().now()));
    hide(finished);
    neu2a();
}

void TrickyFacts::update() {
    if (done) return;
    const float dt = delta_time();
    seconds += dt;
    m_answer_seconds += dt;
    m_open_seconds += dt;
    // m_next_in is above 0 only after a right answer, so m_right_button holds 1 to 4 by the time
    // the tick is hidden.
    if (m_next_in <= 0.0f) return;
    m_next_in -= dt;
    if (m_next_in > 0.0f) return;
    const std::array<engine::Object*, 4> right_marks = {r1, r2, r3, r4};
    hide(right_marks[static_cast<std::size_t>(m_right_button - 1)]);
    neu2a();
}

void TrickyFacts::neu2a() {
    // The time limit is looked at only here, between facts, so it does not cut off an open
    // question.
    if (m_session->over(seconds) || m_session->pool().empty()) {
        ende();
        return;
    }
    m_fact = m_session->next(engine().random());
    asked = m_session->asked();
    set_text(vonx, std::to_string(asked) + "/" + std::to_string(FactScheduler::kSessionFacts));
    hide_wrong_marks();
    hide(oops);
    const Fact fact = fact_of(m_fact);
    set_text(aufgabe, question_text(fact));
    const auto wrong = wrong_answers(fact, engine().random());
    // The right answer goes into e4, the wrong ones into e1 to e3: for 7 × 8, e4 is 56.
    e1 = wrong[0];
    e2 = wrong[1];
    e3 = wrong[2];
    e4 = answer_of(fact);
    place();
    m_retry = false;
    // Reset here because update() has gone on counting while the tick showed.
    m_open_seconds = 0.0f;
}

std::int32_t TrickyFacts::operation() const {
    return m_fact >= 0 ? static_cast<std::int32_t>(fact_of(m_fact).op) : 0;
}

bool TrickyFacts::counts_press() const {
    return !done && m_next_in <= 0.0f && m_fact >= 0;
}

// Hands on m_retry as it stood before this answer, so on_wrong() may set it only afterwards;
// otherwise a first wrong answer would pass as a retry. Clearing the time makes each try count its
// own seconds.
void TrickyFacts::learn(bool right) {
    m_session->answered(m_fact, engine().clock().now(), m_open_seconds, right, m_retry);
    m_open_seconds = 0.0f;
}

void TrickyFacts::on_right(std::int32_t k) {
    if (!counts_press() || k < 1 || k > 4) return;
    learn(true);
    const auto slot = static_cast<std::size_t>(k - 1);
    const std::array<engine::Object*, 4> right_marks = {r1, r2, r3, r4};
    const std::array<engine::Animator*, 4> right_anims = {ar1, ar2, ar3, ar4};
    show(right_marks[slot]);
    start_los(right_anims[slot]);
    hide(oops);
    if (sounds) sounds->right();
    m_right_button = k;
    // The running countdown makes counts_press() false, so a second tap on the buttons cannot
    // answer the fact again.
    m_next_in = kNextAfter;
}

void TrickyFacts::on_wrong(std::int32_t k) {
    if (!counts_press() || k < 1 || k > 4) return;
    learn(false);
    // The question stays open; the next try is a second try at it.
    m_retry = true;
    show_wrong_mark(k);
    show(oops);
    if (sounds) sounds->play();
}

// Works once; later calls return at the first check. Setting done stops the clock in update() and
// closes the buttons, and clearing the countdown drops a fact still to come.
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
    // The session is missing when the end comes before start(); the list then stays empty.
    if (m_session) {
        const std::vector<FactId> fluent = m_session->turned_fluent();
        for (std::size_t i = 0; i < fluent.size(); ++i) {
            // With 10 fluent facts, the first 8 are written and the ellipsis stands for the other
            // 2.
            if (i == static_cast<std::size_t>(kListed)) {
                list += "   …";
                break;
            }
            if (!list.empty()) list += "   ";
            list += fact_text(fact_of(fluent[i]));
        }
    }
    set_text(fluent_list, list);
    if (fluent_list) fluent_list->object().set_active(!list.empty());
    if (fluent_heading) fluent_heading->set_active(!list.empty());
    if (none_fluent) none_fluent->set_active(list.empty());
    show(finished);
}

}  // namespace game::fluency
