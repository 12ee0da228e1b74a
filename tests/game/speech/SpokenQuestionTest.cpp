/*
 * Checks the conversion of a quiz text written with signs into a sentence that a voice can read in
 * a given language. A question may need one of its answers as well: "12 = ?" does not say which
 * operation is meant, and the sign in the answer settles it. One table of forms feeds two tests,
 * one with exact sentences in three languages and one with general rules for nine. Both rely on
 * the order of that table, so a form added in the middle shifts the expected rows and the fixed
 * positions used with it.
 */
#include "game/speech/SpokenQuestion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::spoken_answer;
using game::spoken_question;

// The language numbers of the texts table.
constexpr int kDe = 1, kEn = 2, kEs = 3, kIt = 4, kRu = 5, kPt = 6, kFr = 7, kTr = 8, kSv = 11;

// Every form a quiz screen shows, as it shows it (spacing included), with an answer of its
// buttons where the form needs one.
struct Form {
    const char* name;
    // Spacing differs between forms, as in "3* ? =12" and "√49=?", so the reading must not depend
    // on spaces around the signs.
    const char* question;
    // Picks the sentence where the question names no operation: for "12 = ?" the answer "3 × 4"
    // asks for a multiplication and "5 + 7" for an addition.
    const char* answer;
};
// Positions that a test below uses by number: 0 plain, 2 times, 5 missing number, 10 pair, 15
// square, 16 root, 17 and 18 the reversed square and root.
const std::vector<Form> kForms = {
    {"plus", "7 + 8 = ?", "15"},
    {"minus", "15 - 8 = ?", "7"},
    {"times", "7 × 8 = ?", "56"},
    {"times written with a star", "7 * 8 = ?", "56"},
    {"divided", "56 ÷ 8 = ?", "7"},
    {"missing addend", "3 + ? =6", "3"},
    {"missing subtrahend", "9 - ? =4", "5"},
    {"missing factor", "3 × ? =12", "4"},
    {"missing factor with a star", "3* ? =12", "4"},
    {"missing divisor", "12 ÷ ? =4", "3"},
    {"factor pair", "12 = ?", "3 × 4"},
    {"sum pair", "12 = ?", "5 + 7"},
    {"difference pair", "4 = ?", "9 - 5"},
    {"quotient pair", "4 = ?", "12 ÷ 3"},
    {"bare product", "12", "3 * 4"},
    {"square", "7² = ?", "49"},
    {"root", "√49=?", "7"},
    {"which square", "49 = ?", "7²"},
    {"which root", "7 = ?", "√49"},
};

// What a German, an English and a Spanish child hears, form by form.
TEST(SpokenQuestion, GermanEnglishAndSpanishSayEachFormAsATeacherWould) {
    struct Expected {
        const char* de;
        const char* en;
        const char* es;
    };
    // Row i is the wording for kForms[i]. A star and a × give the same sentence, and the bare "12"
    // is asked like the factor pair, since its answer "3 * 4" supplies the operation.
    const std::vector<Expected> expected = {
        {"Wie viel ist 7 plus 8?", "What is 7 plus 8?", "¿Cuánto es 7 más 8?"},
        {"Wie viel ist 15 minus 8?", "What is 15 minus 8?", "¿Cuánto es 15 menos 8?"},
        {"Wie viel ist 7 mal 8?", "What is 7 times 8?", "¿Cuánto es 7 por 8?"},
        {"Wie viel ist 7 mal 8?", "What is 7 times 8?", "¿Cuánto es 7 por 8?"},
        {"Wie viel ist 56 geteilt durch 8?", "What is 56 divided by 8?", "¿Cuánto es 56 entre 8?"},
        {"3 plus wie viel ergibt 6?", "3 plus what number makes 6?", "¿3 más qué número da 6?"},
        {"9 minus wie viel ergibt 4?", "9 minus what number makes 4?", "¿9 menos qué número da 4?"},
        {"3 mal wie viel ergibt 12?", "3 times what number makes 12?", "¿3 por qué número da 12?"},
        {"3 mal wie viel ergibt 12?", "3 times what number makes 12?", "¿3 por qué número da 12?"},
        {"12 geteilt durch wie viel ergibt 4?", "12 divided by what number makes 4?",
         "¿12 entre qué número da 4?"},
        {"Welche Malaufgabe ergibt 12?", "Which multiplication makes 12?",
         "¿Qué multiplicación da 12?"},
        {"Welche Plusaufgabe ergibt 12?", "Which addition makes 12?", "¿Qué suma da 12?"},
        {"Welche Minusaufgabe ergibt 4?", "Which subtraction makes 4?", "¿Qué resta da 4?"},
        {"Welche Geteiltaufgabe ergibt 4?", "Which division makes 4?", "¿Qué división da 4?"},
        {"Welche Malaufgabe ergibt 12?", "Which multiplication makes 12?",
         "¿Qué multiplicación da 12?"},
        {"Wie viel ist 7 zum Quadrat?", "What is 7 squared?", "¿Cuánto es 7 al cuadrado?"},
        {"Was ist die Wurzel aus 49?", "What is the square root of 49?",
         "¿Cuál es la raíz cuadrada de 49?"},
        {"Welche Zahl zum Quadrat ergibt 49?", "Which number squared makes 49?",
         "¿Qué número al cuadrado da 49?"},
        {"Die Wurzel aus welcher Zahl ist 7?", "The square root of which number is 7?",
         "¿La raíz cuadrada de qué número es 7?"},
    };
    // A fatal check, because the loop below indexes expected by the size of kForms.
    ASSERT_EQ(expected.size(), kForms.size());
    for (std::size_t i = 0; i < kForms.size(); ++i) {
        const Form& f = kForms[i];
        SCOPED_TRACE(f.name);
        EXPECT_EQ(spoken_question(kDe, f.question, f.answer), expected[i].de);
        EXPECT_EQ(spoken_question(kEn, f.question, f.answer), expected[i].en);
        EXPECT_EQ(spoken_question(kEs, f.question, f.answer), expected[i].es);
    }
}

// In every language each form becomes words of that language: no sign of the screen is left
// for a voice to misread, the numbers stay, and the forms do not share one sentence.
TEST(SpokenQuestion, EveryLanguageSaysEveryFormInItsOwnWords) {
    struct Language {
        int number;
        const char* times;   // its word for the multiplication
        const char* square;  // a word of its square sentence
    };
    const std::vector<Language> languages = {
        {kDe, "mal", "Quadrat"},  {kEn, "times", "squared"},        {kEs, "por", "cuadrado"},
        {kIt, "per", "quadrato"}, {kRu, "умножить на", "квадрате"}, {kPt, "vezes", "quadrado"},
        {kFr, "fois", "carré"},   {kTr, "çarpı", "karesi"},         {kSv, "gånger", "kvadrat"},
    };
    // Both the hyphen and the true minus sign are listed, so a sentence containing a hyphenated
    // word would fail as well.
    const std::vector<std::string> signs = {"×", "÷", "*", "+", "-", "−", "=", "²", "√", "?"};
    for (const Language& l : languages) {
        SCOPED_TRACE(l.number);
        std::vector<std::string> said;
        for (const Form& f : kForms) {
            SCOPED_TRACE(f.name);
            const std::string s = spoken_question(l.number, f.question, f.answer);
            // Stops the test on an empty string, because back() below needs at least one
            // character.
            ASSERT_FALSE(s.empty());
            // The question mark ends a question; no other sign is read.
            const std::string body = s.substr(0, s.size() - 1);
            // The search compares UTF-8 bytes. Cutting one byte is enough because the question
            // mark is ASCII, and the Spanish ¿ is a different byte sequence that does not match
            // it.
            for (const std::string& sign : signs) {
                EXPECT_EQ(body.find(sign), std::string::npos) << s << " keeps " << sign;
            }
            EXPECT_EQ(s.back(), '?') << s;
            said.push_back(s);
        }
        // said[2] is the sentence for "7 × 8 = ?" and said[15] the one for "7² = ?". The words are
        // searched for anywhere, since their place in the sentence differs by language.
        EXPECT_NE(said[2].find(l.times), std::string::npos) << said[2];
        EXPECT_NE(said[15].find(l.square), std::string::npos) << said[15];
        EXPECT_NE(said[2].find('7'), std::string::npos);
        EXPECT_NE(said[2].find('8'), std::string::npos);
        // Plain, missing, pair, square and root questions are told apart.
        for (std::size_t a : {0u, 5u, 10u, 15u, 16u, 17u, 18u}) {
            for (std::size_t b : {0u, 5u, 10u, 15u, 16u, 17u, 18u}) {
                // Compares each pair once: seven positions give 21 comparisons.
                if (a < b) {
                    EXPECT_NE(said[a], said[b]);
                }
            }
        }
    }
}

// The powers drill also asks for cubes.
TEST(SpokenQuestion, CubesAreSaidInEveryLanguage) {
    // German says "hoch 3", so an ordinary digit 3 may remain in a cube sentence; only the raised
    // ³ has to go.
    EXPECT_EQ(spoken_question(kDe, "5³ = ?"), "Wie viel ist 5 hoch 3?");
    EXPECT_EQ(spoken_question(kEn, "5³ = ?"), "What is 5 cubed?");
    EXPECT_EQ(spoken_question(kEs, "5³ = ?"), "¿Cuánto es 5 al cubo?");
    // These six languages are held to rules and not to exact wording: the sign is gone, the base
    // is kept, and the sentence differs from the one for 5², which would fail if the exponent were
    // simply dropped.
    for (int language : {kIt, kRu, kPt, kFr, kTr, kSv}) {
        const std::string s = spoken_question(language, "5³ = ?");
        EXPECT_EQ(s.find("³"), std::string::npos) << s;
        EXPECT_NE(s.find('5'), std::string::npos) << s;
        EXPECT_NE(s, spoken_question(language, "5² = ?"));
    }
}

// An answer becomes a phrase and not a question, so "√49" gives "the square root of 49" without a
// capital or a question mark. The wording can differ from that of a question: Turkish says "7
// kare" here but uses "karesi" in its square question.
TEST(SpokenQuestion, AnswersAreSaidAsTheirButtonsShowThem) {
    struct Case {
        int language;
        const char* shown;
        const char* said;
    };
    // A hyphen is read as minus both as a sign and between numbers: "-3" gives "minus 3" and "9 -
    // 5" gives "9 minus 5".
    const std::vector<Case> cases = {
        {kEn, "56", "56"},
        {kEn, "3 × 4", "3 times 4"},
        {kEn, "3 * 4", "3 times 4"},
        {kEn, "7²", "7 squared"},
        {kEn, "√49", "the square root of 49"},
        {kEn, "-3", "minus 3"},
        {kEn, "9 - 5", "9 minus 5"},
        {kDe, "12 ÷ 3", "12 geteilt durch 3"},
        {kDe, "√49", "die Wurzel aus 49"},
        {kEs, "7²", "7 al cuadrado"},
        {kTr, "7²", "7 kare"},
        {kEn, "2³", "2 cubed"},
        {kDe, "2³", "2 hoch 3"},
        {kRu, "-3", "минус 3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(spoken_answer(c.language, c.shown), c.said) << c.shown;
    }
}

// Texts of no known shape are read piece by piece, still in words; nothing is read from an
// empty card, and a language number without a language of its own speaks English.
TEST(SpokenQuestion, OddTextsAreReadInWordsAndUnknownLanguagesSpeakEnglish) {
    EXPECT_EQ(spoken_question(kEn, ""), "");
    // The result is already given, so there is no unknown to ask for and the signs are read in
    // turn.
    EXPECT_EQ(spoken_question(kEn, "3 + 4 = 7"), "3 plus 4 equals 7");
    // Three factors do not fit the form with two numbers, so the pieces are read in order and the
    // final ? becomes "what number?".
    EXPECT_EQ(spoken_question(kEn, "2 × 3 × 4 = ?"), "2 times 3 times 4 equals what number?");
    // The leading minus belongs to the 5, so this is still a plain question with two numbers.
    EXPECT_EQ(spoken_question(kEn, "-5 + 3 = ?"), "What is minus 5 plus 3?");
    // With an empty answer nothing tells which operation makes 12, so the pair sentence cannot be
    // chosen and the text is read as it stands.
    EXPECT_EQ(spoken_question(kFr, "12 = ?", ""), "12 égale combien ?");
    // 9 and 10 fall in the gap between Turkish at 8 and Swedish at 11; 0, -1 and 12 lie outside
    // the numbered range.
    for (int unknown : {0, 9, 10, 12, -1}) {
        EXPECT_STREQ(game::speech_language(unknown), "en");
        EXPECT_EQ(spoken_question(unknown, "7 × 8 = ?"), "What is 7 times 8?");
    }
    EXPECT_STREQ(game::speech_language(kSv), "sv");
    EXPECT_STREQ(game::speech_language(kPt), "pt");
}

}  // namespace
