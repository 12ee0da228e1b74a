/*
 * Turns the signs of a shown calculation or answer into words for a voice, in one of nine
 * languages. The text is first cut into tokens, their kinds are compared with the known shapes of
 * a question, and the pattern for the matching shape is filled with the numbers and the word of
 * the operation. A text of another shape is read token by token instead. The languages differ in
 * their Wording tables alone, except for the space French sets before a question mark. Nothing is
 * kept between calls.
 */
#include "game/speech/SpokenQuestion.h"

#include <cstddef>
#include <vector>

namespace game {

namespace {

// The words of one language. {a}, {b} and {c} stand for the numbers of a question in the
// order shown ({c} the result), {op} for the word of its operation.
struct Wording {
    const char* code;
    const char* plus;
    const char* minus;
    const char* times;
    const char* divided;
    const char* negative;        // before a number below 0
    const char* equals;          // a shown "=" in a text of another shape
    const char* what_number;     // a shown "?" in a text of another shape
    // From here on the fields are patterns for fill(), which goes by the name of a slot and not by
    // its position, so each language can use its own word order.
    const char* plain;           // {a} {op} {b} = ?
    const char* missing_second;  // {a} {op} ? = {c}
    const char* missing_first;   // ? {op} {b} = {c}
    const char* square;          // {a}² = ?
    const char* root;            // √{a} = ?
    const char* which_times;     // {c} = ?, answered with a multiplication
    const char* which_plus;
    const char* which_minus;
    const char* which_divided;
    const char* which_square;  // {c} = ?, answered with a square
    const char* which_root;    // {c} = ?, answered with a root
    const char* square_of;     // the answer {a}²
    const char* root_of;       // the answer √{a}
    const char* cube;          // {a}³ = ?
    const char* cube_of;       // the answer {a}³
};

// The values meet the fields of Wording by position, here and in the tables below. All have the
// same type, so two swapped lines still compile and speak the wrong words, and a value left off
// the end becomes a null pointer. A new field needs its value at the same place in each table.
constexpr Wording kGerman{
    "de",
    "plus",
    "minus",
    "mal",
    "geteilt durch",
    "minus",
    "ist",
    "wie viel",
    "Wie viel ist {a} {op} {b}?",
    "{a} {op} wie viel ergibt {c}?",
    "Wie viel {op} {b} ergibt {c}?",
    "Wie viel ist {a} zum Quadrat?",
    "Was ist die Wurzel aus {a}?",
    "Welche Malaufgabe ergibt {c}?",
    "Welche Plusaufgabe ergibt {c}?",
    "Welche Minusaufgabe ergibt {c}?",
    "Welche Geteiltaufgabe ergibt {c}?",
    "Welche Zahl zum Quadrat ergibt {c}?",
    "Die Wurzel aus welcher Zahl ist {c}?",
    "{a} zum Quadrat",
    "die Wurzel aus {a}",
    "Wie viel ist {a} hoch 3?",
    "{a} hoch 3",
};

constexpr Wording kEnglish{
    "en",
    "plus",
    "minus",
    "times",
    "divided by",
    "minus",
    "equals",
    "what number",
    "What is {a} {op} {b}?",
    "{a} {op} what number makes {c}?",
    "What number {op} {b} makes {c}?",
    "What is {a} squared?",
    "What is the square root of {a}?",
    "Which multiplication makes {c}?",
    "Which addition makes {c}?",
    "Which subtraction makes {c}?",
    "Which division makes {c}?",
    "Which number squared makes {c}?",
    "The square root of which number is {c}?",
    "{a} squared",
    "the square root of {a}",
    "What is {a} cubed?",
    "{a} cubed",
};

constexpr Wording kSpanish{
    "es",
    "más",
    "menos",
    "por",
    "entre",
    "menos",
    "es igual a",
    "qué número",
    "¿Cuánto es {a} {op} {b}?",
    "¿{a} {op} qué número da {c}?",
    "¿Qué número {op} {b} da {c}?",
    "¿Cuánto es {a} al cuadrado?",
    "¿Cuál es la raíz cuadrada de {a}?",
    "¿Qué multiplicación da {c}?",
    "¿Qué suma da {c}?",
    "¿Qué resta da {c}?",
    "¿Qué división da {c}?",
    "¿Qué número al cuadrado da {c}?",
    "¿La raíz cuadrada de qué número es {c}?",
    "{a} al cuadrado",
    "la raíz cuadrada de {a}",
    "¿Cuánto es {a} al cubo?",
    "{a} al cubo",
};

constexpr Wording kItalian{
    "it",
    "più",
    "meno",
    "per",
    "diviso",
    "meno",
    "fa",
    "quale numero",
    "Quanto fa {a} {op} {b}?",
    "{a} {op} quale numero fa {c}?",
    "Quale numero {op} {b} fa {c}?",
    "Quanto fa {a} al quadrato?",
    "Qual è la radice quadrata di {a}?",
    "Quale moltiplicazione fa {c}?",
    "Quale addizione fa {c}?",
    "Quale sottrazione fa {c}?",
    "Quale divisione fa {c}?",
    "Quale numero al quadrato fa {c}?",
    "La radice quadrata di quale numero è {c}?",
    "{a} al quadrato",
    "la radice quadrata di {a}",
    "Quanto fa {a} al cubo?",
    "{a} al cubo",
};

constexpr Wording kRussian{
    "ru",
    "плюс",
    "минус",
    "умножить на",
    "разделить на",
    "минус",
    "равно",
    "какое число",
    "Сколько будет {a} {op} {b}?",
    "{a} {op} какое число будет {c}?",
    "Какое число {op} {b} будет {c}?",
    "Сколько будет {a} в квадрате?",
    "Чему равен квадратный корень из {a}?",
    "Какое умножение даёт {c}?",
    "Какое сложение даёт {c}?",
    "Какое вычитание даёт {c}?",
    "Какое деление даёт {c}?",
    "Какое число в квадрате даёт {c}?",
    "Корень из какого числа равен {c}?",
    "{a} в квадрате",
    "корень из {a}",
    "Сколько будет {a} в кубе?",
    "{a} в кубе",
};

constexpr Wording kPortuguese{
    "pt",
    "mais",
    "menos",
    "vezes",
    "dividido por",
    "menos",
    "é igual a",
    "qual número",
    "Quanto é {a} {op} {b}?",
    "{a} {op} qual número dá {c}?",
    "Qual número {op} {b} dá {c}?",
    "Quanto é {a} ao quadrado?",
    "Qual é a raiz quadrada de {a}?",
    "Qual multiplicação dá {c}?",
    "Qual adição dá {c}?",
    "Qual subtração dá {c}?",
    "Qual divisão dá {c}?",
    "Qual número ao quadrado dá {c}?",
    "A raiz quadrada de qual número é {c}?",
    "{a} ao quadrado",
    "a raiz quadrada de {a}",
    "Quanto é {a} ao cubo?",
    "{a} ao cubo",
};

constexpr Wording kFrench{
    "fr",
    "plus",
    "moins",
    "fois",
    "divisé par",
    "moins",
    "égale",
    "combien",
    "Combien font {a} {op} {b} ?",
    "{a} {op} combien égale {c} ?",
    "Combien {op} {b} égale {c} ?",
    "Combien font {a} au carré ?",
    "Quelle est la racine carrée de {a} ?",
    "Quelle multiplication donne {c} ?",
    "Quelle addition donne {c} ?",
    "Quelle soustraction donne {c} ?",
    "Quelle division donne {c} ?",
    "Quel nombre au carré donne {c} ?",
    "La racine carrée de quel nombre est {c} ?",
    "{a} au carré",
    "la racine carrée de {a}",
    "Combien font {a} au cube ?",
    "{a} au cube",
};

// The verb closes a Turkish question, so these patterns begin with the numbers or the asking word:
// 7 × 8 becomes "7 çarpı 8 kaç eder?".
constexpr Wording kTurkish{
    "tr",
    "artı",
    "eksi",
    "çarpı",
    "bölü",
    "eksi",
    "eşittir",
    "kaç",
    "{a} {op} {b} kaç eder?",
    "{a} {op} kaç, {c} eder?",
    "Kaç {op} {b}, {c} eder?",
    "{a} sayısının karesi kaçtır?",
    "{a} sayısının karekökü kaçtır?",
    "Hangi çarpma işlemi {c} eder?",
    "Hangi toplama işlemi {c} eder?",
    "Hangi çıkarma işlemi {c} eder?",
    "Hangi bölme işlemi {c} eder?",
    "Hangi sayının karesi {c} eder?",
    "Hangi sayının karekökü {c} eder?",
    "{a} kare",
    "karekök {a}",
    "{a} sayısının küpü kaçtır?",
    "{a} küp",
};

constexpr Wording kSwedish{
    "sv",
    "plus",
    "minus",
    "gånger",
    "delat med",
    "minus",
    "är lika med",
    "vilket tal",
    "Vad är {a} {op} {b}?",
    "{a} {op} vilket tal blir {c}?",
    "Vilket tal {op} {b} blir {c}?",
    "Vad är {a} i kvadrat?",
    "Vad är kvadratroten ur {a}?",
    "Vilken multiplikation blir {c}?",
    "Vilken addition blir {c}?",
    "Vilken subtraktion blir {c}?",
    "Vilken division blir {c}?",
    "Vilket tal i kvadrat blir {c}?",
    "Kvadratroten ur vilket tal är {c}?",
    "{a} i kvadrat",
    "kvadratroten ur {a}",
    "Vad är {a} upphöjt till 3?",
    "{a} upphöjt till 3",
};

// Numbers without a case, such as 0 and 2, get English, so there is a table for any input. The
// reference is to the constant itself and not to a copy; piece_by_piece() relies on that when it
// compares addresses.
const Wording& wording(std::int32_t language) {
    switch (language) {
        case 1:
            return kGerman;
        case 3:
            return kSpanish;
        case 4:
            return kItalian;
        case 5:
            return kRussian;
        case 6:
            return kPortuguese;
        case 7:
            return kFrench;
        case 8:
            return kTurkish;
        case 11:
            return kSwedish;
        default:
            return kEnglish;
    }
}

// --- reading a shown text -----------------------------------------------------------------

enum class Kind { Number, Plus, Minus, Times, Divided, Square, Cube, Root, Equals, Unknown };

// The number stays text, so one of any length is neither rounded nor overflows. Tokens of the
// other kinds carry an empty string.
struct Token {
    Kind kind;
    std::string number;  // digits of a Number, with a leading '-' below 0
};

// When fewer bytes are left than piece has, the shorter rest simply differs, so callers need not
// check the length. Only a position beyond text.size() makes compare() throw.
bool starts(const std::string& text, std::size_t at, const char* piece) {
    return text.compare(at, std::char_traits<char>::length(piece), piece) == 0;
}

bool is_operation(Kind k) {
    return k == Kind::Plus || k == Kind::Minus || k == Kind::Times || k == Kind::Divided;
}

// The pieces of a shown question or answer; anything that is no sign, digit or "?" (spaces,
// letters) is passed over.
std::vector<Token> tokens(const std::string& text) {
    struct Sign {
        const char* text;
        Kind kind;
    };
    // No spelling here is the beginning of another, so the order of the rows is free. A sign that
    // starts with a shorter one would have to stand before it.
    static constexpr Sign kSigns[] = {
        {"+", Kind::Plus},         {"-", Kind::Minus},     {"\u2212", Kind::Minus},
        {"\u00d7", Kind::Times},   {"*", Kind::Times},     {"\u00b7", Kind::Times},
        {"\u00f7", Kind::Divided}, {":", Kind::Divided},   {"/", Kind::Divided},
        {"\u00b2", Kind::Square},  {"\u00b3", Kind::Cube}, {"\u221a", Kind::Root},
        {"=", Kind::Equals},       {"?", Kind::Unknown},
    };
    std::vector<Token> out;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            std::string digits;
            while (i < text.size() && text[i] >= '0' && text[i] <= '9') digits += text[i++];
            // A minus with no number before it belongs to this number.
            if (!out.empty() && out.back().kind == Kind::Minus &&
                (out.size() == 1 || out[out.size() - 2].kind != Kind::Number)) {
                // The Minus token is replaced, not followed: "-3" becomes one token, and "5 - -3"
                // becomes 5, Minus and "-3". In "5 - 3" a number stands before the minus, so it
                // stays an operation.
                out.back() = Token{Kind::Number, "-" + digits};
            } else {
                out.push_back(Token{Kind::Number, digits});
            }
            // i is already behind the last digit; going on to the ++i below could skip a
            // character.
            continue;
        }
        bool matched = false;
        for (const Sign& sign : kSigns) {
            if (starts(text, i, sign.text)) {
                out.push_back(Token{sign.kind, {}});
                i += std::char_traits<char>::length(sign.text);
                matched = true;
                break;
            }
        }
        // One byte at a time is enough in UTF-8: the later bytes of a letter are never ASCII and
        // never begin a character, so no digit or sign is found inside it.
        if (!matched) ++i;
    }
    return out;
}

// Whether the tokens are exactly the kinds given.
bool shaped(const std::vector<Token>& t, std::initializer_list<Kind> kinds) {
    // Comparing the length first keeps t[i] in range below, and lets callers index the tokens of a
    // matched shape without checks of their own.
    if (t.size() != kinds.size()) return false;
    std::size_t i = 0;
    for (Kind k : kinds) {
        // Kind::Plus in a shape stands for any of the four operations, so {Number, Plus, Number}
        // fits "3 + 4" and "12 ÷ 4" alike. Callers read the token's own kind to learn which one it
        // was.
        if (k == Kind::Plus ? !is_operation(t[i].kind) : t[i].kind != k) return false;
        ++i;
    }
    return true;
}

// Swaps the '-' that tokens() put on the number for the language's word: "-3" is "menos 3" in
// Spanish.
std::string number_words(const Wording& w, const std::string& number) {
    if (!number.empty() && number[0] == '-')
        return std::string(w.negative) + " " + number.substr(1);
    return number;
}

// Expects one of the four operations. Any kind without a case here gets the word for division, so
// callers must have ruled out the others.
const char* operation_words(const Wording& w, Kind k) {
    switch (k) {
        case Kind::Plus:
            return w.plus;
        case Kind::Minus:
            return w.minus;
        case Kind::Times:
            return w.times;
        default:
            return w.divided;
    }
}

// Works in one pass, so inserted text is not searched for slots again. "What is {a} {op} {b}?"
// with "7", "8" and "times" gives "What is 7 times 8?". A slot whose value is empty vanishes but
// the spaces round it stay, so a caller has to pass each value its pattern uses.
std::string fill(const char* pattern, const std::string& a, const std::string& b = "",
                 const std::string& c = "", const std::string& op = "") {
    std::string out;
    for (const char* p = pattern; *p != '\0'; ++p) {
        // p[1] is tested for the end before p[2] is read, so a '{' at the very end reads nothing
        // past the terminator. {op} fails this test, as its third character is 'p'.
        if (p[0] == '{' && p[1] != '\0' && p[2] == '}') {
            const char name = p[1];
            if (name == 'a') out += a;
            if (name == 'b') out += b;
            if (name == 'c') out += c;
            // The loop's own ++p takes the third character of the slot; {op} below is one longer.
            p += 2;
        } else if (starts(p, 0, "{op}")) {
            out += op;
            p += 3;
        } else {
            out += *p;
        }
    }
    return out;
}

// Word by word, for a text of no known shape.
std::string piece_by_piece(const Wording& w, const std::vector<Token>& t) {
    std::string out;
    bool asks = false;
    auto add = [&out](const std::string& words) {
        if (!out.empty()) out += ' ';
        out += words;
    };
    for (std::size_t i = 0; i < t.size(); ++i) {
        const Token& token = t[i];
        switch (token.kind) {
            case Kind::Number:
                // The sign comes after its number but the phrase needs both at once, so the number
                // looks one token ahead and takes the sign along: "7²" is "7 squared".
                if (i + 1 < t.size() && t[i + 1].kind == Kind::Square) {
                    add(fill(w.square_of, number_words(w, token.number)));
                    ++i;
                } else if (i + 1 < t.size() && t[i + 1].kind == Kind::Cube) {
                    add(fill(w.cube_of, number_words(w, token.number)));
                    ++i;
                } else {
                    add(number_words(w, token.number));
                }
                break;
            case Kind::Root:
                // The root sign comes first, so here it is the sign that takes the number along.
                // Without a number after it, it adds no words.
                if (i + 1 < t.size() && t[i + 1].kind == Kind::Number) {
                    add(fill(w.root_of, number_words(w, t[i + 1].number)));
                    ++i;
                }
                break;
            case Kind::Square:
            case Kind::Cube:
                break;
            case Kind::Equals:
                add(w.equals);
                break;
            case Kind::Unknown:
                add(w.what_number);
                asks = true;
                break;
            default:
                // The other kinds have cases above, so only the four operations get here, as
                // operation_words() requires.
                add(operation_words(w, token.kind));
                break;
        }
    }
    // "3 + 4 + ? = 9" ends as "3 plus 4 plus what number equals 9?". The test is on the address of
    // the table, so w must stay a reference; a copy of the French table would lose the space.
    if (asks && !out.empty()) out += &w == &kFrench ? " ?" : "?";
    return out;
}

}  // namespace

// The text belongs to a constant table, so the pointer stays valid and must not be freed.
const char* speech_language(std::int32_t language) {
    return wording(language).code;
}

// A lone "-3" counts as one number, not as an operation, and goes to piece_by_piece() along with
// "7²" and "√49".
std::string spoken_answer(std::int32_t language, const std::string& answer) {
    const Wording& w = wording(language);
    const std::vector<Token> t = tokens(answer);
    if (shaped(t, {Kind::Number, Kind::Plus, Kind::Number})) {
        return number_words(w, t[0].number) + " " + operation_words(w, t[1].kind) + " " +
               number_words(w, t[2].number);
    }
    return piece_by_piece(w, t);
}

// The shapes exclude each other, since shaped() wants the exact length and kinds, so their tests
// can stand in any order. Spaces give no tokens: "3+?=6" and "3 + ? = 6" are the same shape.
std::string spoken_question(std::int32_t language, const std::string& question,
                            const std::string& an_answer) {
    const Wording& w = wording(language);
    const std::vector<Token> t = tokens(question);
    // Valid only for the place of a Number in a shape that has just matched; i is not checked.
    auto n = [&](std::size_t i) { return number_words(w, t[i].number); };
    using K = Kind;
    if (shaped(t, {K::Number, K::Plus, K::Number, K::Equals, K::Unknown})) {
        return fill(w.plain, n(0), n(2), "", operation_words(w, t[1].kind));
    }
    // In "3 + ? = 6" the numbers are tokens 0 and 4. {b} is passed empty because missing_second
    // has no such slot.
    if (shaped(t, {K::Number, K::Plus, K::Unknown, K::Equals, K::Number})) {
        return fill(w.missing_second, n(0), "", n(4), operation_words(w, t[1].kind));
    }
    if (shaped(t, {K::Unknown, K::Plus, K::Number, K::Equals, K::Number})) {
        return fill(w.missing_first, "", n(2), n(4), operation_words(w, t[1].kind));
    }
    if (shaped(t, {K::Number, K::Square, K::Equals, K::Unknown})) return fill(w.square, n(0));
    if (shaped(t, {K::Number, K::Cube, K::Equals, K::Unknown})) return fill(w.cube, n(0));
    if (shaped(t, {K::Root, K::Number, K::Equals, K::Unknown})) return fill(w.root, n(1));
    if (shaped(t, {K::Number, K::Equals, K::Unknown}) || shaped(t, {K::Number})) {
        // A bare result: its answers say which kind of task makes it.
        const std::vector<Token> a = tokens(an_answer);
        // Stays null when an_answer is empty or of another form. The text is then read piece by
        // piece, so "12 = ?" becomes "12 equals what number?", while with "3 × 4" it is "Which
        // multiplication makes 12?".
        const char* which = nullptr;
        if (shaped(a, {K::Number, K::Plus, K::Number})) {
            switch (a[1].kind) {
                case K::Plus:
                    which = w.which_plus;
                    break;
                case K::Minus:
                    which = w.which_minus;
                    break;
                case K::Times:
                    which = w.which_times;
                    break;
                default:
                    which = w.which_divided;
                    break;
            }
        } else if (shaped(a, {K::Number, K::Square})) {
            which = w.which_square;
        } else if (shaped(a, {K::Root, K::Number})) {
            which = w.which_root;
        }
        if (which != nullptr) return fill(which, "", "", n(0));
    }
    return piece_by_piece(w, t);
}

}  // namespace game
