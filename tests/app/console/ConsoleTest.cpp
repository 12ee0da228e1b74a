/*
 * Tests the text console by sending it command lines and comparing the answers, mostly character
 * for character. The fixture joins an engine and a console and registers two small scenes, built
 * from components that expose fields, operations, draws and hooks for the commands to reach. State
 * carries over from one command to the next inside a test, so the order of rows matters, while
 * each test starts with a fresh engine and no scene loaded. Many tests also read the engine or the
 * component directly, to show that an answer matches the real state. The JsonText tests need no
 * engine and cover the string literals the console reads and writes.
 */
#include "app/console/Console.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/console/JsonText.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Device.h"
#include "engine/platform/Numbers.h"
#include "engine/platform/Random.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace {

using Lines = std::vector<std::string>;

// A component with a field of every kind and operations of every arity, so that every
// console command has something real to reach.
class probe : public engine::Component {
  public:
    // Selectors match this text exactly, so probe.zahl finds the component and Probe.zahl does
    // not.
    const char* type_name() const override { return "probe"; }

    // The tests count on these start values: a plain get answers 7, and the sums in the call and
    // press tests begin from it.
    std::int32_t zahl = 7;
    float tempo = 1.5f;
    bool an = false;
    std::string name = "Ada";
    engine::Vec2 pos{1.0f, 2.5f};
    engine::Vec3 ort{1.0f, -2.0f, 0.25f};
    // The scene builder fills these in for the first probe only, so the second one serves the
    // tests of null references. leer and leerlabel stay null in both.
    engine::Label* label = nullptr;
    engine::Slider* slider = nullptr;
    engine::InputField* eingabe = nullptr;
    engine::Object* panel = nullptr;
    engine::Button* knopf = nullptr;
    engine::Object* leer = nullptr;
    engine::Label* leerlabel = nullptr;
    // Counted by the hooks and handlers below.
    std::int32_t bilder = 0;
    std::int32_t reglermeldungen = 0;
    // Each reported text is appended after a "|", so an empty report still leaves a mark and the
    // order of reports can be read back.
    std::string eingaben;
    bool ziehen = false;
    bool escape = false;

    // The help texts are part of what is tested, since describe answers them word for word. A
    // changed text here needs the same change in the describe test.
    void declare(engine::Fields& f) override {
        f.add("zahl", zahl, "a number the operations change");
        f.add("tempo", tempo, "a rate the operation mal multiplies");
        f.add("an", an, "a switch");
        f.add("name", name, "a name, part of the address oeffnen opens");
        f.add("pos", pos, "a point in the plane");
        f.add("ort", ort, "a point in space");
        f.add("label", label, "a label");
        f.add("slider", slider, "a slider");
        f.add("eingabe", eingabe, "a text input");
        f.add("panel", panel, "a panel");
        f.add("knopf", knopf, "a button");
        f.add("leer", leer, "an object reference left empty");
        f.add("leerlabel", leerlabel, "a label reference left empty");
        f.add("bilder", bilder, "frames seen by the per-frame hook");
        f.add("reglermeldungen", reglermeldungen, "value changes the slider reported");
        f.add("eingaben", eingaben, "the texts the input reported");
        f.add("ziehen", ziehen, "true once a drag reached the component");
        f.add("escape", escape, "true once Escape reached the component");
        // wrap_add is used because a test may push zahl past the int32 range, where a plain signed
        // + would be undefined behaviour.
        f.op("plus", "adds one to zahl", [this] { zahl = engine::wrap_add(zahl, 1); });
        f.op_int("add", "adds the argument to zahl",
                 [this](std::int32_t v) { zahl = engine::wrap_add(zahl, v); });
        f.op_float("mal", "multiplies tempo by the argument", [this](float v) { tempo *= v; });
        // The upper bound is exclusive: the draw gives 0 to 5, and a queued 6 is refused as
        // outside R(0, 6).
        f.op("wuerfeln", "draws zahl from 0 to 5",
             [this] { zahl = engine().random().range(0, 6); });
        // Only asks for the switch. The running scene stays until the end of the next frame.
        f.op("weiter", "loads scene 1", [this] { engine().scenes().load(1); });
        f.op("oeffnen", "opens the address named by name",
             [this] { engine().open_url("https://example.org/" + name); });
        f.op("melden", "logs zahl",
             [this] { engine().log().info("zahl " + std::to_string(zahl)); });
        // The line break checks that one log entry stays one answer line.
        f.op("klagen", "logs an error of two lines",
             [this] { engine().log().error("zwei\nZeilen"); });
    }

    void update() override {
        ++bilder;
        // While ziehen is set the probe draws once a frame, from 10 to 19. That lets a test place
        // a bad queued value in a chosen frame.
        if (ziehen) zahl = engine().random().range(10, 20);
        if (engine().input().key_down(engine::Key::Escape)) escape = true;
    }
};

// A component whose class name is not ASCII, as some of the game's are.
class zurueck : public engine::Component {
  public:
    // The C++ class name is plain ASCII while the type name is UTF-8, so a selector has to match
    // the umlaut byte for byte.
    const char* type_name() const override { return "zurück"; }
    std::int32_t schritte = 0;
    void declare(engine::Fields& f) override {
        f.add("schritte", schritte, "presses counted");
        f.op("los", "counts a press", [this] { ++schritte; });
    }
};

// The second scene draws in its start hook, so a load can meet a queued value.
class ziel : public engine::Component {
  public:
    const char* type_name() const override { return "ziel"; }
    // The -1 can't come from the draw in start(), so it would show that the hook had not run.
    std::int32_t wert = -1;
    std::int32_t gestartet_bei_bild = -1;
    std::int32_t breite = 0;
    void declare(engine::Fields& f) override {
        f.add("wert", wert, "a number drawn in the start hook");
        f.add("gestartet_bei_bild", gestartet_bei_bild, "the frame the component started in");
        f.add("breite", breite, "the screen width seen at the start");
    }
    // Draws from 0 to 4, so a queued 5 or -1 turns into an error that the loading command has to
    // report. The frame count and the width record when the hook ran and which screen it saw.
    void start() override {
        wert = engine().random().range(0, 5);
        gestartet_bei_bild = static_cast<std::int32_t>(engine().time().frame_count());
        breite = engine().device().info().width;
    }
};

// Builds scene 0. The controls come first because the first probe points at them, and Brain comes
// before Second, which makes them probe[0] and probe[1]. The handlers capture that first probe by
// reference, so they are valid only while the scene's objects live.
void build_test_scene(engine::Scene& s) {
    engine::Object& canvas = s.create("Canvas");
    engine::Object& panel = s.create("Panel", &canvas);
    engine::Object& go = s.create("Go", &panel);
    auto& button = go.add<engine::Button>();
    engine::Object& label_object = s.create("Title", &canvas);
    auto& label = label_object.add<engine::Label>("Hallo \"Welt\"");
    engine::Object& bar = s.create("Bar", &canvas);
    auto& slider = bar.add<engine::Slider>();
    // With these values the slider answers 4/0/8, that is value, minimum and maximum. They are set
    // before the change handler is attached, so reglermeldungen starts at 0.
    slider.set_max(8.0f);
    slider.set_value(4.0f);
    engine::Object& entry = s.create("Entry", &canvas);
    auto& input = entry.add<engine::InputField>();
    // Set before the handler is attached as well, so eingaben starts empty although the field
    // holds a text.
    input.set_text("alt");
    input.set_character_limit(5);

    engine::Object& brain = s.create("Brain");
    auto& p = brain.add<probe>();
    p.label = &label;
    p.slider = &slider;
    p.eingabe = &input;
    p.panel = &panel;
    p.knopf = &button;
    slider.on_value_changed([&p](float) { ++p.reglermeldungen; });
    input.on_value_changed([&p](const std::string& t) { p.eingaben += "|" + t; });
    // A press adds 100 and draws, so a press can meet a queued value too.
    button.on_press(
        [&p] { p.zahl = engine::wrap_add(p.zahl, 100 + p.engine().random().range(0, 3)); });

    // The second probe differs in name and zahl, so filters can tell the two apart, and shares
    // tempo, pos and an, so other filters match both. The space in its name makes the selector
    // tests use a quoted value.
    engine::Object& second = s.create("Second");
    auto& q = second.add<probe>();
    q.name = "Bea Bauer";
    q.zahl = 8;
    second.add<zurueck>();

    engine::Object& hidden = s.create("Hidden", &canvas);
    // Sets zahl to a value no other handler gives, so a press that got through to the inactive
    // button would show.
    hidden.add<engine::Button>().on_press([&p] { p.zahl = -1; });
    hidden.set_active(false);
    s.create("Locked", &canvas).add<engine::Button>().set_interactable(false);
    s.create("Plain", &canvas);
    // Two objects share this name under different parents: the bare name is ambiguous, while each
    // path still finds one.
    s.create("Twin", &panel);
    s.create("Twin", &canvas);
    // The space in the name tests that press takes the rest of its line as the object's name.
    s.create("Named Go", &canvas).add<engine::Button>().on_press([&p] { p.name = "pressed"; });
}

struct ConsoleFixture : ::testing::Test {
    // Members are built in the order they are declared and destroyed in reverse, so the engine has
    // to stand before the console that refers to it.
    engine::Engine engine;
    app::Console console{engine};

    void SetUp() override {
        engine.log().set_echo(false);
        // Registers the scenes without loading one. A test that needs components has to send load
        // first.
        engine.scenes().add(0, "test", build_test_scene);
        engine.scenes().add(1, "target", [](engine::Scene& s) { s.create("Goal").add<ziel>(); });
    }

    Lines run(const std::string& line) { return console.execute(line); }
    // For a command that should answer one line. Any other number of lines comes back as text such
    // as "<2 lines>", so the comparison fails with the count instead of indexing into an empty
    // list.
    std::string one(const std::string& line) {
        Lines out = console.execute(line);
        return out.size() == 1 ? out[0] : "<" + std::to_string(out.size()) + " lines>";
    }
    // Runs commands in order; each row holds a command and its expected single answer.
    void transcript(const std::vector<std::pair<std::string, std::string>>& rows) {
        // EXPECT rather than ASSERT, so the rows after a failed one still run; the command is
        // printed to tell which row it was.
        for (const auto& [command, answer] : rows) EXPECT_EQ(one(command), answer) << command;
    }
    // Dereferences the active scene and its first probe, so scene 0 has to be loaded. A reference
    // taken here belongs to that scene and must not be kept across a load.
    probe& first_probe() { return *engine.scenes().active()->first<probe>(); }
};

TEST(JsonText, QuotesAndReadsBack) {
    struct Case {
        std::string text;
        std::string literal;
    };
    const std::vector<Case> cases = {
        {"", "\"\""},
        {"Ada", "\"Ada\""},
        {"say \"hi\" \\ ok", "\"say \\\"hi\\\" \\\\ ok\""},
        {"a\nb\tc\rd\be\ff", "\"a\\nb\\tc\\rd\\be\\ff\""},
        {std::string("nul\0x", 5), "\"nul\\u0000x\""},
        {"\x01\x1f\x7f", "\"\\u0001\\u001f\\u007f\""},
        {"zurück ×÷√² 😀", "\"zurück ×÷√² 😀\""},
        // Bytes that are not UTF-8 (a stray continuation, a cut sequence, an overlong form,
        // an encoded surrogate) are kept through \x.
        {"\x80", "\"\\x80\""},
        {"a\xc3", "\"a\\xc3\""},
        {"\xc0\xaf", "\"\\xc0\\xaf\""},
        {"\xed\xa0\x80", "\"\\xed\\xa0\\x80\""},
        {"\xff\xfe", "\"\\xff\\xfe\""},
    };
    // Each pair is checked in both directions, so the writer and the reader can't drift apart.
    for (const auto& c : cases) {
        EXPECT_EQ(app::json_quote(c.text), c.literal);
        EXPECT_EQ(app::json_unquote(c.literal), c.text) << c.literal;
    }
}

TEST(JsonText, ReadsEveryEscape) {
    // Hex digits count in either case, and \/ reads as a plain slash although the writer leaves a
    // slash unescaped.
    EXPECT_EQ(app::json_unquote("\"\\u00e9\\u20AC\\/\""), "é€/");
    // A surrogate pair joins into one character: 0x3d from the high half shifted by 10 bits, plus
    // 0x200 from the low half, plus 0x10000 gives U+1F600.
    EXPECT_EQ(app::json_unquote("\"\\ud83d\\ude00\""), "😀");
    // This pair gives U+1D11E by the same sum. The expected side is spelled as its four UTF-8
    // bytes.
    EXPECT_EQ(app::json_unquote("\"\\uD834\\uDD1E\""), "\xF0\x9D\x84\x9E");
    // Raw bytes pass as they are.
    EXPECT_EQ(app::json_unquote("\"ä \xff\""), "ä \xff");
}

TEST(JsonText, RefusesBrokenLiterals) {
    // The entries cover missing or unclosed quotes, text after the closing quote, an unknown
    // escape, too few or wrong hex digits, half a surrogate pair and a raw tab. In "a\" the last
    // quote is escaped, so that literal is never closed.
    const std::vector<std::string> bad = {
        "",
        "Ada",
        "\"",
        "\"abc",
        "\"abc\"x",
        "\"a\\\"",
        "\"\\q\"",
        "\"\\u12\"",
        "\"\\u12g4\"",
        "\"\\x4\"",
        "\"\\ud83d\"",
        "\"\\ude00\"",
        "\"\\ud83dx\"",
        "\"\\ud83d\\u0041\"",
        "\"tab\there\"",
        "'Ada'",
    };
    for (const auto& b : bad) {
        std::string why;
        // A refusal has to come with a reason, because the console puts that text into its error
        // line.
        EXPECT_FALSE(app::json_unquote(b, &why)) << b;
        EXPECT_FALSE(why.empty()) << b;
    }
}

TEST_F(ConsoleFixture, BlankAndCommentLinesAnswerNothing) {
    // The lone carriage return stands for an empty line of a script with Windows line ends.
    for (const char* line : {"", "   ", "\t", "\r", "# a comment", "   # indented", "#"}) {
        EXPECT_TRUE(run(line).empty()) << line;
        EXPECT_FALSE(console.last_failed());
    }
}

TEST_F(ConsoleFixture, BadLinesAnswerOneErrorLine) {
    // No scene is loaded here, so a well-formed get, call or press fails for that reason.
    // 18446744073709551616 is 2^64, one more than an unsigned 64-bit seed can hold.
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"hello", "error: unknown command \"hello\""},
        {"Scene", "error: unknown command \"Scene\""},
        {"scene 1", "error: usage: scene"},
        {"log x", "error: usage: log"},
        {"events now", "error: usage: events"},
        {"idle now", "error: usage: idle"},
        {"prefs set a string \"open", "error: unterminated string literal"},
        {"seed", "error: usage: seed N"},
        {"seed -1", "error: bad seed \"-1\""},
        {"seed 1.5", "error: bad seed \"1.5\""},
        {"seed 18446744073709551616", "error: bad seed \"18446744073709551616\""},
        {"rand", "error: usage: rand V1 V2 ..."},
        {"key", "error: usage: key NAME"},
        {"key Esc",
         "error: unknown key \"Esc\" (A, Escape, 1, 2, 3, 4, Enter, Backspace, Space, Tab, "
         "BackTab, Left, Right, Up, Down)"},
        {"load", "error: usage: load N"},
        {"load zero", "error: bad integer \"zero\""},
        {"load 7", "error: unknown scene index 7"},
        {"load -1", "error: unknown scene index -1"},
        {"get probe.zahl", "error: no scene is loaded"},
        {"call probe.plus", "error: no scene is loaded"},
        {"press Go", "error: no scene is loaded"},
        {"press", "error: usage: press OBJECTPATH"},
    };
    for (const auto& [command, answer] : rows) {
        EXPECT_EQ(one(command), answer) << command;
        // last_failed has to follow each line, since a caller can ask it instead of reading the
        // answer text.
        EXPECT_TRUE(console.last_failed()) << command;
    }
    // -1 stands for no scene. The success also clears the failure left by the last row above.
    EXPECT_EQ(one("scene"), "-1");
    EXPECT_FALSE(console.last_failed());
}

// The answer is inf while nothing is pending and 0 when the next frame has work. The preference
// change is pending until frame commits it, and the key at the end waits for a frame in the same
// way.
TEST_F(ConsoleFixture, IdleTellsHowLongTheGameCanWaitForItsNextFrame) {
    // Nothing loaded: nothing can change until a command does something.
    transcript({{"idle", "inf"},
                {"prefs set a int 1", "ok"},
                {"idle", "0"},  // the change waits for its commit
                {"frame", "ok"},
                {"idle", "inf"},
                {"key Tab", "ok"},
                {"idle", "0"}});
}

TEST(JsonText, C1ControlsAreEscapedToo) {
    // U+0085 and U+009B are valid UTF-8 that some terminals take as line and escape codes.
    EXPECT_EQ(app::json_quote("a\xc2\x85"
                              "b\xc2\x9b"
                              "c\xc2\xa0"),
              "\"a\\u0085b\\u009bc\xc2\xa0\"");
    EXPECT_EQ(app::json_unquote("\"a\\u0085b\\u009bc\xc2\xa0\""),
              "a\xc2\x85"
              "b\xc2\x9b"
              "c\xc2\xa0");
}

TEST_F(ConsoleFixture, AnswersCarryNoControlBytesOrInvalidUtf8) {
    ASSERT_EQ(one("load 0"), "ok");
    struct Case {
        std::string command;
        std::string answer;
    };
    const std::vector<Case> cases = {
        // Names echoed from the command line, as typed.
        {"hel\x1b[2Jlo", "error: unknown command \"hel\\u001b[2Jlo\""},
        {"get probe.na\x1b]0;x\x07me", "error: unknown field na\\u001b]0;x\\u0007me of probe"},
        {"call probe.\xff\xfe", "error: unknown operation \\xff\\xfe of probe"},
        {"get pro\xc2\x9b"
         "be.zahl",
         "error: unknown selector \"pro\\u009bbe.zahl\": no component pro\\u009bbe"},
        {"frame 1 \x1b", "error: bad number \"\\u001b\""},
        {"device dpi=\x7f", "error: bad number \"\\u007f\""},
        // Stored keys and strings with such bytes come back escaped and read back the same.
        {"prefs set \"k\\u0085\" string \"v\\u001b\\xff\"", "ok"},
        {"prefs get \"k\\u0085\"", "\"k\\u0085\"=\"v\\u001b\\xff\""},
    };
    // The command is quoted in the failure message too, so that a failing test doesn't send raw
    // escape bytes to the terminal.
    for (const Case& c : cases) EXPECT_EQ(one(c.command), c.answer) << app::json_quote(c.command);
    EXPECT_EQ(run("prefs dump"), Lines{"\"k\\u0085\"=\"v\\u001b\\xff\""});
}

// The answers have no exponent, however large or small the value. A float can't hold 1e20 exactly,
// yet the answer is a 1 and twenty zeros: the digits that were typed, filled up with zeros, not
// the stored value's full expansion.
TEST_F(ConsoleFixture, FloatsAnswerInPlainDecimal) {
    transcript({{"prefs set big float 1e20", "ok"},
                {"prefs get big", "big=100000000000000000000"},
                {"prefs set small float -2.5e-7", "ok"},
                {"prefs get small", "small=-0.00000025"},
                {"load 0", "ok"},
                {"set probe.tempo 3e15", "ok"},
                {"get probe.tempo", "3000000000000000"}});
}

TEST_F(ConsoleFixture, PrefsSetGetDeleteClearAndDump) {
    // Keys are quoted in answers when they hold a space, an equals sign or bytes outside UTF-8, or
    // when they are empty; plain ones such as volume and -999 are not. Setting volume as int
    // replaces the earlier float, type included.
    transcript({
        {"prefs get volume", "volume absent"},
        {"prefs set volume float 0.7", "ok"},
        {"prefs get volume", "volume=0.7"},
        {"prefs set level0 int -2147483648", "ok"},
        {"prefs get level0", "level0=-2147483648"},
        {"prefs set name string \"Ada \\\"A\\\" L\\u00f6we\"", "ok"},
        {"prefs get name", "name=\"Ada \\\"A\\\" Löwe\""},
        {"prefs set \"two words\" int 3", "ok"},
        {"prefs get \"two words\"", "\"two words\"=3"},
        {"prefs set \"a=b\" int 4", "ok"},
        {"prefs get a=b", "\"a=b\"=4"},
        {"prefs set \"\" string \"\"", "ok"},
        {"prefs get \"\"", "\"\"=\"\""},
        {"prefs set \"\\xff\" float 112", "ok"},
        {"prefs get \"\\xff\"", "\"\\xff\"=112"},
        {"prefs set -999 int 3", "ok"},
        {"prefs set volume int 5", "ok"},
        {"prefs get volume", "volume=5"},
    });
    // Reads past the console to show that the store holds the decoded text and bytes, not the
    // literals as typed.
    EXPECT_EQ(engine.prefs().get_int("volume"), 5);
    EXPECT_EQ(engine.prefs().get_string("name"), "Ada \"A\" Löwe");
    EXPECT_EQ(engine.prefs().get_float("\xff"), 112.0f);
    // Byte order of the keys: '"' < '-' < 'a' < 'l' < 'n' < 't' < 'v' < 0xff.
    EXPECT_EQ(run("prefs dump"), (Lines{"\"\"=\"\"", "-999=3", "\"a=b\"=4", "level0=-2147483648",
                                        "name=\"Ada \\\"A\\\" Löwe\"", "\"two words\"=3",
                                        "volume=5", "\"\\xff\"=112"}));
    // Deleting a key that is already gone answers ok, so a script can delete without asking first.
    transcript({
        {"prefs del volume", "ok"},
        {"prefs del volume", "ok"},
        {"prefs get volume", "volume absent"},
        {"prefs clear", "ok"},
    });
    EXPECT_TRUE(run("prefs dump").empty());
    EXPECT_FALSE(console.last_failed());
}

TEST_F(ConsoleFixture, PrefsRefusesBadValuesAndKeepsTheStore) {
    // This one entry is the witness: the rows try to overwrite, clear or list it with bad lines,
    // and the dump at the end has to show it unchanged.
    engine.prefs().set_int("keep", 1);
    // 2147483648 is one above the int32 maximum, and 1e99 is beyond the range of a float. Number
    // texts have to match in full, so hex, a decimal comma and trailing letters are refused. For
    // strings the answer adds the reason the literal reader gave.
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"prefs",
         "error: usage: prefs set KEY int|float|string VALUE | prefs get KEY | prefs del "
         "KEY | prefs clear | prefs dump"},
        {"prefs list",
         "error: usage: prefs set KEY int|float|string VALUE | prefs get KEY | "
         "prefs del KEY | prefs clear | prefs dump"},
        {"prefs set keep int", "error: usage: prefs set KEY int|float|string VALUE"},
        {"prefs set keep int 1 2", "error: usage: prefs set KEY int|float|string VALUE"},
        {"prefs set keep bool 1", "error: bad type \"bool\": expected int, float or string"},
        {"prefs set keep int 2147483648", "error: bad integer \"2147483648\""},
        {"prefs set keep int 1.0", "error: bad integer \"1.0\""},
        {"prefs set keep int 0x10", "error: bad integer \"0x10\""},
        {"prefs set keep int ++1", "error: bad integer \"++1\""},
        {"prefs set keep float 1,5", "error: bad number \"1,5\""},
        {"prefs set keep float 1e99", "error: bad number \"1e99\""},
        {"prefs set keep float 2x", "error: bad number \"2x\""},
        {"prefs set keep string Ada",
         "error: bad string Ada: expected a string literal in double quotes"},
        {"prefs set keep string \"\\q\"",
         "error: bad string \"\\q\": unknown escape in a string literal"},
        {"prefs set keep string \"\\ud83d\"", "error: bad string \"\\ud83d\": lone high surrogate"},
        {"prefs set keep string \"a\"b", "error: bad string \"a\"b: text after the string literal"},
        {"prefs get \"\\u00\"", "error: bad string \"\\u00\": bad \\u escape"},
        {"prefs get", "error: usage: prefs get KEY"},
        {"prefs del", "error: usage: prefs del KEY"},
        {"prefs clear all", "error: usage: prefs clear"},
        {"prefs dump keys", "error: usage: prefs dump"},
    };
    for (const auto& [command, answer] : rows) EXPECT_EQ(one(command), answer) << command;
    // If a refused set had written before it checked its value, the 1 would be gone.
    EXPECT_EQ(run("prefs dump"), Lines{"keep=1"});
}

TEST_F(ConsoleFixture, LoadRunsToTheStartHooksAndSceneAnswersTheIndex) {
    // Frame 0 shows that load itself ran the start hook: no frame has been stepped yet.
    transcript({{"load 1", "ok"}, {"scene", "1"}, {"get ziel.gestartet_bei_bild", "0"}});
    // Loading scene 0 replaces scene 1, so the component of the old scene can no longer be found.
    transcript({{"load 0", "ok"},
                {"scene", "0"},
                {"get ziel.wert", "error: unknown selector \"ziel.wert\": no component ziel"}});
    // An unknown index leaves the running scene alone.
    transcript({{"load 9", "error: unknown scene index 9"}, {"scene", "0"}});
}

TEST_F(ConsoleFixture, GetAnswersEveryFieldKind) {
    ASSERT_EQ(one("load 0"), "ok");
    // A label answers its text, a slider its value, minimum and maximum, the other references
    // whether they are active, and an empty reference null. Without an index a selector that
    // matches both probes takes the first. Operations are not fields, so get refuses plus.
    transcript({
        {"get probe.zahl", "7"},
        {"get probe.tempo", "1.5"},
        {"get probe.an", "false"},
        {"get probe.name", "\"Ada\""},
        {"get probe.pos", "1,2.5"},
        {"get probe.ort", "1,-2,0.25"},
        {"get probe.label", "\"Hallo \\\"Welt\\\"\""},
        {"get probe.slider", "4/0/8"},
        {"get probe.eingabe", "active"},
        {"get probe.panel", "active"},
        {"get probe.knopf", "active"},
        {"get probe.leer", "null"},
        {"get probe.leerlabel", "null"},
        {"get probe[1].name", "\"Bea Bauer\""},
        {"get probe.nichts", "error: unknown field nichts of probe"},
        {"get probe.plus", "error: unknown field plus of probe"},
        {"get probe.zahl extra", "error: usage: get SELECTOR.FIELD"},
    });
    // References answer activity in the hierarchy: the parent decides for the button.
    first_probe().panel->set_active(false);
    transcript({{"get probe.panel", "inactive"}, {"get probe.knopf", "inactive"}});
}

TEST_F(ConsoleFixture, SelectorsNarrowByFieldValueAndPosition) {
    ASSERT_EQ(one("load 0"), "ok");
    // The brackets apply from left to right, each to what the one before left over. Both probes
    // have tempo 1.5, so [tempo=1.5][1] is the second one, and [1][zahl=8] picks the second and
    // then confirms its value.
    transcript({
        {"get probe[zahl=8].name", "\"Bea Bauer\""},
        {"get probe[name=Ada].zahl", "7"},
        {"get probe[name=\"Bea Bauer\"].zahl", "8"},
        {"get probe[tempo=1.5][1].zahl", "8"},
        {"get probe[1][zahl=8].name", "\"Bea Bauer\""},
        {"get probe[0].zahl", "7"},
        {"get probe[label=\"Hallo \\\"Welt\\\"\"].zahl", "7"},
        {"get probe[label=null].zahl", "8"},
        {"get probe[pos=1,2.5][an=false][1].zahl", "8"},
        {"get zurück.schritte", "0"},
        {"call zurück.los", "ok"},
        {"get zurück[0].schritte", "1"},
        // Engine controls are components too, though they declare no fields.
        {"get Button.x", "error: unknown field x of Button"},
    });
    // A selector can fail in three ways: its text is malformed, the type or value matches nothing,
    // or the index lies past the matches. After [zahl=8] one probe is left, so [1] is out of range
    // there although two probes exist.
    const std::vector<std::pair<std::string, std::string>> errors = {
        {"get nobody.zahl", "error: unknown selector \"nobody.zahl\": no component nobody"},
        {"get Probe.zahl", "error: unknown selector \"Probe.zahl\": no component Probe"},
        {"get probe[zahl=9].zahl", "error: unknown selector \"probe[zahl=9].zahl\": no match"},
        {"get probe[2].zahl", "error: unknown selector \"probe[2].zahl\": index 2 of 2 match(es)"},
        {"get probe[zahl=8][1].zahl",
         "error: unknown selector \"probe[zahl=8][1].zahl\": index 1 of 1 match(es)"},
        {"get probe[wert=1].zahl", "error: unknown field wert of probe in selector"},
        {"get probe", "error: malformed selector \"probe\": expected SELECTOR.NAME"},
        {"get probe.", "error: malformed selector \"probe.\": expected SELECTOR.NAME"},
        {"get .zahl", "error: malformed selector \".zahl\": expected a type name"},
        {"get probe[0.zahl", "error: malformed selector \"probe[0.zahl\": unclosed ["},
        {"get probe[-1].zahl", "error: malformed selector \"probe[-1].zahl\": bad index \"-1\""},
        {"get probe[x].zahl", "error: malformed selector \"probe[x].zahl\": bad index \"x\""},
        {"get probe[].zahl", "error: malformed selector \"probe[].zahl\": bad index \"\""},
        {"get probe[=1].zahl", "error: malformed selector \"probe[=1].zahl\": missing field name"},
        {"get probe[0]x.zahl",
         "error: malformed selector \"probe[0]x.zahl\": expected SELECTOR.NAME"},
        {"get probe[name=\"a].zahl", "error: unterminated string literal"},
    };
    for (const auto& [command, answer] : errors) EXPECT_EQ(one(command), answer) << command;
}

TEST_F(ConsoleFixture, SetWritesPlainFields) {
    ASSERT_EQ(one("load 0"), "ok");
    transcript({
        {"set probe.zahl -5", "ok"},
        {"set probe.tempo 0.1", "ok"},
        {"set probe.an true", "ok"},
        {"set probe.name \"Zoë \\\"Z\\\"\"", "ok"},
        {"set probe.pos -1,0.5", "ok"},
        {"set probe.ort 4,5,6", "ok"},
        {"set probe[1].zahl 2147483647", "ok"},
    });
    // Checks the members themselves first, so that a set and a get with the same mistake couldn't
    // confirm each other.
    const probe& p = first_probe();
    EXPECT_EQ(p.zahl, -5);
    // Compared with 0.1f, the nearest float, which is not equal to the double 0.1. The get below
    // still answers 0.1 rather than the longer expansion of that float.
    EXPECT_EQ(p.tempo, 0.1f);
    EXPECT_TRUE(p.an);
    EXPECT_EQ(p.name, "Zoë \"Z\"");
    EXPECT_EQ(p.pos.x, -1.0f);
    EXPECT_EQ(p.pos.y, 0.5f);
    EXPECT_EQ(p.ort.z, 6.0f);
    transcript({
        {"get probe.tempo", "0.1"},
        {"get probe.name", "\"Zoë \\\"Z\\\"\""},
        {"get probe[1].zahl", "2147483647"},
    });
}

TEST_F(ConsoleFixture, SetRefusesBadValuesAndReferences) {
    ASSERT_EQ(one("load 0"), "ok");
    // Of the references only the slider and the input field accept a value, and only when they
    // point at a control: those of probe[1] are null. The quoted " 1" reaches the integer reader
    // with its quotes, which is why they appear escaped in the answer.
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"set probe.zahl", "error: usage: set SELECTOR.FIELD VALUE"},
        {"set probe.zahl 1 2", "error: usage: set SELECTOR.FIELD VALUE"},
        {"set probe.zahl 1.5", "error: bad integer \"1.5\""},
        {"set probe.zahl 99999999999", "error: bad integer \"99999999999\""},
        {"set probe.zahl \" 1\"", "error: bad integer \"\\\" 1\\\"\""},
        {"set probe.tempo fast", "error: bad number \"fast\""},
        {"set probe.an 1", "error: bad bool \"1\": expected true or false"},
        {"set probe.an True", "error: bad bool \"True\": expected true or false"},
        {"set probe.name Bob", "error: bad string Bob: expected a string literal in double quotes"},
        {"set probe.pos 1", "error: expected 2 numbers separated by commas, got \"1\""},
        {"set probe.pos 1,2,3", "error: expected 2 numbers separated by commas, got \"1,2,3\""},
        {"set probe.ort 1,,3", "error: bad number \"\""},
        {"set probe.label \"x\"", "error: field label is a reference and cannot be set"},
        {"set probe.panel active", "error: field panel is a reference and cannot be set"},
        {"set probe.knopf x", "error: field knopf is a reference and cannot be set"},
        {"set probe.slider high", "error: bad number \"high\""},
        {"set probe.eingabe Bob",
         "error: bad string Bob: expected a string literal in double quotes"},
        {"set probe[1].slider 3", "error: field slider refers to no slider"},
        {"set probe[1].eingabe \"x\"", "error: field eingabe refers to no input field"},
        {"set probe.nichts 1", "error: unknown field nichts of probe"},
    };
    for (const auto& [command, answer] : rows) EXPECT_EQ(one(command), answer) << command;
    // The first probe has to be exactly as built. For a vector this also means that no part of it
    // was written before a bad number was found.
    const probe& p = first_probe();
    EXPECT_EQ(p.zahl, 7);
    EXPECT_EQ(p.name, "Ada");
    EXPECT_EQ(p.pos.x, 1.0f);
    EXPECT_EQ(p.slider->value(), 4.0f);
    EXPECT_EQ(p.eingabe->text(), "alt");
}

TEST_F(ConsoleFixture, SetMovesASliderAsTheDragWould) {
    ASSERT_EQ(one("load 0"), "ok");
    struct Case {
        std::string value;
        std::string answer;
        int events;
    };
    // Each row follows the one before: same value = no event, out of range = clamped.
    const std::vector<Case> cases = {
        {"6.5", "6.5/0/8", 1}, {"6.5", "6.5/0/8", 1}, {"25", "8/0/8", 2},
        {"-3", "0/0/8", 3},    {"0", "0/0/8", 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(one("set probe.slider " + c.value), "ok") << c.value;
        EXPECT_EQ(one("get probe.slider"), c.answer) << c.value;
        EXPECT_EQ(first_probe().reglermeldungen, c.events) << c.value;
    }
}

TEST_F(ConsoleFixture, SetTypesIntoAnInputFieldAfterClearingIt) {
    ASSERT_EQ(one("load 0"), "ok");
    EXPECT_EQ(one("set probe.eingabe \"Zoë\""), "ok");
    EXPECT_EQ(first_probe().eingabe->text(), "Zoë");
    // Clearing "alt" reports an empty text and typing reports "Zoë" in one go, which gives "|" and
    // then "|Zoë".
    EXPECT_EQ(first_probe().eingaben, "||Zoë");
    // The character limit (5) counts characters, and typing is cut there.
    EXPECT_EQ(one("set probe.eingabe \"ÄÖÜäöü\""), "ok");
    // Six letters are cut to five. Each takes two bytes in UTF-8, so a limit that counted bytes
    // would have cut in the middle of the third letter.
    EXPECT_EQ(first_probe().eingabe->text(), "ÄÖÜäö");
    EXPECT_EQ(one("set probe.eingabe \"\""), "ok");
    EXPECT_EQ(first_probe().eingabe->text(), "");
    // The last set adds a single "|": clearing is reported, but typing an empty text reports
    // nothing more.
    EXPECT_EQ(first_probe().eingaben, "||Zoë||ÄÖÜäö|");
}

TEST_F(ConsoleFixture, CallRunsOperationsWithTheirArguments) {
    ASSERT_EQ(one("load 0"), "ok");
    // The first probe goes 7, 8, -2 and then 2147483645, since -2 + 2147483647 stays inside int32.
    // The second goes from 8 to 10, and tempo from 1.5 to 3.
    transcript({
        {"call probe.plus", "ok"},
        {"call probe.add -10", "ok"},
        {"call probe[1].add 2", "ok"},
        {"call probe.mal 2", "ok"},
        {"get probe.zahl", "-2"},
        {"get probe[1].zahl", "10"},
        {"get probe.tempo", "3"},
        {"call probe.add 2147483647", "ok"},
        {"get probe.zahl", "2147483645"},
    });
    // The arguments are counted before they are read, and both checks come before the operation
    // runs. Fields are not operations, so call refuses zahl.
    const std::vector<std::pair<std::string, std::string>> errors = {
        {"call", "error: usage: call SELECTOR.OPERATION [ARGS]"},
        {"call probe.plus 1", "error: operation plus takes 0 argument(s), got 1"},
        {"call probe.add", "error: operation add takes 1 argument(s), got 0"},
        {"call probe.add 1 2", "error: operation add takes 1 argument(s), got 2"},
        {"call probe.add 1.5", "error: bad argument \"1.5\" for add"},
        {"call probe.add 2147483648", "error: bad argument \"2147483648\" for add"},
        {"call probe.mal zwei", "error: bad argument \"zwei\" for mal"},
        {"call probe.fliegen", "error: unknown operation fliegen of probe"},
        {"call probe.zahl", "error: unknown operation zahl of probe"},
        {"call keiner.plus", "error: unknown selector \"keiner.plus\": no component keiner"},
    };
    for (const auto& [command, answer] : errors) EXPECT_EQ(one(command), answer) << command;
    // Still the value from before the error rows, so none of the refused calls reached its
    // operation.
    EXPECT_EQ(one("get probe.zahl"), "2147483645");
}

TEST_F(ConsoleFixture, DescribeListsTheMatchedComponentsNamesWithTheirMeanings) {
    ASSERT_EQ(one("load 0"), "ok");
    // Raises the second probe from 8 to 9, so describe has to show the value of now rather than
    // the one the scene was built with.
    ASSERT_EQ(one("call probe[1].plus"), "ok");
    const Lines second = run("describe probe[name=\"Bea Bauer\"]");
    // front() and back() need a line to look at, so a short answer stops the test here instead of
    // reading past the list.
    ASSERT_GE(second.size(), 3u);
    EXPECT_EQ(second.front(), "probe (tests/app/console/ConsoleTest.cpp)");
    // Each field with its kind and its value now, each operation with its argument.
    const std::vector<std::string> expected = {
        "  zahl int = 9 — a number the operations change",
        "  name string = \"Bea Bauer\" — a name, part of the address oeffnen opens",
        "  ort vec3 = 1,-2,0.25 — a point in space",
        "  label label = null — a label",
        "  add(int) — adds the argument to zahl",
        "  mal(float) — multiplies tempo by the argument",
        "  plus() — adds one to zahl",
    };
    // Each line is searched for anywhere in the answer, so the test doesn't fix the order of the
    // fields and operations.
    for (const std::string& line : expected) {
        EXPECT_NE(std::find(second.begin(), second.end(), line), second.end()) << line;
    }
    EXPECT_EQ(second.back(), "end");

    // Every match is described, in scene order; a type with a name outside ASCII as well.
    Lines both = run("describe probe");
    // One heading for each probe. The line after the first heading shows 7, the first probe's
    // value, which confirms the scene order.
    EXPECT_EQ(std::count(both.begin(), both.end(), "probe (tests/app/console/ConsoleTest.cpp)"), 2);
    EXPECT_EQ(both[1], "  zahl int = 7 — a number the operations change");
    EXPECT_EQ(run("describe zurück"),
              (Lines{"zurück (tests/app/console/ConsoleTest.cpp)",
                     "  schritte int = 0 — presses counted", "  los() — counts a press", "end"}));

    // describe takes a selector without a field, so the form that get needs is malformed here.
    const std::vector<std::pair<std::string, std::string>> errors = {
        {"describe", "error: usage: describe SELECTOR"},
        {"describe probe.zahl",
         "error: malformed selector \"probe.zahl\": expected a SELECTOR alone"},
        {"describe keiner", "error: unknown selector \"keiner\": no component keiner"},
        {"describe probe[2]", "error: unknown selector \"probe[2]\": index 2 of 2 match(es)"},
    };
    for (const auto& [command, answer] : errors) EXPECT_EQ(one(command), answer) << command;
}

TEST_F(ConsoleFixture, PressRunsTheHandlersAtOnce) {
    ASSERT_EQ(one("load 0"), "ok");
    // Go's handler draws from 0 to 2, and the queued 2 fixes that draw: 7 + 100 + 2 = 109.
    ASSERT_EQ(one("rand 2"), "ok");
    transcript({
        {"press Canvas/Panel/Go", "ok"},
        {"get probe.zahl", "109"},
        // A unique name anywhere works too, and the rest of the line may hold spaces.
        {"press Go", "ok"},
        {"press   Named Go  ", "ok"},
        {"get probe.name", "\"pressed\""},
        {"press \"Canvas/Named Go\"", "ok"},
    });
    // An object is found by its path or by a name that is unique in the scene. Finding it is not
    // enough: it also needs a button that is active and interactable. The inactive object is still
    // found, so its error names the real reason.
    const std::vector<std::pair<std::string, std::string>> errors = {
        {"press Canvas/Nope", "error: no object \"Canvas/Nope\""},
        {"press Canvas/Plain", "error: object \"Canvas/Plain\" has no button"},
        {"press Twin", "error: ambiguous object name \"Twin\" (2 objects): give its path"},
        {"press Canvas/Panel/Twin", "error: object \"Canvas/Panel/Twin\" has no button"},
        {"press Hidden", "error: button \"Hidden\" is inactive"},
        {"press Canvas/Locked", "error: button \"Canvas/Locked\" is not interactable"},
        {"press \"Go", "error: unterminated string literal"},
    };
    for (const auto& [command, answer] : errors) EXPECT_EQ(one(command), answer) << command;
    // The second press of Go drew without a queued value, so it added 100 to 102 to the 109. Only
    // the lower bound is certain.
    EXPECT_GE(first_probe().zahl, 209);
    // Hidden's handler would have left -1 here.
    EXPECT_NE(first_probe().zahl, -1);
}

TEST_F(ConsoleFixture, FrameStepsFramesOfTheGivenTime) {
    ASSERT_EQ(one("load 0"), "ok");
    // The per-frame hook counts 1, then three more; frame 0 steps nothing, which leaves 4, and two
    // frames of zero length still count, which makes 6.
    transcript({
        {"frame", "ok"},
        {"get probe.bilder", "1"},
        {"frame 3", "ok"},
        {"frame 0", "ok"},
        {"get probe.bilder", "4"},
        {"frame 2 0", "ok"},
        {"get probe.bilder", "6"},
    });
    // A frame time of 0 is accepted and reaches the clock unchanged, unlike the negative, infinite
    // and nan times refused below.
    EXPECT_EQ(engine.time().unscaled_delta_time(), 0.0f);
    EXPECT_EQ(one("frame 1 0.25"), "ok");
    EXPECT_EQ(engine.time().unscaled_delta_time(), 0.25f);
    EXPECT_EQ(one("frame"), "ok");
    // Without arguments the step is a sixtieth of a second again, so the 0.25 given before doesn't
    // stick.
    EXPECT_EQ(engine.time().unscaled_delta_time(), 1.0f / 60.0f);
    const std::vector<std::pair<std::string, std::string>> errors = {
        {"frame -1", "error: bad frame count -1: must not be negative"},
        {"frame x", "error: bad integer \"x\""},
        {"frame 1.5", "error: bad integer \"1.5\""},
        {"frame 1 -0.5", "error: bad frame time -0.5"},
        {"frame 1 inf", "error: bad frame time inf"},
        {"frame 1 nan", "error: bad frame time nan"},
        {"frame 1 1/60", "error: bad number \"1/60\""},
        {"frame 1 2 3", "error: usage: frame [COUNT] [DT]"},
    };
    for (const auto& [command, answer] : errors) EXPECT_EQ(one(command), answer) << command;
    // 6 from the rows above plus the two single frames after them. None of the refused lines
    // stepped a frame, not even those with a valid count and a bad time.
    EXPECT_EQ(one("get probe.bilder"), "8");
}

TEST_F(ConsoleFixture, ASceneSwitchAppliesAtTheEndOfItsFrame) {
    ASSERT_EQ(one("load 0"), "ok");
    // The call answers ok at once because it only leaves a request. The old scene still gets its
    // whole next frame, and the new one takes over when that frame ends.
    transcript({
        {"call probe.weiter", "ok"},
        // Asked for, not yet done: the switch waits for the end of the next frame.
        {"scene", "0"},
        {"frame", "ok"},
        {"scene", "1"},
        // The new scene started at the end of frame 1, before frame 2 began.
        {"get ziel.gestartet_bei_bild", "1"},
    });
}

TEST_F(ConsoleFixture, SeedMakesDrawsRepeatable) {
    ASSERT_EQ(one("load 0"), "ok");
    std::vector<std::string> draws;
    // Seeding again has to restart the sequence. Each draw from 0 to 5 adds one digit to seen, so
    // comparing the two strings compares eight draws in order.
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(one("seed 12345"), "ok");
        std::string seen;
        for (int i = 0; i < 8; ++i) {
            ASSERT_EQ(one("call probe.wuerfeln"), "ok");
            seen += one("get probe.zahl");
        }
        draws.push_back(seen);
    }
    EXPECT_EQ(draws[0], draws[1]);
    // 2^64 - 1, the largest seed; one more is refused in the test of bad lines.
    EXPECT_EQ(one("seed 18446744073709551615"), "ok");
}

TEST_F(ConsoleFixture, QueuedDrawsComeOutInOrder) {
    ASSERT_EQ(one("load 0"), "ok");
    // Values from several rand lines join one queue and come out first in, first out: 5, 0, then
    // 3.
    transcript({
        {"rand 5 0", "ok"},
        {"rand 3", "ok"},
        {"call probe.wuerfeln", "ok"},
        {"get probe.zahl", "5"},
        {"call probe.wuerfeln", "ok"},
        {"get probe.zahl", "0"},
        {"call probe.wuerfeln", "ok"},
        {"get probe.zahl", "3"},
        // A bad value queues none of the line.
        {"rand 1 zwei 3", "error: bad integer \"zwei\""},
        {"rand 1 2147483648", "error: bad integer \"2147483648\""},
    });
    // The three draws used up the good values. A 1 left over would mean that a refused line had
    // queued its first number before the bad one was found.
    EXPECT_EQ(engine.random().queued(), 0u);
}

TEST_F(ConsoleFixture, AQueuedValueOutOfRangeIsAnErrorAtItsDraw) {
    ASSERT_EQ(one("load 0"), "ok");
    // Queuing is fine; the command that draws the value answers the error.
    EXPECT_EQ(one("rand 6"), "ok");
    // plus draws nothing, so the bad value is still waiting and this command has no error to
    // answer.
    EXPECT_EQ(one("call probe.plus"), "ok");
    EXPECT_EQ(one("call probe.wuerfeln"), "error: queued value 6 outside R(0, 6)");
    EXPECT_TRUE(console.last_failed());
    // The draw gave the range's low end and the next command starts clean.
    EXPECT_EQ(one("get probe.zahl"), "0");
    // The failed draw removed the value from the queue, so this draw takes an ordinary random
    // number.
    EXPECT_EQ(one("call probe.wuerfeln"), "ok");

    EXPECT_EQ(one("rand 3"), "ok");
    // Go's handler draws from R(0, 3), whose upper end is exclusive, so 3 is already outside.
    EXPECT_EQ(one("press Go"), "error: queued value 3 outside R(0, 3)");

    // From here the first probe draws once a frame: 10 and 11 fit, 9 fails in the third frame and
    // 12 fits in the fourth. The answer names the frame but comes only after the frames have run.
    ASSERT_EQ(one("set probe.ziehen true"), "ok");
    EXPECT_EQ(one("rand 10 11 9 12"), "ok");
    EXPECT_EQ(one("frame 4"), "error: queued value 9 outside R(10, 20) (in frame 3 of 4)");
    // The other frames still ran.
    EXPECT_EQ(one("get probe.zahl"), "12");
    // Switched off so that later frames of this scene don't take values queued for something else.
    EXPECT_EQ(one("set probe.ziehen false"), "ok");

    EXPECT_EQ(one("rand -1"), "ok");
    // The start hook of scene 1 makes the draw, so the error belongs to the load. The scene is
    // loaded all the same, as the next two lines show, with wert at the low end of its range.
    EXPECT_EQ(one("load 1"), "error: queued value -1 outside R(0, 5) (while loading scene 1)");
    EXPECT_EQ(one("scene"), "1");
    EXPECT_EQ(one("get ziel.wert"), "0");

    // A switch asked for in a frame draws in the new scene's start hook, within that frame.
    ASSERT_EQ(one("load 0"), "ok");
    ASSERT_EQ(one("call probe.weiter"), "ok");
    EXPECT_EQ(one("rand 5"), "ok");
    // The switch happens at the end of frame 1, and the new scene's start hook draws there, so
    // that frame is named and not the second.
    EXPECT_EQ(one("frame 2"), "error: queued value 5 outside R(0, 5) (in frame 1 of 2)");
}

TEST_F(ConsoleFixture, ClockSetsAndMovesTheDeviceTime) {
    transcript({
        {"clock 2024-02-28T23:30:00.0000000+01:00", "ok"},
        {"clock +30h", "ok"},
    });
    EXPECT_TRUE(engine.clock().manual());
    // 2024 is a leap year: 24 of the 30 hours lead to 29 February 23:30, and the other 6 to 1
    // March 05:30.
    EXPECT_EQ(engine.clock().now().format_o(), "2024-03-01T05:30:00.0000000+01:00");
    transcript({{"clock -1d", "ok"}, {"clock +90m", "ok"}, {"clock -45s", "ok"}});
    // One day back is 29 February 05:30, 90 minutes on is 07:00, and 45 seconds back is 06:59:15.
    EXPECT_EQ(engine.clock().now().format_o(), "2024-02-29T06:59:15.0000000+01:00");
    const std::vector<std::pair<std::string, std::string>> errors = {
        {"clock", "error: usage: clock TEXT | clock +SPAN | clock -SPAN"},
        {"clock 2024-02-30T00:00:00.0000000+00:00",
         "error: bad date-time \"2024-02-30T00:00:00.0000000+00:00\" "
         "(yyyy-MM-ddTHH:mm:ss.fffffff+hh:mm)"},
        {"clock 2024-02-01",
         "error: bad date-time \"2024-02-01\" (yyyy-MM-ddTHH:mm:ss.fffffff+hh:mm)"},
        {"clock +30x", "error: bad time span \"+30x\" (like +30h, +90m, -1d, +45s)"},
        {"clock +", "error: bad time span \"+\" (like +30h, +90m, -1d, +45s)"},
        {"clock 2024-02-01T00:00:00.0000000+00:00 +1h",
         "error: usage: clock TEXT | clock +SPAN | clock -SPAN"},
    };
    for (const auto& [command, answer] : errors) EXPECT_EQ(one(command), answer) << command;
    // The refused lines left the clock where it was. It stands still between commands because it
    // has been set by hand.
    EXPECT_EQ(engine.clock().now().format_o(), "2024-02-29T06:59:15.0000000+01:00");
}

TEST_F(ConsoleFixture, DeviceSettingsTakeEffectAtTheNextSceneStart) {
    // Scene 1 records the screen width in its start hook, so loading it before and after the
    // change shows which screen each start saw.
    ASSERT_EQ(one("load 1"), "ok");
    EXPECT_EQ(one("device width=2048 height=1536 dpi=264 safe=0,40,2048,1456 platform=iOS "
                  "model=\"iPad 8,1\" language=sv"),
              "ok");
    // The running scene still sees the old screen.
    EXPECT_EQ(engine.device().info().width, 1920);
    EXPECT_EQ(one("get ziel.breite"), "1920");
    ASSERT_EQ(one("load 1"), "ok");
    EXPECT_EQ(one("get ziel.breite"), "2048");
    // The safe area is given as x, y, width and height, so y is 40 and h is 1456. The comma inside
    // the quoted model doesn't split it.
    const engine::DeviceInfo& d = engine.device().info();
    EXPECT_EQ(d.height, 1536);
    EXPECT_EQ(d.dpi, 264.0f);
    EXPECT_EQ(d.safe_area.y, 40.0f);
    EXPECT_EQ(d.safe_area.h, 1456.0f);
    EXPECT_EQ(d.platform, "iOS");
    EXPECT_EQ(d.model, "iPad 8,1");
    EXPECT_EQ(d.language, "sv");
    // A device that reports no dpi and no language.
    EXPECT_EQ(one("device dpi=0 language=\"\""), "ok");
    // Read from next() because no scene has started since; info() still holds the earlier values.
    EXPECT_EQ(engine.device().next().dpi, 0.0f);
    EXPECT_EQ(engine.device().next().language, "");

    const std::vector<std::pair<std::string, std::string>> errors = {
        {"device", "error: usage: device KEY=VALUE ..."},
        {"device width", "error: malformed device setting \"width\": expected KEY=VALUE"},
        {"device =3", "error: malformed device setting \"=3\": expected KEY=VALUE"},
        {"device width=wide", "error: bad integer \"wide\""},
        {"device height=-1", "error: bad height -1: must not be negative"},
        {"device dpi=-5", "error: bad dpi -5"},
        {"device dpi=inf", "error: bad dpi inf"},
        {"device safe=0,0,100", "error: expected 4 numbers separated by commas, got \"0,0,100\""},
        {"device safe=0,0,nan,1", "error: bad safe area 0,0,nan,1"},
        {"device colour=red",
         "error: unknown device setting \"colour\" (width, height, dpi, safe, "
         "platform, model, language)"},
        {"device model=\"open", "error: unterminated string literal"},
        // One bad setting keeps the good ones before it from taking effect.
        {"device width=800 height=x", "error: bad integer \"x\""},
    };
    for (const auto& [command, answer] : errors) EXPECT_EQ(one(command), answer) << command;
    // The last row set a valid width of 800 before its bad height. 2048 shows that the settings of
    // one line are taken together or not at all.
    EXPECT_EQ(engine.device().next().width, 2048);
}

TEST_F(ConsoleFixture, LogAndEventsAnswerTheirLinesThenEnd) {
    // end closes the answer even when there is nothing to tell, so a reader knows where the list
    // stops.
    EXPECT_EQ(run("log"), Lines{"end"});
    EXPECT_EQ(run("events"), Lines{"end"});
    ASSERT_EQ(one("load 0"), "ok");
    transcript(
        {{"call probe.melden", "ok"}, {"call probe.klagen", "ok"}, {"call probe.oeffnen", "ok"}});
    // A line break inside a line stays inside its answer line.
    EXPECT_EQ(run("log"), (Lines{"zahl 7", "error zwei\\nZeilen", "end"}));
    // Reading empties the log: the lines answered once are not answered again. events below
    // behaves the same way.
    EXPECT_EQ(run("log"), Lines{"end"});
    EXPECT_EQ(run("events"), (Lines{"browser https://example.org/Ada", "end"}));
    EXPECT_EQ(run("events"), Lines{"end"});
}

TEST_F(ConsoleFixture, KeyIsDeliveredInTheNextFrame) {
    ASSERT_EQ(one("load 0"), "ok");
    // key only queues the press. The probe looks for it in its per-frame hook, so escape stays
    // false until a frame has run.
    transcript({
        {"key Escape", "ok"},
        {"get probe.escape", "false"},
        {"frame", "ok"},
        {"get probe.escape", "true"},
    });
    // Checks only that these names are accepted; what the keys do is not tested here.
    for (const char* name : {"A", "1", "2", "3", "4", "Enter", "Backspace", "Space", "Tab"}) {
        EXPECT_EQ(one(std::string("key ") + name), "ok") << name;
    }
}

TEST_F(ConsoleFixture, RunAnswersEveryLineAndReportsErrorsAtTheEnd) {
    // The script mixes both kinds of line end, and its last line has none, yet that line still has
    // to run. The error in the middle must not stop the lines after it.
    std::istringstream script(
        "# setup\r\n"
        "prefs set a int 1\r\n"
        "\n"
        "nonsense\n"
        "prefs get a\n"
        "log\n"
        "prefs get b");
    std::ostringstream out;
    // One bad line among good ones makes the result 1. The comment and the blank line add nothing
    // to the output, and the empty log still answers end.
    EXPECT_EQ(console.run(script, out), 1);
    EXPECT_EQ(out.str(), "ok\nerror: unknown command \"nonsense\"\na=1\nend\nb absent\n");

    std::istringstream clean("scene\nprefs dump\n");
    std::ostringstream out2;
    // The same console runs a second script. The failure of the first must not carry over, while
    // the preference it stored does.
    EXPECT_EQ(console.run(clean, out2), 0);
    EXPECT_EQ(out2.str(), "-1\na=1\n");
}

}  // namespace
