/*
 * Checks the grown-ups' screen, the gate in front of it, the CSV export and the reset of the
 * history. The figures come from a scripted week of answers played into the engine; the screen is
 * then loaded and its fields are compared with its texts and with the CSV of the same history.
 * Preferences, clock and history are set before the load that is meant to show them. The gate
 * tests type on its keys and run frames to let its waiting time pass.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/history/AnswerHistory.h"
#include "game/grown-ups/HistoryExport.h"
#include "game/grown-ups/eltern.h"
#include "game/grown-ups/elterntor.h"
#include "game/menus/level.h"
#include "tests/scenes/support/MenuScenes.h"
#include "tests/scenes/support/ScriptedWeek.h"

namespace {

// Builds a bare answer for tests that need some entry in the history; fields not set here keep
// their defaults.
engine::Answer answer(const std::string& question, const std::string& chosen) {
    engine::Answer a;
    a.mode = 1;
    a.operation = 1;
    a.question = question;
    a.answer = chosen;
    return a;
}

class GrownUpsScene : public MenuScenes {
  protected:
    GrownUpsScene() {
        // English, onboarding done, so the menu shows no first-run card.
        prefs().set_int(game::keys::anfang, 2);
        prefs().set_int(game::keys::anfang3, 2);
        prefs().set_int(game::keys::sprache, 2);
    }
    // Call it after the load, as the reference belongs to the active scene. It throws when the
    // screen is missing, so a test never works on a null pointer.
    game::eltern& screen() {
        auto* s = scene().first<game::eltern>();
        if (s == nullptr) throw std::runtime_error("no grown-ups' screen");
        return *s;
    }
    // Splits CSV text into rows of cells (quoted cells with commas and doubled quotes).
    static std::vector<std::vector<std::string>> parse_csv(const std::string& text) {
        // Starts with one open row, so rows.back() is valid from the first cell on. A cell is
        // stored only at a comma or a line end, so text without a final CRLF would lose its last
        // cell.
        std::vector<std::vector<std::string>> rows(1);
        std::string cell;
        bool quoted = false;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (quoted) {
                // Has to be asked before the closing quote: in \"a\"\"b\" the doubled quote gives
                // one quote character and the cell goes on. The extra step skips its second half.
                if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                    cell += '"';
                    ++i;
                } else if (c == '"') {
                    quoted = false;
                } else {
                    cell += c;
                }
            } else if (c == '"') {
                quoted = true;
            } else if (c == ',') {
                rows.back().push_back(cell);
                cell.clear();
            } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                // Only CRLF outside quotes ends a row; a lone CR or LF stays in the cell as text.
                rows.back().push_back(cell);
                cell.clear();
                rows.emplace_back();
                ++i;
            } else {
                cell += c;
            }
        }
        // The final CRLF has opened a row that got no cells; without this the row count would be
        // one too high.
        if (rows.back().empty()) rows.pop_back();
        return rows;
    }
};

TEST_F(GrownUpsScene, EmptyHistoryShowsTheExplanationInsteadOfCharts) {
    load(scenes::kGrownUps);
    game::eltern& s = screen();
    EXPECT_TRUE(s.leer);
    EXPECT_EQ(s.antworten, 0);
    EXPECT_TRUE(object("Canvas/Empty").active_in_hierarchy());
    EXPECT_FALSE(object("Canvas/Content").active_in_hierarchy());
    EXPECT_EQ(text("Canvas/Empty/Title"), "Nothing to show yet");
    EXPECT_EQ(text("Canvas/Empty/Privacy"), "Everything stays on this device.");
    // No answers: no accuracy and no median (shown as a dash), not a division by zero.
    EXPECT_EQ(s.quote7[0], -1);
    EXPECT_EQ(s.median[0], -1.0f);
    EXPECT_EQ(s.offen[0][0], 3);
    EXPECT_EQ(text("Canvas/Levels/Cell00"), "3 open · 0 ★");
    EXPECT_EQ(text("Canvas/Week/Streak"), "Daily streak: 0");
}

TEST_F(GrownUpsScene, AScriptedWeekGivesItsAccuraciesMediansHardestFactsAndStreak) {
    scripted::play_week(engine);
    // An ASSERT that fails inside play_week leaves only that function, so the test has to stop
    // itself here.
    ASSERT_FALSE(HasFatalFailure());
    load(scenes::kGrownUps);
    game::eltern& s = screen();

    EXPECT_FALSE(s.leer);
    EXPECT_FALSE(object("Canvas/Empty").active_in_hierarchy());
    // 22 multiplications and 21 additions in the last seven days, 3 answers from 22 days ago and 3
    // from 52 days ago: 49. The total has no time window.
    EXPECT_EQ(s.antworten, 49);
    // Multiplication: Thursday 11 answers (10 right), Friday 4 (1), the drill 4 (2), today 3
    // (0); 22 days ago 3 more wrong ones; the run 52 days ago is in no window.
    EXPECT_EQ(s.antworten7[0], 22);
    // 10 + 1 + 2 + 0 right answers out of 11 + 4 + 4 + 3 = 22, and 13 / 22 gives 59 percent.
    EXPECT_EQ(s.richtig7[0], 13);
    EXPECT_EQ(s.quote7[0], 59);
    EXPECT_EQ(s.antworten30[0], 25);
    EXPECT_EQ(s.richtig30[0], 13);
    // The three wrong ones from 22 days ago count here: 13 / 25 = 52 percent.
    EXPECT_EQ(s.quote30[0], 52);
    EXPECT_EQ(s.median[0], 1.0f);
    // Addition, from the two daily runs: 11 answers of 2 s (one wrong) and 10 of 1 s.
    EXPECT_EQ(s.antworten7[1], 21);
    // One wrong among 21: 20 / 21 gives 95 percent.
    EXPECT_EQ(s.quote7[1], 95);
    EXPECT_EQ(s.quote30[1], 95);
    // Sorted, the ten answers of 1 s come first, so the middle one of 21, the eleventh, is a 2 s
    // answer.
    EXPECT_EQ(s.median[1], 2.0f);
    EXPECT_EQ(s.antworten7[2], 0);
    EXPECT_EQ(s.quote7[2], -1);
    // Rows in the scene count from 1 and the arrays from 0, so Row1 shows index 0.
    EXPECT_EQ(text("Canvas/Content/Operations/Row1/Text7"), "22 · 59%");
    EXPECT_EQ(text("Canvas/Content/Operations/Row1/Median"), "1.0 s");
    EXPECT_EQ(text("Canvas/Content/Operations/Row2/Text30"), "21 · 95%");
    EXPECT_EQ(text("Canvas/Content/Operations/Row3/Text7"), "–");

    // The order goes by the number of wrong answers, not by their share: 7 of 10 stands before 6
    // of 6.
    EXPECT_EQ(s.fakt[0], "7 × 8: 7 of 10 wrong · 2026-12-21");
    EXPECT_EQ(s.fakt[1], "9 × 9: 6 of 6 wrong · 2026-12-23");
    EXPECT_EQ(s.fakt[2], "6 × 9: 2 of 3 wrong · 2026-12-21");
    EXPECT_EQ(s.fakt[3], "8 + 5: 1 of 3 wrong · 2026-12-20");
    // 7 + 6 + 2 + 1 are all 16 wrong answers of the history, so no fact is left for the fifth
    // place.
    EXPECT_EQ(s.fakt[4], "");
    EXPECT_EQ(text("Canvas/Content/Facts/Fact1"), s.fakt[0]);

    // Thursday to today: seconds spent answering, in minutes.
    const float minutes[] = {12.0f, 7.0f, 0.0f, 22.0f, 11.0f, 10.0f, 1.5f};
    // Oldest day first. Thursday has one answer of 2 s and ten of 1 s, so 12 s or 0.2 minutes;
    // index 3 is Sunday with 11 answers of 2 s.
    for (int d = 0; d < 7; ++d) EXPECT_FLOAT_EQ(s.minuten[d], minutes[d] / 60.0f) << d;
    EXPECT_EQ(text("Canvas/Week/Weekday1"), "Thu");
    EXPECT_EQ(text("Canvas/Week/Weekday7"), "Wed");
    // Day3 is the Saturday without answers (index 2 above): its bar is hidden.
    EXPECT_FALSE(object("Canvas/Week/Day3/Bar").active_in_hierarchy());

    EXPECT_EQ(s.serie, 2);
    EXPECT_EQ(text("Canvas/Week/Streak"), "Daily streak: 2");
    // One won run in easy multiplication opens a fourth level; its stars count there.
    EXPECT_EQ(s.offen[0][0], 4);
    // The win opens a level in the easy tier only; the next tier keeps its three.
    EXPECT_EQ(s.offen[0][1], 3);
    EXPECT_EQ(s.sterne[0][0], prefs().get_int(game::keys::star(4, "")));
    EXPECT_EQ(s.offen[6][1], 3);

    // The same answers in the CSV, one row each after the header.
    const auto rows = parse_csv(game::history_csv(engine.history()));
    ASSERT_EQ(rows.size(), 50u);
    // The byte order mark stays on the first cell, as parse_csv doesn't strip it. The literal is
    // split because the d and a of date_time are hex digits and would be read as part of the last
    // escape.
    EXPECT_EQ(rows[0][0],
              "\xEF\xBB\xBF"
              "date_time");
    // Thursday's first answer: the wrong one on 7 × 8 after two seconds.
    const std::vector<std::string>& thursday = rows[1 + 3 + 3];
    // Rows run from oldest to newest: the header, 3 rows from 52 days ago and 3 from 22 days ago
    // put Thursday at index 7. The cells below are read by index, hence the ASSERT on their
    // number.
    ASSERT_EQ(thursday.size(), 12u);
    // Compares the date up to the T and leaves the time of day open.
    EXPECT_EQ(thursday[0].substr(0, 11), "2026-12-17T");
    EXPECT_EQ(thursday[1], "level");
    EXPECT_EQ(thursday[2], "multiplication");
    EXPECT_EQ(thursday[3], "multiplication");
    EXPECT_EQ(thursday[4], "easy");
    EXPECT_EQ(thursday[5], "4");
    EXPECT_EQ(thursday[6], "");
    EXPECT_EQ(thursday[7], "7 × 8 = ?");
    EXPECT_EQ(thursday[8], scripted::wrong_texts()[6]);
    EXPECT_EQ(thursday[9], "0");
    EXPECT_EQ(thursday[10], "2.00");
    EXPECT_EQ(thursday[11], "designed");
    // Sunday's daily run: mixed mode, an addition question, middle tier, level 10.
    const std::vector<std::string>& sunday = rows[1 + 3 + 3 + 11 + 4];
    // Index 22: Thursday's 11 rows and Friday's 4 come in between. Mode and operation are separate
    // columns, so a mixed run still names the operation of each question.
    EXPECT_EQ(sunday[1], "daily");
    EXPECT_EQ(sunday[2], "mixed");
    EXPECT_EQ(sunday[3], "addition");
    EXPECT_EQ(sunday[4], "middle");
    EXPECT_EQ(sunday[5], "10");
    EXPECT_EQ(sunday[7], "8 + 5 = ?");
    EXPECT_EQ(sunday[11], "designed");
    // Sunday's 11 rows further on, at index 33. A drill has no tier and no level, so those cells
    // are empty and the seventh is filled, the other way round from a level run.
    const std::vector<std::string>& drill = rows[1 + 3 + 3 + 11 + 4 + 11];
    EXPECT_EQ(drill[1], "drill");
    EXPECT_EQ(drill[2], "multiplication");
    EXPECT_EQ(drill[3], "multiplication");
    EXPECT_EQ(drill[4], "");
    EXPECT_EQ(drill[5], "");
    EXPECT_EQ(drill[6], "mmsicher");
    // The drill writes its facts its own way; the screen counts them with the level's 7 × 8.
    EXPECT_EQ(drill[7], "7 * 8 = ?");
    EXPECT_EQ(drill[8], "57");
    EXPECT_EQ(drill[9], "0");
    EXPECT_EQ(drill[10], "3.00");
    int wrong = 0;
    // Starts at 1 to pass over the header. 13 right multiplications and 20 right additions leave
    // 49 - 33 = 16 wrong.
    for (std::size_t i = 1; i < rows.size(); ++i) wrong += rows[i][9] == "0" ? 1 : 0;
    EXPECT_EQ(wrong, 16);
}

TEST_F(GrownUpsScene, FiguresAndTheirTextsFollowTheLanguage) {
    scripted::play_week(engine);
    ASSERT_FALSE(HasFatalFailure());
    // The language is set before each load, and the scene is loaded again after the second change,
    // so the texts are built in the new language.
    prefs().set_int(game::keys::sprache, 1);
    load(scenes::kGrownUps);
    EXPECT_EQ(text("Canvas/Title"), "Für Eltern");
    EXPECT_EQ(text("Canvas/Content/Operations/Row1/Median"), "1,0 s");
    EXPECT_EQ(text("Canvas/Content/Operations/Row1/Text7"), "22 · 59 %");
    EXPECT_EQ(text("Canvas/Content/Facts/Fact1"), "7 × 8: 7 von 10 falsch · 2026-12-21");
    EXPECT_EQ(text("Canvas/Week/Streak"), "Tägliche Serie: 2");
    EXPECT_EQ(text("Canvas/Week/Weekday1"), "Do");
    prefs().set_int(game::keys::sprache, 8);
    load(scenes::kGrownUps);
    // The place of the percent sign belongs to the language: Turkish puts it in front, German
    // behind a space.
    EXPECT_EQ(text("Canvas/Content/Operations/Row1/Text7"), "22 · %59");
    // Turkish names the total before the wrong ones, so the two numbers can't be filled in by a
    // fixed order.
    EXPECT_EQ(text("Canvas/Content/Facts/Fact1"), "7 × 8: 10 cevapta 7 yanlış · 2026-12-21");
}

TEST_F(GrownUpsScene, TheGateOpensTheScreenOnlyForTheRightProduct) {
    load(scenes::kMainMenu);
    frames(1);
    EXPECT_FALSE(object("Canvas/Gate").active_in_hierarchy());
    press("Canvas/GrownUps");
    auto* gate = scene().first<game::elterntor>();
    ASSERT_NE(gate, nullptr);
    ASSERT_TRUE(object("Canvas/Gate").active_in_hierarchy());
    // 12 to 49 without 20, 30 and 40 leaves 35 factors. The largest product is 49 × 9 = 441, so a
    // right answer fits the four digits the pad takes.
    EXPECT_GE(gate->a, 12);
    EXPECT_LE(gate->a, 49);
    EXPECT_NE(gate->a % 10, 0);
    EXPECT_GE(gate->b, 3);
    EXPECT_LE(gate->b, 9);
    EXPECT_EQ(text("Canvas/Gate/Card/Sum"),
              std::to_string(gate->a) + " × " + std::to_string(gate->b) + " = ?");

    // A wrong product: a new sum, and the menu stays.
    const std::string wrong = std::to_string(gate->a * gate->b + 1);
    for (char c : wrong) press("Canvas/Gate/Card/Key" + std::string(1, c));
    EXPECT_EQ(text("Canvas/Gate/Card/Display/Digits"), wrong);
    press("Canvas/Gate/Card/Ok");
    frames(1);
    EXPECT_EQ(active(), scenes::kMainMenu);
    EXPECT_EQ(gate->fehler, 1);
    // The entry is emptied after a wrong try; digits left over would otherwise run into the next
    // answer.
    EXPECT_TRUE(gate->eingabe.empty());
    EXPECT_TRUE(object("Canvas/Gate/Card/Again").active_in_hierarchy());

    // Typing more than four digits keeps four; delete takes one back.
    for (int i = 0; i < 6; ++i) press("Canvas/Gate/Card/Key7");
    EXPECT_EQ(gate->eingabe, "7777");
    press("Canvas/Gate/Card/Delete");
    EXPECT_EQ(gate->eingabe, "777");
    // Takes back the remaining three sevens, so the product typed next stands alone.
    for (int i = 0; i < 3; ++i) press("Canvas/Gate/Card/Delete");

    // The factors are read again, because the wrong try has replaced the sum.
    for (char c : std::to_string(gate->a * gate->b)) {
        press("Canvas/Gate/Card/Key" + std::string(1, c));
    }
    press("Canvas/Gate/Card/Ok");
    frames(1);
    EXPECT_EQ(active(), scenes::kGrownUps);
    press("Canvas/Back");
    frames(1);
    EXPECT_EQ(active(), scenes::kMainMenu);
}

TEST_F(GrownUpsScene, TheGateNeverRepeatsAProductAndWaitsLongerAfterEachWrongOneFromTheThird) {
    engine.clock().set(*engine::DateTime::from_fields(2026, 12, 23, 18, 0, 0, 0, 60));
    load(scenes::kMainMenu);
    frames(1);
    press("Canvas/GrownUps");
    auto* gate = scene().first<game::elterntor>();
    ASSERT_NE(gate, nullptr);
    // Every product once before any comes again: 35 two-digit factors times 3 to 9 give
    // well over a hundred different products, and no guess opens it often.
    std::set<std::int32_t> asked;
    // insert reports false for a product already in the set. The first round checks the sum that
    // the button brought up; each oeffnen() then brings the next.
    for (int i = 0; i < 100; ++i) {
        EXPECT_TRUE(asked.insert(gate->a * gate->b).second) << gate->a << " × " << gate->b;
        gate->oeffnen();
    }

    // Captures gate by reference, so it also works on the new gate once the pointer is set again
    // after the reload below.
    auto wrong = [&] {
        for (char c : std::to_string(gate->a * gate->b + 1)) {
            press("Canvas/Gate/Card/Key" + std::string(1, c));
        }
        press("Canvas/Gate/Card/Ok");
    };
    wrong();
    wrong();
    // Two wrong tries cost nothing. The third costs 5 s, and the wait doubles from there: 10 s for
    // the fourth, 20 s for the fifth.
    EXPECT_EQ(gate->warten, 0.0f);
    wrong();
    EXPECT_EQ(gate->fehler, 3);
    EXPECT_FLOAT_EQ(gate->warten, 5.0f);
    EXPECT_TRUE(object("Canvas/Gate/Card/Wait").active_in_hierarchy());
    EXPECT_EQ(text("Canvas/Gate/Card/Display/Digits"), "0:05");
    // While it waits the pad takes nothing, the right product included.
    for (char c : std::to_string(gate->a * gate->b)) {
        press("Canvas/Gate/Card/Key" + std::string(1, c));
    }
    press("Canvas/Gate/Card/Ok");
    frames(1);
    EXPECT_EQ(active(), scenes::kMainMenu);
    EXPECT_TRUE(gate->eingabe.empty());
    // Closing the gate, and leaving the menu, start no fresh count.
    press("Canvas/Gate/Card/Close");
    load(scenes::kMainMenu);
    frames(60);
    press("Canvas/GrownUps");
    // The load has built a new menu, so the old pointer must not be used any more.
    gate = scene().first<game::elterntor>();
    EXPECT_EQ(gate->fehler, 3);
    // The 60 frames ran with the gate closed and still took about one second off the five.
    EXPECT_GT(gate->warten, 3.0f);
    EXPECT_EQ(text("Canvas/Gate/Card/Display/Digits"), "0:04");
    // Four seconds and one frame more, so that rounding in the sum of 1/60 s steps can't leave a
    // small rest.
    frames(60 * 4 + 1);
    EXPECT_EQ(gate->warten, 0.0f);
    EXPECT_FALSE(object("Canvas/Gate/Card/Wait").active_in_hierarchy());
    wrong();
    // This is the fourth wrong try: the three from before the reload still count.
    EXPECT_FLOAT_EQ(gate->warten, 10.0f);
    frames(60 * 10 + 1);
    wrong();
    EXPECT_FLOAT_EQ(gate->warten, 20.0f);
    // At 40 tries plain doubling would be far beyond the limit, so the wait stays at the longest
    // one.
    EXPECT_FLOAT_EQ(game::elterntor::wait_after(40), game::elterntor::longest_wait_seconds);
    frames(60 * 20 + 1);
    // The right product opens it and the count starts again.
    for (char c : std::to_string(gate->a * gate->b)) {
        press("Canvas/Gate/Card/Key" + std::string(1, c));
    }
    press("Canvas/Gate/Card/Ok");
    frames(1);
    EXPECT_EQ(active(), scenes::kGrownUps);
    EXPECT_FALSE(prefs().has("gate_wrong_tries"));
}

TEST_F(GrownUpsScene, TheGatesSumsFollowTheSeedTheFrontEndGivesIt) {
    // Sets up each engine in the same way, so that the seed is the only difference between them.
    auto first_sums = [](engine::Engine& e) {
        e.log().set_echo(false);
        scenes::register_all(e.scenes());
        e.prefs().set_int(game::keys::anfang, 2);
        e.prefs().set_int(game::keys::anfang3, 2);
        EXPECT_TRUE(e.scenes().load_now(scenes::kMainMenu));
        auto* gate = e.scenes().active()->first<game::elterntor>();
        std::vector<std::int32_t> sums;
        for (int i = 0; i < 5; ++i) {
            gate->oeffnen();
            // The second factor has one digit, so equal numbers mean equal pairs: 12 and 3 give
            // 123.
            sums.push_back(gate->a * 10 + gate->b);
        }
        return sums;
    };
    engine::Engine fixed;
    engine::Engine again;
    engine::Engine seeded;
    // Given before the menu loads and the first sum is drawn.
    seeded.seed_gate(0x1234567u);
    const auto sums = first_sums(fixed);
    EXPECT_EQ(first_sums(again), sums);  // the console's and the tests' repeatable sums
    EXPECT_NE(first_sums(seeded), sums);
}

TEST_F(GrownUpsScene, TheGateTakesFieldsAtTheirLimits) {
    load(scenes::kMainMenu);
    frames(1);
    press("Canvas/GrownUps");
    auto* gate = scene().first<game::elterntor>();
    // The product of these two doesn't fit into 32 bits, so the gate has to compare without
    // relying on a plain int multiplication.
    gate->a = INT32_MIN;
    gate->b = INT32_MAX;
    gate->fehler = INT32_MAX;
    press("Canvas/Gate/Card/Key1");
    press("Canvas/Gate/Card/Ok");
    // The entry 1 is wrong, so the counter steps past its maximum and is expected to wrap round to
    // the minimum.
    EXPECT_EQ(gate->fehler, INT32_MIN);
    EXPECT_EQ(active(), scenes::kMainMenu);
}

TEST_F(GrownUpsScene, TheConfirmedResetClearsTheHistoryToo) {
    engine.history().record(answer("2 × 2 = ?", "4"));
    load(scenes::kMainMenu);
    frames(1);
    press("Canvas/Reset");
    press("Canvas/Sure/Card/Yes");
    // The history is empty as soon as Yes is pressed, before another frame runs.
    EXPECT_TRUE(engine.history().empty());
    frames(1);
    load(scenes::kGrownUps);
    EXPECT_TRUE(screen().leer);
}

TEST_F(GrownUpsScene, TheExportButtonWritesTheCsvIntoTheDataFolder) {
    // mkdtemp writes the folder's name over the X characters, so this has to be a writable array
    // and not a string literal.
    char pattern[] = "/tmp/starsums-export-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    engine.settings().data_dir = dir;
    // Fixes the date that goes into the file name expected below.
    engine.clock().set(scripted::today());
    // Both cells begin with a character that a spreadsheet may take for a formula. The export puts
    // an apostrophe in front, so =1+1 becomes '=1+1 and -3 becomes '-3.
    engine.history().record(answer("=1+1", "-3"));
    load(scenes::kGrownUps);
    press("Canvas/Export");
    const std::string file = dir + "/starsums-history-2026-12-23.csv";
    EXPECT_EQ(screen().exportiert, file);
    EXPECT_EQ(text("Canvas/ExportNote/Card/ExportStatus"), "Saved: " + file);
    EXPECT_TRUE(object("Canvas/ExportNote").active_in_hierarchy());
    // Opened as binary so that the CRLF line ends come back unchanged for the comparison.
    std::ifstream in(file, std::ios::binary);
    const std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(content, game::history_csv(engine.history()));
    EXPECT_NE(content.find(",'=1+1,'-3,"), std::string::npos);

    // A folder that is not there: the failure is shown and logged, nothing is claimed.
    engine.settings().data_dir = dir + "/missing";
    press("Canvas/Export");
    // The path from the first, successful export must be gone as well, or the screen would still
    // claim a saved file.
    EXPECT_TRUE(screen().exportiert.empty());
    EXPECT_FALSE(screen().exportfehler.empty());
    EXPECT_EQ(text("Canvas/ExportNote/Card/ExportStatus"), "Could not save the file.");
    std::filesystem::remove_all(dir);
}

}  // namespace
