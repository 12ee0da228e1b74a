/*
 * Checks the figures worked out from an AnswerHistory and the CSV text written from one. The
 * history tests add answers with record_at under hand-picked stamps, then hand the history and a
 * fixed "now" to HistorySummary::of, so expected counts follow from the dates in the test alone.
 * Operation number n is read back from operations[n - 1]. The remaining tests call the static text
 * helpers, csv_cell and history_csv directly and compare exact strings.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/history/AnswerHistory.h"
#include "game/grown-ups/HistoryExport.h"
#include "game/grown-ups/HistorySummary.h"
#include "game/state/Pace.h"

namespace {

using engine::Answer;
using engine::DateTime;
using game::HistorySummary;

// The last argument is an offset of 60 minutes, which the CSV test reads back as +01:00. The
// result is dereferenced without a check, so pass only fields that form a real date.
DateTime at(int month, int day, int hour, int minute = 0) {
    return *DateTime::from_fields(2026, month, day, hour, minute, 0, 0, 60);
}

// Mode and operation get the same number, and fields not set here keep their defaults. The CSV
// test relies on that: an answer whose kind is left alone is written as a "level" run.
Answer answer(std::int32_t operation, const std::string& question, bool correct, float seconds) {
    Answer a;
    a.mode = operation;
    a.operation = operation;
    a.question = question;
    a.answer = "1";
    a.correct = correct;
    a.seconds = seconds;
    return a;
}

// Seen from December 23, the 7-day window runs from December 17 and the 30-day window from
// November 24, both including today.
TEST(HistorySummary, WindowsAreLocalCalendarDays) {
    engine::Clock clock;
    engine::AnswerHistory h(clock);
    // At 00:30 a window of elapsed hours would give other counts: December 16, 23:59 is just 6
    // days and 31 minutes back, yet it lies 7 calendar days away and must stay out of the 7-day
    // figures.
    const DateTime now = at(12, 23, 0, 30);                     // just after midnight
    h.record_at(at(12, 22, 23, 59), answer(1, "a", true, 1));   // yesterday
    h.record_at(at(12, 17, 0, 0), answer(1, "a", true, 1));     // 6 days ago: in 7
    h.record_at(at(12, 16, 23, 59), answer(1, "a", false, 1));  // 7 days ago: 30 only
    h.record_at(at(11, 24, 0, 0), answer(1, "a", false, 1));    // 29 days ago: in 30
    h.record_at(at(11, 23, 23, 0), answer(1, "a", false, 1));   // 30 days ago: none
    h.record_at(at(12, 24, 9, 0), answer(1, "a", false, 1));    // tomorrow (clock set back)
    const HistorySummary s = HistorySummary::of(h, now);
    // The total covers the whole history, so the answers from 30 days ago and from tomorrow count
    // here although no window takes them.
    EXPECT_EQ(s.total, 6);
    EXPECT_EQ(s.operations[0].answers7, 2);
    EXPECT_EQ(s.operations[0].accuracy7, 100);
    // The two right answers of the 7-day window plus the two wrong ones of December 16 and
    // November 24 make 2 of 4, hence 50 percent below.
    EXPECT_EQ(s.operations[0].answers30, 4);
    EXPECT_EQ(s.operations[0].accuracy30, 50);
    // The last slot is today and the one before it yesterday, whose single one-second answer is
    // 1/60 of a minute.
    EXPECT_FLOAT_EQ(s.minutes[5], 1.0f / 60.0f);
    EXPECT_EQ(s.minutes[6], 0.0f);
    // 2026-12-23 is a Wednesday.
    EXPECT_EQ(s.weekdays[6], 2);
    // Weekdays count from Monday as 0. Slot 0 is six days before today, Thursday December 17,
    // hence 3.
    EXPECT_EQ(s.weekdays[0], 3);
}

TEST(HistorySummary, DaysOfTheMostDistantStampsRoundDown) {
    constexpr std::int64_t per_day = engine::TimeSpan::ticks_per_day;
    struct Case {
        std::int64_t ticks;
        std::int64_t day;
    };
    // C++ division truncates toward zero, so -1 / per_day would give day 0 where -1 is wanted. An
    // exact multiple such as -per_day needs no correction. For INT64_MIN the expected value
    // subtracts 1 from the truncated quotient, because that stamp is not a whole number of days.
    const Case cases[] = {{0, 0},
                          {per_day - 1, 0},
                          {-1, -1},
                          {-per_day, -1},
                          {-per_day - 1, -2},
                          {INT64_MIN, INT64_MIN / per_day - 1},
                          {INT64_MAX, INT64_MAX / per_day}};
    for (const Case& c : cases) {
        DateTime when;
        when.ticks = c.ticks;
        EXPECT_EQ(HistorySummary::day_of(when), c.day) << c.ticks;
    }
    // A store row stamped with either end is counted and left out of every window.
    engine::Clock clock;
    engine::AnswerHistory h(clock);
    DateTime first;
    first.ticks = INT64_MIN;
    DateTime last;
    last.ticks = INT64_MAX;
    h.record_at(first, answer(1, "a", false, 1));
    h.record_at(last, answer(1, "a", false, 1));
    const HistorySummary s = HistorySummary::of(h, at(12, 23, 12));
    EXPECT_EQ(s.total, 2);
    EXPECT_EQ(s.operations[0].answers30, 0);
}

TEST(HistorySummary, MediansAndPercentsOfSmallCounts) {
    engine::Clock clock;
    engine::AnswerHistory h(clock);
    const DateTime now = at(12, 23, 12);
    // Recorded out of order on purpose: the median has to come from the sorted times 1, 2, 3, 4,
    // whose middle pair averages 2.5.
    for (float s : {4.0f, 1.0f, 3.0f, 2.0f}) h.record_at(now, answer(2, "x", true, s));
    h.record_at(now, answer(3, "y", false, 7.5f));
    // Answers with no operation of the catalogue count in no operation's row.
    h.record_at(now, answer(0, "z", false, 9.0f));
    const HistorySummary s = HistorySummary::of(h, now);
    EXPECT_EQ(s.operations[1].median30, 2.5f);  // even count: the mean of 2 and 3
    EXPECT_EQ(s.operations[2].median30, 7.5f);
    // -1 stands for "no answers", which keeps an unplayed operation apart from one with 0 percent
    // right, as the two accuracy checks below show.
    EXPECT_EQ(s.operations[0].median30, -1.0f);
    EXPECT_EQ(s.operations[2].accuracy7, 0);
    EXPECT_EQ(s.operations[0].accuracy7, -1);
    struct Case {
        std::int32_t right, answers, percent;
    } cases[] = {{0, 0, -1},  {1, 3, 33},   {2, 3, 67},   {1, 8, 13}, {1, 200, 1},
                 {1, 201, 0}, {13, 22, 59}, {20, 21, 95}, {5, 5, 100}};
    // Halves round up: 1 of 8 is 12.5 and gives 13, 1 of 200 is 0.5 and gives 1, while 1 of 201
    // falls just short of a half and gives 0. Zero answers give -1 instead of a division by zero.
    for (const Case& c : cases) {
        EXPECT_EQ(HistorySummary::percent(c.right, c.answers), c.percent)
            << c.right << "/" << c.answers;
    }
}

TEST(HistorySummary, HardestFactsRankByMistakesThenShareThenRecency) {
    engine::Clock clock;
    engine::AnswerHistory h(clock);
    // Right answers are stamped 10:00 and wrong ones 11:00 of the same day, so last_wrong must
    // show the 11:00 stamp.
    auto play = [&](const std::string& q, int wrong, int right, int day) {
        for (int i = 0; i < right; ++i) h.record_at(at(12, day, 10), answer(1, q, true, 1));
        for (int i = 0; i < wrong; ++i) h.record_at(at(12, day, 11), answer(1, q, false, 1));
    };
    // 3 wrong of 8 is 37.5 percent, against 75 percent for the 3 of 4 on the next line, so the
    // share decides between equal mistake counts.
    play("3 × 4 = ?", 3, 5, 10);
    play("7 × 8 = ?", 3, 1, 11);  // as many mistakes, larger share
    play("6 × 7 = ?", 2, 0, 12);
    play("5 × 5 = ?", 2, 0, 14);  // same as 6 × 7 but more recent
    play("2 × 2 = ?", 0, 9, 15);  // never wrong: no fact
    play("9 × 9 = ?", 1, 0, 1);
    play("8 × 8 = ?", 1, 0, 2);
    const HistorySummary s = HistorySummary::of(h, at(12, 23, 12));
    // Six facts have mistakes but the list stops at five. 9 × 9 drops out: it ties with 8 × 8 on
    // count and share, and its mistake is a day older.
    ASSERT_EQ(s.hardest.size(), 5u);
    EXPECT_EQ(s.hardest[0].question, "7 × 8 = ?");
    EXPECT_EQ(s.hardest[1].question, "3 × 4 = ?");
    EXPECT_EQ(s.hardest[1].answers, 8);
    EXPECT_EQ(s.hardest[2].question, "5 × 5 = ?");
    EXPECT_EQ(s.hardest[3].question, "6 × 7 = ?");
    EXPECT_EQ(s.hardest[4].question, "8 × 8 = ?");
    EXPECT_EQ(s.hardest[4].last_wrong.format_o(), at(12, 2, 11).format_o());
}

TEST(HistorySummary, TheDrillsAndTheLevelRunsWaysOfWritingAFactAreOneFact) {
    struct Case {
        const char* question;
        const char* key;
    };
    // The key drops spaces, turns * into × and cuts a closing "=?". An unknown in the middle
    // stays, since "3×?=12" does not end that way, and a bare "=?" is kept rather than cut to
    // nothing.
    const Case keys[] = {
        {"7 × 8 = ?", "7×8"},
        {"7 * 8 = ?", "7×8"},
        {"3* ? =12", "3×?=12"},
        {"3 × ? =12", "3×?=12"},
        {"12+30", "12+30"},
        {"12 + 30 = ?", "12+30"},
        {"5²", "5²"},
        {"5² = ?", "5²"},
        {"√49=?", "√49"},
        {"=?", "=?"},
        {"", ""},
    };
    for (const Case& c : keys) EXPECT_EQ(HistorySummary::fact_key(c.question), c.key) << c.question;

    engine::Clock clock;
    engine::AnswerHistory h(clock);
    h.record_at(at(12, 20, 10), answer(1, "7 × 8 = ?", false, 1));
    h.record_at(at(12, 20, 11), answer(1, "7 × 8 = ?", true, 1));
    h.record_at(at(12, 21, 10), answer(1, "7 * 8 = ?", false, 1));  // a drill, later
    h.record_at(at(12, 21, 11), answer(1, "7 * 8 = ?", false, 1));
    h.record_at(at(12, 19, 10), answer(5, "5² = ?", false, 1));
    h.record_at(at(12, 22, 10), answer(5, "5²", true, 1));
    h.record_at(at(12, 18, 10), answer(5, "5³", false, 1));
    const HistorySummary s = HistorySummary::of(h, at(12, 23, 12));
    ASSERT_EQ(s.hardest.size(), 3u);
    EXPECT_EQ(s.hardest[0].question, "7 * 8 = ?");
    EXPECT_EQ(s.hardest[0].wrong, 3);
    EXPECT_EQ(s.hardest[0].answers, 4);
    EXPECT_EQ(s.hardest[0].last_wrong.format_o(), at(12, 21, 11).format_o());
    EXPECT_EQ(game::HistorySummary::fact_text(s.hardest[0].question), "7 × 8");
    // One of one wrong on 5³ is a larger share than one of two on 5² (both ways of writing it).
    EXPECT_EQ(s.hardest[1].question, "5³");
    // The text shown is that of the latest wrong answer, not of the latest answer: "5²" was
    // answered right three days later. The mistake on 5² is also newer than the one on 5³, so
    // recency alone would have swapped these two.
    EXPECT_EQ(s.hardest[2].question, "5² = ?");
    EXPECT_EQ(s.hardest[2].answers, 2);
}

TEST(GrownUpsTexts, PlacesDecimalsAndFacts) {
    EXPECT_EQ(game::HistorySummary::fill("{0}: {1} of {2}", {"7 × 8", "5", "9"}), "7 × 8: 5 of 9");
    // Inserted text is not searched again, so a "{1}" that arrives as a value survives.
    EXPECT_EQ(game::HistorySummary::fill("{0} · %{1}", {"{1}", "50"}), "{1} · %50");
    // 3.25 is exact in binary, so this pins down that a half rounds up, where rounding to even
    // would give 3.2.
    EXPECT_EQ(game::HistorySummary::one_decimal(3.25f, ","), "3,3");
    EXPECT_EQ(game::HistorySummary::one_decimal(0.04f, "."), "0.0");
    EXPECT_EQ(game::HistorySummary::one_decimal(12.0f, "."), "12.0");
    EXPECT_EQ(game::HistorySummary::fact_text("7 × 8 = ?"), "7 × 8");
    EXPECT_EQ(game::HistorySummary::fact_text("√49=?"), "√49");
    EXPECT_EQ(game::HistorySummary::fact_text("7 × ? =56"), "7 × ? =56");
    EXPECT_EQ(game::HistorySummary::fact_text("7 * 8 = ?"), "7 × 8");
    EXPECT_EQ(game::HistorySummary::fact_text("7* ? =56"), "7 × ? =56");
    EXPECT_EQ(game::HistorySummary::fact_text("5³"), "5³");
    EXPECT_EQ(game::HistorySummary::fact_text("*"), "×");
}

TEST(HistoryCsv, CellsAreQuotedAndFormulasDefused) {
    // Commas, semicolons, quotes, line breaks, tabs and a leading space bring quotes around the
    // cell. An apostrophe goes before =, +, -, @ or a tab that opens the cell, and before such a
    // sign after a separator. The two are independent: "+1" gets the apostrophe alone, and "a=b"
    // gets neither.
    struct Case {
        const char* text;
        const char* cell;
    } cases[] = {
        {"7 × 8 = ?", "7 × 8 = ?"},
        {"", ""},
        {"3,4", "\"3,4\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {" padded", "\" padded\""},
        {"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
        {"+1", "'+1"},
        {"-3", "'-3"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\tx", "\"'\tx\""},
        {"a=b", "a=b"},
        // A spreadsheet that splits on ';' (or a tab) sees every part as a cell of its own.
        {"x;=1+1", "\"x;'=1+1\""},
        {"a,-1;b\t@c", "\"a,'-1;b\t'@c\""},
        {"1;2", "\"1;2\""},
        // Bytes that are not UTF-8: each becomes U+FFFD, the rest stays.
        {"a\xFF", "a\xEF\xBF\xBD"},
        {"\xE2\x80", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xC0\xAF\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"√9 ÷ 3 \xF0\x9F\x98\x80", "√9 ÷ 3 \xF0\x9F\x98\x80"},
    };
    for (const Case& c : cases) EXPECT_EQ(game::csv_cell(c.text), c.cell) << c.text;
}

TEST(HistoryCsv, OneRowPerAnswerUnderTheHeader) {
    engine::Clock clock;
    engine::AnswerHistory h(clock);
    Answer a = answer(1, "12, the \"dozen\" = ?", false, 2.345f);
    a.tier = 2;
    a.level = 35;
    a.answer = "=2+2";
    h.record_at(at(12, 23, 8), a);
    Answer d = answer(4, "9 - 4 = ?", true, 0.0f);
    // Drill rows leave tier and level empty, just as the level row leaves the drill name empty, so
    // the columns stay aligned.
    d.kind = engine::RunKind::Drill;
    d.drill = "Minus, \"fast\"";
    d.pace = game::history_pace({.time_factor = 10, .hearts = 5});
    h.record_at(at(12, 23, 9), d);
    // The text starts with the UTF-8 byte order mark and ends each row with CR LF. An answer with
    // no pace set reads "designed".
    EXPECT_EQ(
        game::history_csv(h),
        "\xEF\xBB\xBF"
        "date_time,run,mode,operation,tier,level,drill,question,answer,correct,seconds,pace\r\n"
        "2026-12-23T08:00:00.0000000+01:00,level,multiplication,multiplication,hard,35,,"
        "\"12, the \"\"dozen\"\" = ?\",'=2+2,0,2.35,designed\r\n"
        "2026-12-23T09:00:00.0000000+01:00,drill,subtraction,subtraction,,,"
        "\"Minus, \"\"fast\"\"\",9 - 4 = ?,1,1,0.00,time x10 + 5 hearts\r\n");
}

}  // namespace
