#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Random.h"
#include "engine/ui/Label.h"
#include "game/run/mmultip.h"
#include "game/run/slider.h"
#include "game/run/timer.h"
#include "game/run/zahlenanimation.h"
#include "game/run/zahlenanimation1.h"
#include "game/run/zahlenanimation2.h"
#include "game/run/zahlenanimation3.h"
#include "game/run/zahlenanimation4.h"
#include "game/run/zahlenanimation5.h"
#include "game/state/Progress.h"

namespace {

using engine::Object;
using engine::Scene;

constexpr int kRunScene = 1;

// A level-run scene reduced to what the controller touches: its labels, marks, panels,
// hearts and animators. The timer, the counters and the bar sit on an inactive holder, so
// they keep still and the tests read what the controller hands them.
class MmultipTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng.log().set_echo(false);
        eng.scenes().add(0, "menu", [](Scene& s) { s.create("menu"); });
        eng.scenes().add(kRunScene, "run", [this](Scene& s) { build(s); });
    }

    void build(Scene& s) {
        Object& root = s.create("run");
        m = &s.create("controller", &root).add<game::mmultip>();
        auto label = [&](const char* name, const char* text = "") {
            return &s.create(name, &root).add<engine::Label>(text);
        };
        auto object = [&](const char* name, bool active) {
            Object& o = s.create(name, &root);
            o.set_active(active);
            return &o;
        };
        m->aufgabe = label("aufgabe");
        m->vonx = label("vonx");
        m->titel = label("titel");
        m->zeichentext = label("zeichentext", "scene sign");
        m->t1 = label("t1");
        m->t2 = label("t2");
        m->t3 = label("t3");
        m->t4 = label("t4");
        m->f1 = label("f1");
        m->f2 = label("f2");
        m->f3 = label("f3");
        m->f4 = label("f4");
        m->leveltext = label("leveltext");
        m->fragezeichenobj = object("fragezeichenobj", true);
        m->i1 = object("i1", false);
        m->i2 = object("i2", false);
        m->i3 = object("i3", false);
        m->i4 = object("i4", false);
        m->r1 = object("r1", false);
        m->r2 = object("r2", false);
        m->r3 = object("r3", false);
        m->r4 = object("r4", false);
        m->lose = object("lose", false);
        m->next = object("next", true);
        m->allefalsch = object("allefalsch", true);
        m->geschafft = object("geschafft", false);
        m->st1 = object("st1", false);
        m->st2 = object("st2", false);
        m->st3 = object("st3", false);
        m->leer1 = object("leer1", false);
        m->leer2 = object("leer2", false);
        m->leer3 = object("leer3", false);
        auto animator = [&](const char* name) {
            auto& a = s.create(name, &root).add<engine::Animator>();
            a.add_state("idle", engine::Clip{});
            a.add_state("falsch", engine::Clip{});
            return &a;
        };
        m->ah1 = animator("ah1");
        m->ah2 = animator("ah2");
        m->ah3 = animator("ah3");
        m->ar1 = animator("ar1");
        m->ar2 = animator("ar2");
        m->ar3 = animator("ar3");
        m->ar4 = animator("ar4");
        m->animator = animator("animator");
        m->animator->set_enabled(false);
        m->hintergrundmusik = &s.create("music", &root).add<engine::AudioSource>();

        Object& holder = s.create("holder", &root);
        holder.set_active(false);
        m->timer = &holder.add<game::timer>();
        m->slider = &holder.add<game::slider>();
        m->zahl = &holder.add<game::zahlenanimation>();
        m->za1 = &holder.add<game::zahlenanimation1>();
        m->za2 = &holder.add<game::zahlenanimation2>();
        m->za3 = &holder.add<game::zahlenanimation3>();
        m->za4 = &holder.add<game::zahlenanimation4>();
        m->za5 = &holder.add<game::zahlenanimation5>();
    }

    engine::PreferenceStore& prefs() { return eng.prefs(); }

    // Stores the selection of a level the way the level map does, then starts the run.
    void start_level(std::int32_t modus, std::int32_t global, std::int32_t s1 = 2,
                     std::int32_t s2 = 12) {
        prefs().set_int(game::keys::modus, modus);
        if (const game::Mode* mode = game::find_mode(modus)) {
            const std::string s = mode->suffix;
            prefs().set_int(game::keys::splevel(s), global);
            prefs().set_int(game::keys::levellos(s), (global - 1) % 35 + 1);
            prefs().set_int(game::keys::s1(s), s1);
            prefs().set_int(game::keys::s2(s), s2);
        }
        load();
    }

    void load() { ASSERT_TRUE(eng.scenes().load_now(kRunScene)); }

    void frames(int count, float dt) {
        for (int i = 0; i < count; ++i) eng.frame(dt);
    }

    // Makes one question from exactly these draws: every queued value is used, none is left
    // and none falls outside its draw.
    void question(const std::vector<std::int32_t>& draws) {
        eng.random().queue(draws);
        m->neu2a();
        EXPECT_EQ(eng.random().take_error(), std::nullopt);
        EXPECT_EQ(eng.random().queued(), 0u) << "draws left over";
        eng.random().clear_queue();
    }

    // Presses answer button k as the player would.
    void press(std::int32_t k) {
        switch (k) {
            case 1:
                m->eins();
                break;
            case 2:
                m->zwei();
                break;
            case 3:
                m->drei();
                break;
            default:
                m->vier();
                break;
        }
    }

    [[nodiscard]] std::array<std::string, 4> answers() const {
        return {m->t1->text(), m->t2->text(), m->t3->text(), m->t4->text()};
    }

    engine::Engine eng;
    game::mmultip* m = nullptr;
};

// --- the generator ----------------------------------------------------------------------

struct QuestionCase {
    const char* name;
    std::int32_t modus;
    std::int32_t s1, s2;
    std::vector<std::int32_t> draws;
    const char* question;
    std::array<const char*, 4> labels;  // t1..t4
    std::int32_t h;
};

// Placement draws: answers one to four on buttons 1, 2, 3, 4.
const std::vector<std::int32_t> kInOrder = {1, 2, 3, 4};

std::vector<std::int32_t> with(std::vector<std::int32_t> a, const std::vector<std::int32_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// clang-format off
const std::vector<QuestionCase>& question_cases() {
    static const std::vector<QuestionCase> cases = {
        // Addition plain: e2 = 8 - 10 is lifted by R(2, 7) = 4 to 2.
        {"addition plain", 2, 1, 100, with({1, 3, 5, 2, 4, 1, 4}, kInOrder),
         "3 + 5 = ?", {"10", "2", "9", "8"}, 4},
        // Small sum: Lift e2 (-8 + 10); e1 = e3, so e3 is nudged down, lifted onto e2 and
        // stepped off; then e2 = e4 and Nudge-apart moves it down, lifts it onto e4 and
        // steps it off again. The chain ends with three equal wrong answers.
        {"addition plain, repairs", 2, 1, 100, with({1, 1, 1, 1, 5, 1, 10, 2, 3, 2, 2, 2, 2}, kInOrder),
         "1 + 1 = ?", {"3", "3", "3", "2"}, 4},
        // Addition missing: e2 = 0 is lifted onto e4 = 2; Nudge-below moves it to -1 and
        // repairs with R(1, e4 - 1), whose empty range gives 1.
        {"addition missing, nudge below", 2, 1, 100, with({2, 3, 2, 2, 5, 2, 2, 3, 1}, kInOrder),
         "3 + ? =5", {"4", "0", "5", "2"}, 4},
        {"addition pair", 2, 1, 100, with({3, 3, 5, 3, 2, 1, 1}, kInOrder),
         "8 = ?", {"10+6", "2+5", "2+15", "3+5"}, 4},
        // A sum of 0 is the only one the doubled pair can hit: aaa becomes 2y + 1.
        {"addition pair, doubled pair clashes", 2, -5, 100, with({3, 2, -2, 5, 3, 1, 1}, kInOrder),
         "0 = ?", {"-3+4", "1+-2", "1+8", "2+-2"}, 4},
        {"multiplication plain", 1, 1, 100, with({1, 3, 4, 2, 1, 2}, {3, 1, 4, 2}),
         "3 × 4 = ?", {"22", "12", "14", "15"}, 2},
        // e1 = e2 after the lift: Nudge-short moves e1 down to 0 and adds R(1, 4).
        {"multiplication plain, nudge short", 1, 1, 100, with({1, 2, 1, 1, 5, 1, 11, 2, 3, 1}, kInOrder),
         "2 × 1 = ?", {"1", "3", "4", "2"}, 4},
        // A redraw in v3 runs v4 once per performance of v3.
        {"multiplication plain, v3 redraws", 1, 1, 100, with({1, 3, 4, 2, 1, 2}, {1, 2, 1, 2, 4, 3, 3, 1, 3}),
         "3 × 4 = ?", {"14", "22", "12", "15"}, 3},
        // A redraw in v2 runs v3 and v4 again; the second run decides.
        {"multiplication missing, v2 redraws", 1, 1, 100, with({2, 3, 4, 2, 6}, {2, 2, 3, 1, 4, 4, 1}),
         "3 × ? =12", {"4", "6", "2", "20"}, 1},
        // x = 0: the product 0 divided by x has no single value; the correct answer is 0.
        {"multiplication missing, divisor 0", 1, -5, 10, with({2, 0, 4, 2, 3, 3, 0, 1, 2}, kInOrder),
         "0 × ? =0", {"2", "1", "2", "0"}, 4},
        // -1 x INT_MIN wraps to INT_MIN, and INT_MIN / -1 wraps as well; Lift on values near
        // INT_MIN reaches the draw with wrapped bounds.
        {"multiplication missing, wrapping", 1, INT_MIN, 0, with({2, -1, INT_MIN, 1, 1, INT_MAX, INT_MIN + 2}, kInOrder),
         "-1 × ? =-2147483648", {"0", "2147483647", "2", "-2147483648"}, 4},
        // A kept ee of 0 with dd = 2 is raised by R(1, 6).
        {"multiplication pair, dd 2 and kept ee 0", 1, 1, 100, with({3, 3, 4, 2, 5, 2, 1, 3}, kInOrder),
         "12 = ?", {"8×6", "4×4", "2×3", "3×4"}, 4},
        {"multiplication pair, ff x ll clashes", 1, 1, 100, with({3, 3, 4, 1, 2, 1, 2}, kInOrder),
         "12 = ?", {"8×6", "3×6", "2×2", "3×4"}, 4},
        // e2 = 3 - 10 lifted by R(7, 12) = 9 to 2 = e3, so e2 is nudged up by 2.
        {"division plain", 3, 1, 100, with({1, 3, 5, 7, 1, 1, 9, 1, 2}, kInOrder),
         "15 ÷ 5 = ?", {"10", "4", "2", "3"}, 4},
        {"division plain, divisor 0", 3, -3, 10, with({1, 4, 0, 1, 1, 2, 3}, kInOrder),
         "0 ÷ 0 = ?", {"1", "10", "3", "0"}, 4},
        {"division plain, y + 1 is 0", 3, -3, 10, with({1, 4, -1, 1, 1, 2, 1}, kInOrder),
         "-4 ÷ -1 = ?", {"5", "14", "1", "4"}, 4},
        // Wrong answers 6, |3 - 2|, |3 - 4|; the equal pair e2 = e3 nudges e2 up.
        {"division missing", 3, 1, 100, with({2, 3, 5, 2, 4, 1, 1}, kInOrder),
         "15 ÷ ? =3", {"6", "2", "1", "5"}, 4},
        // z2 = z1 moves z1 by R(1, 4); the 0 of 3 - 3 becomes s1.
        {"division missing, z1 = z2 and a 0", 3, 2, 100, with({2, 3, 5, 3, 3, 1}, kInOrder),
         "15 ÷ ? =3", {"6", "1", "2", "5"}, 4},
        // y = 0: every 0 becomes s1 = -2, e1 then meets e4 and steps to -1, and the chain
        // lifts it.
        {"division missing, divisor 0", 3, -2, 10, with({2, 3, 0, 1, 2, 3, 1, 1}, kInOrder),
         "0 ÷ ? =0", {"2", "1", "3", "-2"}, 4},
        {"division pair", 3, 1, 100, with({3, 3, 5, 2, 3, 1, 2}, kInOrder),
         "3 = ?", {"10÷20", "14÷7", "14÷15", "15÷5"}, 4},
        // The kept ee of 0 is a divisor: that pair does not clash; 16 ÷ 5 does.
        {"division pair, kept ee 0", 3, 1, 100, with({3, 3, 5, 2, 3, 2, 1}, kInOrder),
         "3 = ?", {"10÷20", "17÷5", "14÷0", "15÷5"}, 4},
        {"division pair, divisors 0", 3, -2, 10, with({3, 3, 0, 2, 3, 1, 1}, kInOrder),
         "0 = ?", {"0÷0", "-1÷0", "2÷10", "0÷0"}, 4},
        // 3 - 8 + 2 = -3, made positive, equals the correct 3 and becomes 4.
        {"subtraction plain", 4, 1, 100, with({1, 3, 8, 2, 2, 1}, kInOrder),
         "11 - 8 = ?", {"4", "1", "12", "3"}, 4},
        // e2 = 0 is lifted onto e1 = 4; e1 is nudged to 2 = e4, nudged again below 1 and
        // lifted back onto e4, and the final guard takes it to e4 - 1.
        {"subtraction missing, final guard", 4, 1, 100, with({2, 3, 2, 2, 1, 4, 2, 2, 2, 3, 3}, kInOrder),
         "5 - ? =3", {"1", "4", "5", "2"}, 4},
        {"subtraction pair", 4, 1, 100, with({3, 3, 5, 1, 6, 1, 1}, kInOrder),
         "3 = ?", {"7-2", "7-5", "7-1", "8-5"}, 4},
        {"subtraction pair, two clashes", 4, 1, 100, with({3, 4, 5, 2, 1, 1, 1}, kInOrder),
         "4 = ?", {"8-3", "8-5", "9-4", "9-5"}, 4},
        // Squares and roots draw the form twice; duplicates stay.
        {"squares which base", 5, 1, 100, with({3, 1, 2, 2}, kInOrder),
         "4 = ?", {"1²", "4²", "4²", "2²"}, 4},
        {"squares which base, x = 1", 5, 1, 100, with({1, 1, 1, 3}, kInOrder),
         "1 = ?", {"0²", "2²", "4²", "1²"}, 4},
        // v4 runs twice after the v2 redraw: the decoration is not doubled.
        {"squares which base, redraw", 5, 1, 100, with({3, 1, 2, 2}, {2, 2, 3, 1, 4, 4, 1}),
         "4 = ?", {"2²", "1²", "4²", "4²"}, 1},
        {"squares the square", 5, 1, 100, with({2, 2, 3, 2}, kInOrder),
         "3² = ?", {"6", "12", "11", "9"}, 4},
        {"roots which radicand", 6, 1, 100, with({1, 1, 4, 1}, kInOrder),
         "4 = ?", {"√12", "√20", "√17", "√16"}, 4},
        {"roots the root", 6, 1, 100, with({2, 2, 4, 1}, kInOrder),
         "√16=?", {"2", "8", "5", "4"}, 4},
    };
    return cases;
}
// clang-format on

TEST_F(MmultipTest, GeneratesEachModeAndFormFromQueuedDraws) {
    for (const QuestionCase& c : question_cases()) {
        SCOPED_TRACE(c.name);
        start_level(c.modus, 1);
        m->s1 = c.s1;
        m->s2 = c.s2;
        question(c.draws);
        EXPECT_EQ(m->aufgabe->text(), c.question);
        const auto got = answers();
        for (int i = 0; i < 4; ++i) EXPECT_EQ(got[i], c.labels[i]) << "t" << i + 1;
        EXPECT_EQ(m->h, c.h);
        EXPECT_EQ(m->o, 2);
    }
}

TEST_F(MmultipTest, DivisionPairMovesTheKeptEeWithThePreviousFf) {
    start_level(3, 1);
    m->s1 = 1;
    m->s2 = 100;
    question(with({3, 3, 5, 2, 3, 1, 2}, kInOrder));  // ee = 15, ff = 14
    // ee 15 > q 5: ee -= R(15 - 14, 15 - 14 + 10) = 4; then 7 ÷ 3 hits 2 and ff steps up.
    question(with({3, 2, 3, 2, 1, 2, 1, 4}, kInOrder));
    EXPECT_EQ(m->aufgabe->text(), "2 = ?");
    EXPECT_EQ(answers(), (std::array<std::string, 4>{"6÷6", "8÷3", "5÷11", "6÷3"}));
}

TEST_F(MmultipTest, AdditionPairKeepsEeFromTheQuestionBefore) {
    start_level(2, 1);
    m->s1 = 1;
    m->s2 = 100;
    question(with({3, 3, 5, 3, 2, 1, 1}, kInOrder));  // dd = 1: ee = 15
    // dd = 2 keeps 15; q + ee = 2 + 15 equals the asked 17, so q steps up.
    question(with({3, 3, 14, 1, 1, 2, 2}, kInOrder));
    EXPECT_EQ(m->aufgabe->text(), "17 = ?");
    EXPECT_EQ(answers(), (std::array<std::string, 4>{"28+6", "4+16", "3+15", "3+14"}));
}

TEST_F(MmultipTest, MixedModeNarrowsMultiplicationAndRestoresTheStoredBounds) {
    start_level(game::kMixedMode, 45, 2, 12);
    ASSERT_EQ(m->s1, 2);
    ASSERT_EQ(m->s2, 12);
    // Multiplication 2 x 2 = ? with wrong answers 5, 14, 6: no repair draws.
    const std::vector<std::int32_t> times = with({1, 1, 2, 2, 1, 1, 2}, kInOrder);
    for (std::int32_t expected : {10, 8, 6, 4, 2, 3, 3}) {
        question(times);
        EXPECT_EQ(m->modus, 1);
        EXPECT_EQ(m->jj2, 2);
        EXPECT_EQ(m->s1, 2);
        EXPECT_EQ(m->s2, expected);
        EXPECT_EQ(m->aufgabe->text(), "2 × 2 = ?");
    }
    question(with({2, 1, 2, 2, 2, 1, 2}, kInOrder));
    EXPECT_EQ(m->modus, 2);
    EXPECT_EQ(m->s1, 2);
    EXPECT_EQ(m->s2, 12);
    EXPECT_EQ(m->aufgabe->text(), "2 + 2 = ?");
}

TEST_F(MmultipTest, MixedModeReloadsLowerBoundsAsStored) {
    start_level(game::kMixedMode, 45, 0, 12);
    EXPECT_EQ(m->s1, 1);  // the start turns a 0 into 1
    // A division question reloads the stored 0: y = 0 gives the divisor 0 without a crash.
    question(with({3, 1, 4, 0, 1, 1, 2, 3}, kInOrder));
    EXPECT_EQ(m->s1, 0);
    EXPECT_EQ(m->aufgabe->text(), "0 ÷ 0 = ?");
}

// Random questions on odd bounds: the four answers always land on four different buttons,
// each label shows its answer and `h` names the correct one.
TEST_F(MmultipTest, PlacementStaysConsistentOnAnyBounds) {
    struct B {
        std::int32_t s1, s2;
    };
    const B bounds[] = {
        {1, 13}, {10, 5}, {-3, 4}, {0, 1}, {INT_MIN, INT_MAX}, {INT_MAX - 3, INT_MAX}};
    for (std::int32_t modus : {1, 2, 3, 4, 5, 6}) {
        start_level(modus, 1);
        eng.random().seed(static_cast<std::uint64_t>(modus));
        for (const B& b : bounds) {
            for (int i = 0; i < 150; ++i) {
                m->s1 = b.s1;
                m->s2 = b.s2;
                m->neu2a();
                SCOPED_TRACE(std::to_string(modus) + " " + std::to_string(b.s1) + ".." +
                             std::to_string(b.s2) + " #" + std::to_string(i));
                ASSERT_EQ(m->o, 2);
                const std::set<std::int32_t> buttons = {m->u1, m->u2, m->u3, m->h};
                ASSERT_EQ(buttons, (std::set<std::int32_t>{1, 2, 3, 4}));
                const auto got = answers();
                const bool pairs = m->zufallx == 3 && modus <= 4;
                std::string correct = pairs
                                          ? std::to_string(m->x) + m->zeichen + std::to_string(m->y)
                                          : std::to_string(m->e4);
                std::string first =
                    pairs ? std::to_string(m->aaa) + m->zeichen + std::to_string(m->bbb)
                          : std::to_string(m->e1);
                if (m->zufallx == 1 && modus == 5) {
                    correct += "²";
                    first += "²";
                }
                if (m->zufallx == 1 && modus == 6) {
                    correct = "√" + correct;
                    first = "√" + first;
                }
                ASSERT_EQ(got[m->h - 1], correct);
                ASSERT_EQ(got[m->u1 - 1], first);
            }
        }
    }
}

TEST_F(MmultipTest, PreparesTheBoundsOfEachMode) {
    struct Case {
        std::int32_t modus, s1, s2, sschw, sschwadd;
        std::int32_t want_s1, want_s2;
        const char* sign;
    };
    const Case cases[] = {
        {1, 2, 3, 9, 9, 2, 4, "? × ?"},      // upper bound below 4 raised to 4
        {1, -3, 10, 0, 0, -3, 10, "? × ?"},  // a negative lower bound stays
        {2, 2, 10, 9, 3, 5, 13, "? + ?"},    // "sschwadd" shifts both
        {3, 0, 10, 9, 9, 1, 13, "? ÷ ?"},    // 0 becomes 1; upper + 3
        {4, 0, 3, 5, 9, 6, 9, "? - ?"},      // 4 and 1, then shifted by "sschw"
        {5, 1, 10, 7, 9, 1, 12, "?"},        // 2 x 10 - 7 / 2 - 5
        {5, 1, INT_MAX, 0, 0, 1, -7, "?"},   // the doubling wraps
        {6, 1, 10, 9, 9, 1, 10, "?"},       {game::kMixedMode, 0, 12, 9, 9, 1, 12, "?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modus);
        prefs().clear();
        prefs().set_int(game::keys::sschw(""), c.sschw);
        prefs().set_int(game::keys::sschw("add"), c.sschwadd);
        start_level(c.modus, 12, c.s1, c.s2);
        EXPECT_EQ(m->s1, c.want_s1);
        EXPECT_EQ(m->s2, c.want_s2);
        EXPECT_EQ(m->zeichentext->text(), c.sign);
    }
}

// --- start and opening ------------------------------------------------------------------

TEST_F(MmultipTest, StartReadsTheLevelAndSetsThePointBase) {
    for (std::int32_t global : {34, 35, 69, 70}) {
        SCOPED_TRACE(global);
        start_level(3, global);
        const std::int32_t tier_level = (global - 1) % 35 + 1;
        EXPECT_EQ(m->f35, tier_level == 35 ? 2 : 0);
        EXPECT_EQ(m->level, tier_level);
        EXPECT_EQ(m->leveltext->text(), std::to_string(tier_level));
        EXPECT_EQ(m->level2, global);
        EXPECT_EQ(m->richtigpunkte, global + 100);
        EXPECT_EQ(m->falschpunkte, 3 * (global + 100));
        EXPECT_EQ(m->vonxzahl, -1);
        EXPECT_FLOAT_EQ(m->richtig, 0.7f);
        EXPECT_FLOAT_EQ(m->zl, -1.0f);
        EXPECT_TRUE(m->einmal && m->einmal25 && m->einmal2);
        const auto lines = eng.log().take_lines();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const auto& l) {
            return l.text == std::to_string(global + 100);
        }));
    }
}

TEST_F(MmultipTest, ShowsQuestionMarksUntilTheCountdownEndsThenTheFirstQuestion) {
    start_level(1, 12);
    m->t2->set_text("left over");
    frames(3, 0.25f);
    for (engine::Label* f : {m->f1, m->f2, m->f3, m->f4}) EXPECT_EQ(f->text(), "?");
    EXPECT_EQ(m->t2->text(), "");
    EXPECT_EQ(m->vonxzahl, -1);

    // Presses before the first question do nothing.
    for (int k = 0; k < 4; ++k) {
        m->eins();
        m->zwei();
        m->drei();
        m->vier();
    }
    EXPECT_EQ(m->herz, 0);
    EXPECT_EQ(m->z, 0);
    EXPECT_FALSE(m->i1->active_self());

    m->fragezeichen = 2;
    frames(1, 0.25f);
    EXPECT_EQ(m->lol, 3);
    EXPECT_FALSE(m->fragezeichenobj->active_self());
    EXPECT_EQ(m->vonx->text(), "0/10");
    EXPECT_EQ(m->o, 2);
    EXPECT_NE(m->aufgabe->text(), "");
}

TEST_F(MmultipTest, SetsTheGlobalVolumeAndFadesTheMusicAfterTheEnd) {
    prefs().set_float(game::keys::volume, 0.4f);
    start_level(1, 12);
    EXPECT_FLOAT_EQ(eng.audio().volume(), 0.4f);
    prefs().set_float(game::keys::volume, 0.6f);
    frames(1, 0.25f);
    EXPECT_FLOAT_EQ(eng.audio().volume(), 0.6f);

    m->hintergrundmusik->set_volume(0.2f);
    frames(10, 0.25f);
    EXPECT_FLOAT_EQ(m->hintergrundmusik->volume(), 0.2f);  // no fade before the end
    m->uuu = 2;
    frames(1, 0.25f);
    EXPECT_NEAR(m->hintergrundmusik->volume(), 0.195f, 1e-6);
    frames(100, 0.25f);
    EXPECT_LT(m->hintergrundmusik->volume(), 0.1f);
    EXPECT_GT(m->hintergrundmusik->volume(), 0.094f);
}

// --- answers ----------------------------------------------------------------------------

TEST_F(MmultipTest, CorrectAnswerBringsTheNextQuestionAfterTheDelay) {
    auto mark = [this](std::int32_t k) { return std::array{m->r1, m->r2, m->r3, m->r4}[k - 1]; };
    auto anim = [this](std::int32_t k) {
        return std::array{m->ar1, m->ar2, m->ar3, m->ar4}[k - 1];
    };
    for (std::int32_t k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        start_level(1, 12);
        m->fragezeichen = 2;
        // The correct answer goes to button k.
        std::vector<std::int32_t> place;
        for (std::int32_t b = 1; b <= 4; ++b) {
            if (b != k) place.push_back(b);
        }
        place.push_back(k);
        eng.random().queue(with({1, 3, 4, 2, 1, 2}, place));
        frames(1, 0.25f);
        ASSERT_EQ(m->h, k);

        press(k);
        EXPECT_EQ(m->z, 2);
        EXPECT_EQ(m->uu, k);
        EXPECT_EQ(m->o, 1);
        EXPECT_FLOAT_EQ(m->zl, 1.0f);
        EXPECT_TRUE(mark(k)->active_self());
        EXPECT_EQ(anim(k)->integer("los"), 2);

        // A second press during the delay, right or wrong, is ignored.
        for (std::int32_t b = 1; b <= 4; ++b) press(b);
        EXPECT_EQ(m->herz, 0);
        EXPECT_EQ(m->vonxzahl, 0);

        // 0.7 s in frames of 0.25 s: the third frame brings the question.
        frames(2, 0.25f);
        EXPECT_EQ(m->vonxzahl, 0);
        EXPECT_TRUE(mark(k)->active_self());
        frames(1, 0.25f);
        EXPECT_EQ(m->vonxzahl, 1);
        EXPECT_EQ(m->vonx->text(), "1/10");
        EXPECT_FALSE(mark(k)->active_self());
        EXPECT_FLOAT_EQ(m->richtig, 0.7f);
        EXPECT_FLOAT_EQ(m->zl, 2.0f);
        EXPECT_EQ(m->o, 2);
    }
}

TEST_F(MmultipTest, WrongAnswersCostHeartsAndTheThirdLosesTheRun) {
    start_level(2, 12);  // point base 112, a wrong answer costs 336
    m->fragezeichen = 2;
    eng.random().queue(with({1, 3, 5, 2, 4, 1, 4}, kInOrder));  // correct on button 4
    frames(1, 0.25f);
    m->punkte = 400.0f;

    m->eins();
    EXPECT_EQ(m->titel->text(), "falsch");
    EXPECT_TRUE(m->i1->active_self());
    EXPECT_EQ(m->herz, 1);
    EXPECT_EQ(m->ah1->integer("los"), 2);
    EXPECT_TRUE(m->animator->enabled());
    EXPECT_EQ(m->eee, 1);
    EXPECT_FLOAT_EQ(m->punkte, 64.0f);
    EXPECT_EQ(m->o, 2);

    // Accepted right after the first one; the score stops at 0.
    m->animator->set_enabled(false);  // as the timer does on a correct answer
    m->zwei();
    EXPECT_TRUE(m->i2->active_self());
    EXPECT_EQ(m->herz, 2);
    EXPECT_EQ(m->ah2->integer("los"), 2);
    EXPECT_FALSE(m->animator->enabled());  // only the first wrong answer enables it
    EXPECT_EQ(m->animator->state(), "falsch");
    EXPECT_FLOAT_EQ(m->punkte, 0.0f);

    // A correct answer, the next question, then the third wrong answer loses.
    m->vier();
    frames(3, 0.25f);
    ASSERT_EQ(m->vonxzahl, 1);
    EXPECT_EQ(m->titel->text(), "");
    EXPECT_EQ(m->lose->active_self(), false);
    m->punkte = 112.0f;
    m->timer->bonus = 20.5f;
    const std::int32_t wrong = m->h == 1 ? 2 : 1;
    (wrong == 1 ? m->eins() : m->zwei());
    EXPECT_EQ(m->herz, 3);
    EXPECT_EQ(m->ah3->integer("los"), 2);
    EXPECT_TRUE(m->lose->active_self());
    EXPECT_FALSE(m->next->active_self());
    EXPECT_FALSE(m->allefalsch->active_self());
    EXPECT_EQ(m->uuu, 2);
    EXPECT_EQ(m->kkk, 2);
    EXPECT_FLOAT_EQ(m->punkte, 0.0f);
    EXPECT_FLOAT_EQ(m->punktebonus, 20.5f);
    EXPECT_FLOAT_EQ(m->zahl->desiredNumber, 0.0f);
    // Only a daily run writes anything at a loss.
    EXPECT_FALSE(prefs().has(game::keys::verlorentimer));
}

TEST_F(MmultipTest, LostSequenceStartsBonusTotalAndBarOnTime) {
    start_level(1, 12);
    m->punkte = 224.0f;
    m->timer->bonus = 90.0f;
    m->verloren();
    EXPECT_FLOAT_EQ(m->zahl->desiredNumber, 224.0f);
    EXPECT_FLOAT_EQ(m->punktebonus, 314.0f);
    // Frames of 0.25 s: rrr reaches 4.0 after 6 frames, 2.5 after 12 (2.75 is not yet
    // <= 2.7) and 1.5 after 16.
    int za1_at = 0, za2_at = 0, bar_at = 0;
    for (int f = 1; f <= 20; ++f) {
        frames(1, 0.25f);
        if (!za1_at && m->za1->desiredNumber == 90.0f) za1_at = f;
        if (!za2_at && m->za2->desiredNumber == 314.0f) za2_at = f;
        if (!bar_at && m->slider->los == 2) {
            bar_at = f;
            EXPECT_EQ(m->slider->z, 3);
        }
    }
    EXPECT_EQ(za1_at, 6);
    EXPECT_EQ(za2_at, 12);
    EXPECT_EQ(bar_at, 16);
    EXPECT_EQ(m->kkk, 1);
}

TEST_F(MmultipTest, NextlevOnTheTenthCorrectAnswerStillPlacesAQuestion) {
    start_level(4, 12);
    m->s1 = 1;
    m->s2 = 100;
    m->vonxzahl = 9;
    question(with({1, 3, 8, 2, 2, 1}, {4, 3, 2, 1}));
    EXPECT_EQ(m->vonx->text(), "10/10");
    EXPECT_TRUE(m->geschafft->active_self());
    EXPECT_FALSE(m->next->active_self());
    EXPECT_EQ(m->jjj, 2);
    EXPECT_EQ(m->st, 2);
    EXPECT_EQ(m->aufgabe->text(), "11 - 8 = ?");
    EXPECT_EQ(answers(), (std::array<std::string, 4>{"3", "12", "1", "4"}));
    EXPECT_EQ(m->h, 1);
    EXPECT_EQ(m->o, 2);
}

// --- won run ----------------------------------------------------------------------------

struct StarCase {
    float punkte, bonus;
    std::int32_t stars;
};

TEST_F(MmultipTest, AwardsStarsAtTheThresholdsAndStoresThem) {
    // Global level 12: point base 112, two stars from 840, three from 1232.
    const StarCase cases[] = {{49.9f, 0.0f, 0},   {50.0f, 0.0f, 1},    {30.0f, 20.0f, 1},
                              {839.9f, 0.0f, 1},  {840.0f, 0.0f, 2},   {1231.9f, 0.0f, 2},
                              {1232.0f, 0.0f, 3}, {1000.0f, 232.0f, 3}};
    for (const StarCase& c : cases) {
        SCOPED_TRACE(c.punkte + c.bonus);
        prefs().clear();
        start_level(2, 12);
        m->punkte = c.punkte;
        m->timer->bonus = c.bonus;
        m->nextlev();
        EXPECT_EQ(m->leer, c.stars >= 1 ? 1 : 0);
        EXPECT_EQ(prefs().get_int("einfachadd"), 1);
        frames(1, 0.1f);
        // The final count is stored in the first frame of the award.
        EXPECT_EQ(m->leer, c.stars);
        EXPECT_EQ(m->leersterne, c.stars);
        EXPECT_EQ(m->tta, -988);
        EXPECT_EQ(prefs().get_int("-988add"), c.stars);
        EXPECT_EQ(prefs().get_int("sterneadd"), c.stars);
        EXPECT_EQ(prefs().get_int("12add"), 12);
        EXPECT_EQ(prefs().has("-988add"), c.stars > 0);
        frames(20, 0.1f);
        EXPECT_EQ(m->st, 1);
        EXPECT_EQ(m->st1->active_self(), c.stars >= 1);
        EXPECT_EQ(m->st2->active_self(), c.stars >= 2);
        EXPECT_EQ(m->st3->active_self(), c.stars >= 3);
        EXPECT_EQ(m->leer1->active_self(), c.stars < 1);
        EXPECT_EQ(m->leer2->active_self(), c.stars < 2);
        EXPECT_EQ(m->leer3->active_self(), c.stars < 3);
        EXPECT_EQ(prefs().get_int("einfachadd"), 1);
        EXPECT_EQ(prefs().get_int("sterneadd"), c.stars);
    }
}

TEST_F(MmultipTest, StarsAppearOnTheirTimes) {
    struct Case {
        float p;
        float second_at, award_end;  // seconds after the win
    };
    const Case cases[] = {{1232.0f, 0.5f, 1.0f}, {840.0f, 0.5f, 1.2f}, {100.0f, -1.0f, 1.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p);
        start_level(2, 12);
        m->punkte = c.p;
        m->nextlev();
        float t = 0.0f;
        float st2_at = -1.0f, end_at = -1.0f;
        for (int f = 0; f < 40; ++f) {
            frames(1, 0.05f);
            t += 0.05f;
            if (st2_at < 0 && m->st2->active_self()) st2_at = t;
            if (end_at < 0 && m->st == 1) end_at = t;
        }
        EXPECT_NEAR(st2_at, c.second_at, 0.051f);
        EXPECT_NEAR(end_at, c.award_end, 0.051f);
    }
}

TEST_F(MmultipTest, WonSequenceRollsUpAfterTheAwardAndStartsTheBar) {
    struct Case {
        float punkte;
        float award;  // length of the star award
    };
    // The won counters start 0.2 / 1.5 / 2.7 s after the award and the bar 3.4 s after it
    // (measured from 4.2 s), or 1.0 / 2.3 / 3.5 / 4.2 s after it with three stars (5.0 s).
    const Case cases[] = {{300.0f, 1.2f}, {1300.0f, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.punkte);
        start_level(2, 12);
        m->punkte = c.punkte;
        m->timer->bonus = 40.0f;
        m->nextlev();
        const float base = c.award == 1.0f ? 5.0f : 4.2f;
        const float dt = 1.0f / 60.0f;
        float t = 0.0f, za3_at = -1, za4_at = -1, za5_at = -1, bar_at = -1;
        for (int f = 0; f < 60 * 8; ++f) {
            frames(1, dt);
            t += dt;
            if (za3_at < 0 && m->za3->desiredNumber == c.punkte) za3_at = t;
            if (za4_at < 0 && m->za4->desiredNumber == 40.0f) za4_at = t;
            if (za5_at < 0 && m->za5->desiredNumber == c.punkte + 40.0f) za5_at = t;
            if (bar_at < 0 && m->slider->los == 2) {
                bar_at = t;
                EXPECT_EQ(m->slider->z, 2);
            }
        }
        const float tol = 2.5f * dt;
        EXPECT_NEAR(za3_at, c.award + base - 4.0f, tol);
        EXPECT_NEAR(za4_at, c.award + base - 2.7f, tol);
        EXPECT_NEAR(za5_at, c.award + base - 1.5f, tol);
        EXPECT_NEAR(bar_at, c.award + base - 0.8f, tol);
        EXPECT_EQ(m->jjj, 1);
    }
}

TEST_F(MmultipTest, ReplaysRaiseTheStarTotalByTheDifferenceOnly) {
    struct Case {
        std::int32_t stored, total, counter;
        float p;
        std::int32_t want_key, want_total;
    };
    const Case cases[] = {
        {2, 5, 3, 100.0f, 2, 5},   // fewer stars: key and total stay
        {1, 4, 3, 1232.0f, 3, 6},  // 1 -> 3: total + 2
        {3, 7, 3, 1232.0f, 3, 7},  // equal: nothing
        {5, 9, 3, 1232.0f, 5, 9},  // a stored count above 3 stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        prefs().clear();
        prefs().set_int("-988add", c.stored);
        prefs().set_int("sterneadd", c.total);
        prefs().set_int("einfachadd", c.counter);
        start_level(2, 12);
        m->punkte = c.p;
        m->nextlev();
        frames(30, 0.1f);
        EXPECT_EQ(prefs().get_int("-988add"), c.want_key);
        EXPECT_EQ(prefs().get_int("sterneadd"), c.want_total);
        EXPECT_EQ(prefs().get_int("12add"), 12);
        EXPECT_EQ(prefs().get_int("einfachadd"), c.counter + 1);
    }
}

TEST_F(MmultipTest, BooksTheWinUnderTheTierWordOfTheGlobalLevel) {
    struct Case {
        std::int32_t modus, global;
        const char* counter;
        const char* star;
        const char* completion;
        const char* total;
    };
    const Case cases[] = {
        {1, 1, "einfach", "-999", "1", "sternemulti"},
        {1, 35, "einfach", "-965", "35", "sternemulti"},
        {3, 36, "mitteldivi", "-964divi", "36divi", "sternedivi"},
        {4, 70, "mittelsub", "-930sub", "70sub", "sternesub"},
        {5, 71, "schwerpot", "-929pot", "71pot", "sternepot"},
        {6, 105, "schwerwur", "-895wur", "105wur", "sternewur"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.global);
        prefs().clear();
        start_level(c.modus, c.global);
        m->punkte = 60.0f;
        m->nextlev();
        m->nextlev();  // a second win (a replay) counts again
        frames(30, 0.1f);
        EXPECT_EQ(prefs().get_int(c.counter), 2);
        EXPECT_EQ(prefs().get_int(c.star), 1);
        EXPECT_EQ(prefs().get_int(c.total), 1);
        EXPECT_EQ(prefs().get_int(c.completion), c.global);
    }
}

TEST_F(MmultipTest, MixedRunIsBookedUnderGemWhateverItsLastOperation) {
    start_level(game::kMixedMode, 45, 2, 12);
    eng.random().queue(with({3, 1, 3, 5, 2, 4, 2}, kInOrder));  // a division question
    m->neu2a();
    ASSERT_EQ(m->modus, 3);
    m->punkte = 1200.0f;
    m->nextlev();
    frames(30, 0.1f);
    EXPECT_EQ(prefs().get_int("mittelgem"), 1);
    EXPECT_EQ(prefs().get_int("-955gem"), 2);
    EXPECT_EQ(prefs().get_int("sternegem"), 2);
    EXPECT_EQ(prefs().get_int("45gem"), 45);
    EXPECT_FALSE(prefs().has("mitteldivi"));
    EXPECT_FALSE(prefs().has("45divi"));
}

TEST_F(MmultipTest, DailyRunReportsStartLossAndWinButBooksNoProgress) {
    prefs().set_int(game::keys::daily, 2);
    prefs().set_int(game::keys::tagx, 4);
    start_level(game::kMixedMode, 45, 2, 12);
    EXPECT_EQ(m->daily, 2);
    EXPECT_EQ(prefs().get_int(game::keys::daily), 1);
    EXPECT_EQ(prefs().get_int(game::keys::heutegeschafftx), 1);
    EXPECT_EQ(prefs().get_int(game::keys::verlorentimer), 2);

    prefs().set_int(game::keys::verlorentimer, 7);
    m->verloren();
    EXPECT_EQ(prefs().get_int(game::keys::verlorentimer), 2);

    const auto before = prefs().keys();
    m->punkte = 1600.0f;  // three stars at point base 145
    m->nextlev();
    frames(60, 0.1f);
    EXPECT_EQ(prefs().get_int(game::keys::verlorentimer), 1);
    EXPECT_EQ(prefs().get_int(game::keys::tagx), 5);
    EXPECT_EQ(prefs().get_int(game::keys::heutegeschafft), 2);
    EXPECT_EQ(prefs().get_int(game::keys::heutegeschafftx), 2);
    EXPECT_EQ(prefs().get_int(game::keys::daily), 2);
    EXPECT_EQ(m->leer, 3);
    std::vector<std::string> added;
    for (const std::string& k : prefs().keys()) {
        if (std::find(before.begin(), before.end(), k) == before.end()) added.push_back(k);
    }
    EXPECT_EQ(added, (std::vector<std::string>{"heutegeschafft"}));
}

TEST_F(MmultipTest, DailyRequestIsConsumedWhenTheRunIsCreated) {
    prefs().set_int(game::keys::daily, 2);
    start_level(game::kMixedMode, 45);
    EXPECT_EQ(m->daily, 2);
    // A restart is no daily run any more.
    m->restart();
    frames(1, 0.1f);
    m = eng.scenes().active()->first<game::mmultip>();
    EXPECT_EQ(m->daily, 1);
}

// --- a mode outside the catalogue -------------------------------------------------------

TEST_F(MmultipTest, ModeOutsideTheCatalogueRunsWithoutQuestionsOrKeys) {
    prefs().set_int(game::keys::modus, 9);
    prefs().set_int("s19", 5);
    load();
    EXPECT_EQ(m->richtigpunkte, 0);
    EXPECT_EQ(m->s1, 1);
    EXPECT_EQ(m->s2, 0);
    EXPECT_EQ(m->zeichentext->text(), "scene sign");
    const auto before = prefs().keys();

    m->aufgabe->set_text("scene question");
    m->fragezeichen = 2;
    eng.random().queue({2, 1, 2, 3, 4});
    frames(1, 0.1f);
    EXPECT_EQ(eng.random().queued(), 0u);
    EXPECT_EQ(m->aufgabe->text(), "scene question");
    EXPECT_EQ(answers(), (std::array<std::string, 4>{"0", "0", "0", "0"}));
    EXPECT_EQ(m->h, 4);

    m->vier();
    frames(10, 0.1f);
    m->nextlev();
    frames(30, 0.1f);
    EXPECT_TRUE(m->st1->active_self() || m->leer1->active_self());
    EXPECT_EQ(prefs().keys(), before);
}

// --- scene operations -------------------------------------------------------------------

TEST_F(MmultipTest, RestartReloadsTheRunAndMenuLoadsTheMainMenu) {
    start_level(1, 12);
    m->punkte = 500.0f;
    m->restart();
    frames(1, 0.1f);
    ASSERT_EQ(eng.scenes().active_index(), kRunScene);
    m = eng.scenes().active()->first<game::mmultip>();
    EXPECT_FLOAT_EQ(m->punkte, 0.0f);
    m->volume(0.1f);  // bound to a slider; does nothing
    m->menu();
    frames(1, 0.1f);
    EXPECT_EQ(eng.scenes().active_index(), 0);
}

TEST_F(MmultipTest, DeclaresEveryFieldAndOperation) {
    start_level(1, 12);
    engine::Fields f;
    m->declare(f);
    for (const char* name :
         {"modus",   "jj2",       "dd",          "zeichen",  "vonxzahl",         "o",     "daily",
          "f35",     "punkte",    "punktebonus", "rrr",      "einmal",           "jjjj",  "einmal2",
          "aufgabe", "leveltext", "leer3",       "animator", "hintergrundmusik", "timer", "sounds",
          "slider",  "zahl",      "za5"}) {
        EXPECT_NE(f.field(name), nullptr) << name;
    }
    for (const char* name : {"eins", "zwei", "drei", "vier", "restart", "menu", "volume", "extra",
                             "verloren", "nextlev", "neu2a", "v1", "v2", "v3", "v4", "falsch"}) {
        EXPECT_NE(f.operation(name), nullptr) << name;
    }
}

}  // namespace
