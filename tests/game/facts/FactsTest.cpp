/*
 * Pins down how facts are numbered, how question texts are read back into facts, which wrong
 * answers are made up for a fact, and how sets of fact families are coded and searched. Ids tie
 * these together: id_of turns a Fact into an id or nullopt, fact_of goes back, and
 * FactSet::contains is asked by id. The tests share no state, and those that need chance make
 * their own seeded generator.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/platform/Random.h"
#include "game/facts/FactSet.h"
#include "game/facts/Facts.h"

namespace {

using namespace game::fluency;

TEST(Facts, EveryIdNamesOneFactAndBack) {
    // The trip from id to fact and back also proves that no two ids share a fact, since id_of
    // could then return only one of them.
    for (FactId id = 0; id < kFactCount; ++id) {
        const Fact f = fact_of(id);
        ASSERT_EQ(id_of(f), std::optional<FactId>(id)) << question_text(f);
    }
    EXPECT_EQ(id_of({Op::Multiply, 13, 2}), std::nullopt);
    EXPECT_EQ(id_of({Op::Add, 0, 5}), std::nullopt);
    EXPECT_EQ(id_of({Op::Divide, 7, 2}), std::nullopt);  // not a whole quotient
    // A zero divisor has to be turned away before a remainder is taken, because 7 % 0 is undefined
    // in C++.
    EXPECT_EQ(id_of({Op::Divide, 7, 0}), std::nullopt);
    EXPECT_EQ(id_of({Op::Subtract, 5, 5}), std::nullopt);
}

TEST(Facts, EveryWayTheGameWritesAQuestionNamesItsFact) {
    struct Case {
        // Decides how the text is read: "7 × 8 = ?" names a fact under 1 and none under 7.
        int operation;
        const char* question;
        const char* answer;
        // Matters where the question shows only the result: "56 = ?" takes its factors from the
        // answer, so the wrong "6×9" gives no fact, while "7 × 8 = ?" names its fact even when
        // answered wrongly.
        bool correct;
        std::optional<Fact> fact;
    };
    const Case cases[] = {
        {1, "7 × 8 = ?", "56", false, Fact{Op::Multiply, 7, 8}},
        {1, "7 * 8 = ?", "56", true, Fact{Op::Multiply, 7, 8}},  // the drills' sign
        {1, "7 × ? =56", "8", true, Fact{Op::Multiply, 7, 8}},   // missing factor
        {1, "7* ? =56", "8", true, Fact{Op::Multiply, 7, 8}},
        {1, "56 = ?", "7×8", true, Fact{Op::Multiply, 7, 8}},  // a result, a right pair
        {1, "56 = ?", "6×9", false, std::nullopt},             // a wrong pair says nothing
        {1, "56", "56", true, std::nullopt},                   // the product shown alone
        {1, "7 × ? =55", "8", false, std::nullopt},
        {1, "13 × 2 = ?", "26", true, std::nullopt},  // beyond 12 × 12
        {2, "3+9", "12", true, Fact{Op::Add, 3, 9}},
        {2, "3 + ? =12", "9", true, Fact{Op::Add, 3, 9}},
        {2, "42+30", "72", true, std::nullopt},
        {3, "56 ÷ 8 = ?", "7", true, Fact{Op::Divide, 56, 8}},
        {3, "56 ÷ ? =7", "8", true, Fact{Op::Divide, 56, 8}},
        {3, "56 ÷ ? =0", "8", true, std::nullopt},
        {4, "12 - 5 = ?", "7", true, Fact{Op::Subtract, 12, 5}},
        {4, "12 - ? =7", "5", true, Fact{Op::Subtract, 12, 5}},
        {5, "5² = ?", "25", true, Fact{Op::Square, 5, 0}},
        {5, "5²", "25", true, Fact{Op::Square, 5, 0}},
        {5, "25 = ?", "5", true, Fact{Op::Square, 5, 0}},
        {5, "5³", "125", true, std::nullopt},
        {6, "√49=?", "7", true, Fact{Op::Root, 7, 0}},
        {6, "7 = ?", "49", true, Fact{Op::Root, 7, 0}},
        {6, "√50=?", "7", true, std::nullopt},
        {7, "7 × 8 = ?", "56", true, std::nullopt},
        {1, "", "", true, std::nullopt},
        {1, "99999999999 × 2 = ?", "", true, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto got = fact_of_question(c.operation, c.question, c.answer, c.correct);
        // Expected facts must lie inside the tables: id_of gives nullopt for others, and the case
        // would then expect no fact at all.
        const auto want = c.fact ? id_of(*c.fact) : std::nullopt;
        EXPECT_EQ(got, want) << c.operation << " " << c.question << " " << c.answer;
    }
}

TEST(Facts, EveryFactHasThreeDifferentWrongAnswers) {
    // The fixed seed makes a failure repeatable, while the generator runs on between rounds, so a
    // fact is tried from several states.
    engine::Random random(4);
    for (FactId id = 0; id < kFactCount; ++id) {
        const Fact f = fact_of(id);
        for (int round = 0; round < 3; ++round) {
            const auto w = wrong_answers(f, random);
            for (std::size_t i = 0; i < w.size(); ++i) {
                EXPECT_GE(w[i], 0) << question_text(f);
                EXPECT_NE(w[i], answer_of(f)) << question_text(f);
                // Comparing each answer with the earlier ones covers every pair once.
                for (std::size_t j = 0; j < i; ++j) EXPECT_NE(w[i], w[j]) << question_text(f);
            }
        }
    }
    // A root fact holds the root, not the number under the sign: 7 is written out as 7 × 7 = 49.
    EXPECT_EQ(question_text({Op::Root, 7, 0}), "√49 = ?");
    EXPECT_EQ(answer_of({Op::Subtract, 12, 5}), 7);
}

TEST(FactSet, CodesTravelAndMistypedCodesAreRefused) {
    FactSet seven_eight;
    // Table families count from × 1 at kTimes, so offsets 6 and 7 are the × 7 and × 8 tables.
    seven_eight.set(FactSet::kTimes + 6, true);
    seven_eight.set(FactSet::kTimes + 7, true);
    FactSet tens;
    tens.set(FactSet::kDoubles, true);
    tens.set(FactSet::kMakeTen, true);
    FactSet all;
    for (int f = 0; f < FactSet::kFamilies; ++f) all.set(f, true);
    // The empty and the full set are the two extremes, and even they must give a code of the usual
    // length.
    for (const FactSet& set : {FactSet{}, seven_eight, tens, all}) {
        const std::string code = set.code();
        EXPECT_EQ(code.size(), 14u) << code;  // three groups of four with two dashes
        EXPECT_EQ(FactSet::from_code(code), set) << code;
    }

    // Typed by hand: lower case, no dashes, O for 0 and l for 1 all read.
    std::string typed;
    for (char c : seven_eight.code()) {
        if (c == '-') continue;
        typed += c == '0' ? 'o' : c == '1' ? 'l' : static_cast<char>(std::tolower(c));
    }
    EXPECT_EQ(FactSet::from_code(" " + typed + " "), seven_eight);

    // One character changed anywhere, one left out or one too many, and foreign characters.
    const std::string code = seven_eight.code();
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (code[i] == '-') continue;
        std::string wrong = code;
        // A Z becomes Y instead, so the changed character differs from the old one at every
        // position.
        wrong[i] = code[i] == 'Z' ? 'Y' : 'Z';
        EXPECT_EQ(FactSet::from_code(wrong), std::nullopt) << wrong;
    }
    EXPECT_EQ(FactSet::from_code(code.substr(1)), std::nullopt);
    EXPECT_EQ(FactSet::from_code(code + "7"), std::nullopt);
    EXPECT_EQ(FactSet::from_code("ÄÖÜ!-#*#*-#*#*"), std::nullopt);
    EXPECT_EQ(FactSet::from_code(""), std::nullopt);
}

TEST(FactSet, FamiliesPickTheirFacts) {
    FactSet set;
    set.set(FactSet::kTimes + 6, true);  // × 7
    set.set(FactSet::kMakeTen, true);
    EXPECT_TRUE(set.contains(*id_of({Op::Multiply, 7, 3})));
    // A table takes facts with its number on either side, but not the matching divisions, as 49 ÷
    // 7 shows below.
    EXPECT_TRUE(set.contains(*id_of({Op::Multiply, 12, 7})));
    EXPECT_FALSE(set.contains(*id_of({Op::Multiply, 6, 8})));
    EXPECT_FALSE(set.contains(*id_of({Op::Divide, 49, 7})));
    EXPECT_TRUE(set.contains(*id_of({Op::Add, 3, 7})));
    EXPECT_TRUE(set.contains(*id_of({Op::Subtract, 10, 4})));
    EXPECT_FALSE(set.contains(*id_of({Op::Add, 3, 6})));
    // 12 facts with a 7 on either side share 7 × 7; 9 pairs make 10; 9 take-aways from 10.
    EXPECT_EQ(set.facts().size(), 23u + 9u + 9u);

    // The default set depends on the number passed: 4 × 5 is left out for 6 and included for 9.
    EXPECT_TRUE(FactSet::default_for(6).contains(*id_of({Op::Add, 4, 5})));
    EXPECT_FALSE(FactSet::default_for(6).contains(*id_of({Op::Multiply, 4, 5})));
    EXPECT_TRUE(FactSet::default_for(9).contains(*id_of({Op::Multiply, 4, 5})));
}

}  // namespace
