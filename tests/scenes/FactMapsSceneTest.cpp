/*
 * Checks the fact maps and the practice set by loading real scenes, pressing objects by path and
 * reading back texts, colours and stored keys. The fixture first fills the answer history and the
 * preferences, so a scene must be loaded after them to show their state. The maps are judged by
 * their cells, which turn a history of answers into a state, a share right and a time. The
 * practice-set tests follow a press into the preference store and back onto the screen through a
 * second load.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/history/AnswerHistory.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/facts/DailyFacts.h"
#include "game/facts/FactColors.h"
#include "game/facts/FactSet.h"
#include "scenes/Texts.h"
#include "tests/scenes/support/PracticeScenes.h"
#include "tests/support/Look.h"

// The fact maps as a child and a grown-up see them, and the grown-ups' practice set with its
// code.

namespace {

namespace colors = game::fluency::fact_colors;
using game::fluency::FactSet;

// The optional is dereferenced unchecked, so day must be a real day of January.
engine::DateTime evening(int day) {
    return *engine::DateTime::from_fields(2027, 1, day, 18, 0, 0, 0, 60);
}

// Google Test builds the fixture anew for each test, so every test starts from the same six
// answers.
class FactMaps : public PracticeScenes {
  protected:
    FactMaps() {
        prefs().set_int(game::keys::sprache, 2);
        // 12 stands for age 9: the family panel's test reads 11 as 8 and 12 as 9.
        prefs().set_int(game::keys::spalter, 12);
        engine.clock().set(evening(6));
        // 7 × 8 quick on two days (fluent), 3 × 4 wrong (learning), 2 × 5 right but slow twice
        // (known), 4 + 5 right once.
        answer(3, "7 × 8 = ?", true, 1.5f);
        answer(4, "7 × 8 = ?", true, 1.8f);
        answer(4, "3 × 4 = ?", false, 2.0f);
        answer(4, "2 * 5 = ?", true, 9.0f);
        // Written with a gap for the second factor, this still counts towards 2 × 5: the 9.3 s
        // expected below lies midway between 9.0 and 9.6.
        answer(5, "2 × ? =10", true, 9.6f);
        answer(5, "4+5", true, 2.0f, 2);
    }
    // Writes a row straight into the history under a chosen day, which a played drill would stamp
    // from the clock. The question text and op must agree, since the maps find the fact from the
    // row: 4+5 passes op 2.
    void answer(int day, const std::string& q, bool right, float s, std::int32_t op = 1) {
        engine.history().record_at(evening(day), {.mode = op,
                                                  .operation = op,
                                                  .kind = engine::RunKind::Drill,
                                                  .drill = "mmsicher",
                                                  .question = q,
                                                  .answer = "?",
                                                  .correct = right,
                                                  .seconds = s});
    }
    // EXPECT rather than ASSERT, because ASSERT needs a function that returns void. After a
    // failure the colour is still read.
    engine::Color color(const std::string& path) {
        const engine::Object& o = object(path);
        EXPECT_TRUE(look::has_image(o)) << path;
        return look::image_color(o);
    }
    // Compares exactly and leaves alpha out, so a cell's transparency does not affect the match.
    static bool same(engine::Color a, engine::Color b) {
        return a.r == b.r && a.g == b.g && a.b == b.b;
    }
};

TEST_F(FactMaps, TheChildsMapColoursEveryFactByItsState) {
    load(scenes::kPractice);
    frames(1);
    EXPECT_FALSE(shown("Canvas/FaktenKarte"));
    press("Canvas/MeineAufgaben");
    frames(1);
    ASSERT_TRUE(shown("Canvas/FaktenKarte"));
    const std::string grid = "Canvas/FaktenKarte/Card/Grid/Cell";
    // Rows are twelve cells wide and counted from zero: 7 × 8 is 6 * 12 + 7 = 79.
    const auto cell = [&](int a, int b) { return grid + std::to_string((a - 1) * 12 + b - 1); };
    EXPECT_TRUE(same(color(cell(7, 8)), colors::kFluent));
    EXPECT_TRUE(shown(cell(7, 8) + "/Star"));
    EXPECT_TRUE(same(color(cell(3, 4)), colors::kLearning));
    EXPECT_FALSE(shown(cell(3, 4) + "/Star"));
    EXPECT_TRUE(same(color(cell(2, 5)), colors::kKnown));
    // 5 × 2 has a cell of its own, and the answers to 2 × 5 do not count for it.
    EXPECT_TRUE(same(color(cell(5, 2)), colors::kUnknown));
    EXPECT_EQ(text("Canvas/FaktenKarte/Card/Summary"), "1 / 144");

    // The + table: ten by ten, its fact right once is being learnt.
    press("Canvas/FaktenKarte/Card/Plus");
    // The + table keeps the twelve-wide numbering although it shows ten columns, so 4 + 5 is cell
    // 40.
    EXPECT_TRUE(same(color(grid + std::to_string(3 * 12 + 4)), colors::kLearning));
    EXPECT_TRUE(shown(grid + "9"));
    EXPECT_FALSE(shown(grid + "10"));   // row 1, column 11
    EXPECT_FALSE(shown(grid + "120"));  // row 11
    EXPECT_EQ(text("Canvas/FaktenKarte/Card/Summary"), "0 / 100");
    press("Canvas/FaktenKarte/Card/Close");
    EXPECT_FALSE(shown("Canvas/FaktenKarte"));
}

TEST_F(FactMaps, TheGrownUpsMapShowsFiguresInPagesAndATapShowsTheLastAnswers) {
    load(scenes::kGrownUps);
    frames(1);
    press("Canvas/Fakten-Knopf");
    frames(1);
    const std::string view = "Canvas/Fakten/Card/Karte/";
    EXPECT_EQ(text(view + "Cell13/Text"), "2 × 2");  // no answers: the fact alone
    EXPECT_EQ(text(view + "Cell16/Text"), "2 × 5\n100%\n9.3 s");
    EXPECT_EQ(text(view + "Seite/Text"), "1–6");
    // 7 × 8 is on the second page of rows.
    press(view + "Seite");
    // The cells are reused for the second page and numbered from its first row, so 7 × 8 is now
    // Cell7 instead of 79.
    EXPECT_EQ(text(view + "Seite/Text"), "7–12");
    EXPECT_EQ(text(view + "Cell7/Text"), "7 × 8\n100%\n1.6 s");
    press(view + "Cell7");
    // The newest answer comes first: 1.8 s is from day 4, 1.5 s from day 3.
    EXPECT_EQ(text(view + "Details"), "7 × 8   100%   1.6 s    ✓ 1.8 s  ✓ 1.5 s");
    // A press on the last page goes round to the first.
    press(view + "Seite");
    EXPECT_EQ(text(view + "Seite/Text"), "1–6");
    press(view + "Cell26");  // 3 × 3: never answered
    EXPECT_EQ(text(view + "Details"), "3 × 3   –");
    // The + table has ten rows: five to a page here, and columns 11 and 12 stay empty.
    press(view + "Plus");
    // Six rows fill the first page and the remaining four the second. Cell10 is column 11 of row
    // 1, and Cell40 is 3 * 12 + 4, for 4 + 5.
    EXPECT_EQ(text(view + "Seite/Text"), "1–6");
    EXPECT_FALSE(shown(view + "Cell10"));
    EXPECT_EQ(text(view + "Cell40/Text"), "4 + 5\n100%\n2.0 s");
    press(view + "Seite");
    EXPECT_EQ(text(view + "Seite/Text"), "7–10");
    EXPECT_FALSE(shown(view + "Cell48"));  // row 11
}

TEST_F(FactMaps, APracticeSetIsChosenSharedAsACodeAndTakenFromOne) {
    load(scenes::kGrownUps);
    frames(1);
    press("Canvas/Fakten-Knopf");
    press("Canvas/Fakten/Card/Karte/ZurAuswahl");
    frames(1);
    const std::string view = "Canvas/Fakten/Card/Auswahl/";
    ASSERT_TRUE(shown(view + "Chip6"));
    EXPECT_EQ(text(view + "Code"), "–");
    // A chip carries the index of its entry in the set, and each press is stored at once without a
    // confirming button.
    press(view + "Chip6");  // × 7
    press(view + "Chip7");  // × 8
    FactSet seven_eight;
    seven_eight.set(FactSet::kTimes + 6, true);
    seven_eight.set(FactSet::kTimes + 7, true);
    EXPECT_EQ(prefs().get_string(FactSet::kKey), seven_eight.code());
    EXPECT_EQ(text(view + "Code"), seven_eight.code());
    EXPECT_TRUE(same(color(view + "Chip6"), colors::kChipOn));
    EXPECT_TRUE(same(color(view + "Chip8"), colors::kChipOff));

    // Another device: a fresh store takes the code typed in by hand.
    prefs().remove(FactSet::kKey);
    load(scenes::kGrownUps);
    frames(1);
    press("Canvas/Fakten-Knopf");
    press("Canvas/Fakten/Card/Karte/ZurAuswahl");
    // Looked up after the load, because the field belongs to the scene just loaded.
    engine::Object& field = object(view + "CodeInput");
    ASSERT_TRUE(look::type(field, "a7b2-x"));
    press(view + "Nehmen");
    EXPECT_EQ(text(view + "Message"), scenes::texts::bad_code.en);
    // A refused code must leave the store without a key, not with an empty or partial set.
    EXPECT_FALSE(prefs().has(FactSet::kKey));
    ASSERT_TRUE(look::set_input_text(field, ""));
    std::string typed = seven_eight.code();
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    // Lower-case input must still be stored in the form code() writes.
    for (char& ch : typed) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    ASSERT_TRUE(look::type(field, typed));
    press(view + "Nehmen");
    EXPECT_EQ(text(view + "Message"), scenes::texts::code_taken.en);
    EXPECT_EQ(prefs().get_string(FactSet::kKey), seven_eight.code());
    EXPECT_TRUE(same(color(view + "Chip7"), colors::kChipOn));
    EXPECT_EQ(look::input_text(field), "");

    // No set: the key goes, and the practice picks by age again.
    press(view + "Keine");
    // Having no set means the key is absent, so has() is checked rather than an empty string.
    EXPECT_FALSE(prefs().has(FactSet::kKey));
    EXPECT_EQ(text(view + "Message"), scenes::texts::picks_by_age.en);
    EXPECT_TRUE(same(color(view + "Chip7"), colors::kChipOff));
}

TEST_F(FactMaps, TheGrownUpsMapWritesSecondsWithTheLanguagesDecimalSeparator) {
    struct Case {
        std::int32_t language;
        const char* cell;
        const char* details;
    };
    for (const Case& c :
         {Case{1, "2 × 5\n100%\n9,3 s", "2 × 5   100%   9,3 s    ✓ 9,6 s  ✓ 9,0 s"},
          Case{2, "2 × 5\n100%\n9.3 s", "2 × 5   100%   9.3 s    ✓ 9.6 s  ✓ 9.0 s"},
          Case{5, "2 × 5\n100%\n9,3 s", "2 × 5   100%   9,3 s    ✓ 9,6 s  ✓ 9,0 s"}}) {
        SCOPED_TRACE(c.language);
        // Set before the load, so that the scene is built in this language. The history stays the
        // same over the three rounds, and only the separator differs.
        prefs().set_int(game::keys::sprache, c.language);
        load(scenes::kGrownUps);
        frames(1);
        press("Canvas/Fakten-Knopf");
        frames(1);
        const std::string view = "Canvas/Fakten/Card/Karte/";
        EXPECT_EQ(text(view + "Cell16/Text"), c.cell);
        press(view + "Cell16");
        EXPECT_EQ(text(view + "Details"), c.details);
    }
}

TEST_F(FactMaps, TheDailyChallengeMayAskTheSetAndEveryChipShowsOnByATick) {
    load(scenes::kGrownUps);
    frames(1);
    press("Canvas/Fakten-Knopf");
    press("Canvas/Fakten/Card/Karte/ZurAuswahl");
    frames(1);
    const std::string view = "Canvas/Fakten/Card/Auswahl/";
    EXPECT_FALSE(shown(view + "Chip6/Tick"));
    EXPECT_FALSE(shown(view + "Taeglich/Tick"));
    press(view + "Chip6");
    press(view + "Chip" + std::to_string(FactSet::kDoubles));
    EXPECT_TRUE(shown(view + "Chip6/Tick"));
    EXPECT_TRUE(shown(view + "Chip" + std::to_string(FactSet::kDoubles) + "/Tick"));
    EXPECT_FALSE(shown(view + "Chip7/Tick"));
    // Choosing facts alone must not switch the daily challenge over to them.
    EXPECT_FALSE(prefs().has(game::fluency::kDailyFactsKey));

    press(view + "Taeglich");
    EXPECT_EQ(prefs().get_int(game::fluency::kDailyFactsKey), 1);
    EXPECT_TRUE(shown(view + "Taeglich/Tick"));
    EXPECT_TRUE(same(color(view + "Taeglich"), colors::kChipOn));
    // The choice is there when the screen opens again; a second press takes it back.
    load(scenes::kGrownUps);
    frames(1);
    press("Canvas/Fakten-Knopf");
    press("Canvas/Fakten/Card/Karte/ZurAuswahl");
    // Both ticks now come from the store, as the scene was loaded afresh.
    EXPECT_TRUE(shown(view + "Taeglich/Tick"));
    EXPECT_TRUE(shown(view + "Chip6/Tick"));
    press(view + "Taeglich");
    // Switching off removes the key instead of writing 0, which brings back the state of a store
    // that never had the option.
    EXPECT_FALSE(prefs().has(game::fluency::kDailyFactsKey));
    EXPECT_FALSE(shown(view + "Taeglich/Tick"));
    EXPECT_TRUE(same(color(view + "Taeglich"), colors::kChipOff));
}

}  // namespace
