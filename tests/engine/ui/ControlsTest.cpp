#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/text/Graphemes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

namespace {

using engine::Engine;
using engine::Scene;

// The members are initialised in the order written: the scene needs the engine, and the object is
// created by the scene.
struct Controls : ::testing::Test {
    Engine engine;
    Scene scene{engine, 0};
    engine::Object& object = scene.create("Control");
};

TEST_F(Controls, SliderClampsIntoRangeAndReportsEveryChangeOnce) {
    auto& s = object.add<engine::Slider>();
    std::vector<float> changes;
    s.on_value_changed([&](float v) { changes.push_back(v); });
    s.set_max(60.0f);
    s.set_value(75.0f);
    s.set_value(75.0f);  // clamped to the same value: no event
    s.set_value(-3.0f);
    // NaN leaves the value at 0 and raises no event, which is why no entry stands between 0 and 10
    // in the list below.
    s.set_value(NAN);
    s.set_min(10.0f);  // the value follows the new minimum
    EXPECT_EQ(changes, (std::vector<float>{60.0f, 0.0f, 10.0f}));
    s.set_whole_numbers(true);
    s.set_value(12.6f);
    EXPECT_EQ(s.value(), 13.0f);
    // The range is now 10 to 60 and 12.6 was rounded to 13, so the share is (13 - 10) / (60 - 10)
    // = 3/50.
    EXPECT_FLOAT_EQ(s.normalized(), 3.0f / 50.0f);
}

TEST_F(Controls, SliderWithEmptyRangeShowsNothingFilled) {
    auto& s = object.add<engine::Slider>();
    s.set_max(0.0f);
    s.set_value(5.0f);
    EXPECT_EQ(s.value(), 0.0f);
    // The range has no width, so dividing by it would give NaN; zero is expected instead.
    EXPECT_EQ(s.normalized(), 0.0f);
}

TEST_F(Controls, InputFieldLimitCountsCharactersNotBytes) {
    auto& f = object.add<engine::InputField>();
    int changes = 0;
    f.on_value_changed([&](const std::string&) { ++changes; });
    f.set_character_limit(4);
    f.type("Zoë");
    f.type("ßü");
    EXPECT_EQ(f.text(), "Zoëß");
    EXPECT_EQ(engine::grapheme_count(f.text()), 4u);
    f.backspace();
    EXPECT_EQ(f.text(), "Zoë");
    f.set_text(std::string("A\xff\xfe") + "B");  // bytes that are not UTF-8 are dropped
    EXPECT_EQ(f.text(), "AB");
    EXPECT_EQ(changes, 4);
}

TEST_F(Controls, InputFieldDropsControlCharactersAndKeepsValidUtf8) {
    auto& f = object.add<engine::InputField>();
    f.set_character_limit(10);
    struct Case {
        std::string typed;
        std::string kept;
    };
    // Some literals are split because a hex escape swallows every hex digit after it: \x9b
    // followed directly by B would be read as one escape. The NUL case passes its length, since a
    // plain C string would end at the first byte.
    const Case cases[] = {
        {std::string("\0Mia", 4), "Mia"},  // a NUL first drew the name blank
        {"Li\x1b[31mna", "Li[31mna"},      // ESC of a terminal colour code
        {"Ann\r\nBen\tX\x7f", "AnnBenX"},  // CR, LF, tab, DEL
        {"A\xc2\x85\xc2\x9b"
         "B\xc2\xa0"
         "C",
         "AB\xc2\xa0"
         "C"},  // C1 controls go, NBSP stays
        {"\xc3\xa9\xe2\x80\x8b\xf0\x9f\x98\x80",
         "\xc3\xa9\xe2\x80\x8b\xf0\x9f\x98\x80"},          // é, ZWSP, emoji
        {"\xc0\xaf\xed\xa0\x80Ok\xf4\x90\x80\x80", "Ok"},  // overlong, surrogate, > U+10FFFF
        // The limit counts what is kept: ten letters, however many controls came between.
        {"\x01"
         "a\x02"
         "b\x03"
         "cdefghijklm",
         "abcdefghij"},
    };
    for (const Case& c : cases) {
        // Emptied first so that type appends to nothing; the same input then goes through
        // set_text, and both ways in must filter alike.
        f.set_text("");
        f.type(c.typed);
        EXPECT_EQ(f.text(), c.kept) << c.typed;
        f.set_text(c.typed);
        EXPECT_EQ(f.text(), c.kept) << c.typed;
    }
}

// Names as children type them, each with the characters a reader sees in it.
struct TypedName {
    const char* what;
    std::vector<std::string> characters;
};
const std::vector<TypedName>& typed_names() {
    static const std::vector<TypedName> names = {
        {"Arabic", {"\xd8\xb3", "\xd8\xa7", "\xd8\xb1", "\xd8\xa9"}},
        {"Hebrew", {"\xd7\x93", "\xd7\xa0", "\xd7\x94"}},
        // प्रि (pra + i) is two characters: प् and रि; या one.
        {"Hindi",
         {"\xe0\xa4\xaa\xe0\xa5\x8d", "\xe0\xa4\xb0\xe0\xa4\xbf", "\xe0\xa4\xaf\xe0\xa4\xbe"}},
        {"Chinese", {"\xe6\x9d\x8e", "\xe5\xb0\x8f", "\xe9\xbe\x99"}},
        {"Thai", {"\xe0\xb8\xaa", "\xe0\xb8\xa1", "\xe0\xb8\x8a", "\xe0\xb8\xb2", "\xe0\xb8\xa2"}},
        {"decomposed Zo\xc3\xab", {"Z", "o", "e\xcc\x88"}},
        {"Arabic and a digit", {"\xd8\xb3", "\xd8\xa7", "\xd8\xb1", "\xd8\xa9", " ", "7"}},
        {"flags and a family",
         {"\xf0\x9f\x87\xa9\xf0\x9f\x87\xaa", "\xf0\x9f\x87\xab\xf0\x9f\x87\xb7",
          "\xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x91\xa7",
          "\xf0\x9f\x91\x8d\xf0\x9f\x8f\xbd"}},
    };
    return names;
}

TEST_F(Controls, InputFieldCountsEditsAndMovesByTheCharactersAReaderSees) {
    auto& f = object.add<engine::InputField>();
    for (const TypedName& n : typed_names()) {
        SCOPED_TRACE(n.what);
        std::string whole;
        for (const std::string& c : n.characters) whole += c;
        EXPECT_EQ(engine::grapheme_count(whole), n.characters.size());
        const auto count = static_cast<int>(n.characters.size());

        // The limit: typed one code point at a time, the name fits a limit of its own length
        // exactly, and one more character is refused whole.
        f.set_character_limit(count);
        f.set_text("");
        for (std::size_t i = 0; i < whole.size();) {
            std::size_t len = 1;
            while (i + len < whole.size() &&
                   (static_cast<unsigned char>(whole[i + len]) & 0xC0) == 0x80)
                ++len;
            f.type(whole.substr(i, len));
            i += len;
        }
        EXPECT_EQ(f.text(), whole);
        f.type("x");
        EXPECT_EQ(f.text(), whole);
        f.set_text(whole + "abc");
        EXPECT_EQ(f.text(), whole);

        // Backspace removes one character, the last one whole.
        f.backspace();
        EXPECT_EQ(f.text(), whole.substr(0, whole.size() - n.characters.back().size()));
        f.set_text(whole);

        // The cursor steps over whole characters: back to the first one, past it, and typing
        // goes in there; backspace then removes what was typed.
        f.set_character_limit(0);
        f.move_cursor(-count);
        EXPECT_EQ(f.cursor(), 0u);
        f.move_cursor(-1);
        EXPECT_EQ(f.cursor(), 0u);
        f.move_cursor(1);
        EXPECT_EQ(f.cursor(), n.characters[0].size());
        f.type("Q");
        EXPECT_EQ(f.text(), n.characters[0] + "Q" + whole.substr(n.characters[0].size()));
        f.backspace();
        EXPECT_EQ(f.text(), whole);
        f.move_cursor(count + 5);
        EXPECT_EQ(f.cursor(), whole.size());
        f.cursor_to(false);
        EXPECT_EQ(f.cursor(), 0u);
        f.backspace();
        EXPECT_EQ(f.text(), whole);
    }
}

TEST_F(Controls, AnAccentTypedAtTheLimitJoinsTheLetterBeforeIt) {
    auto& f = object.add<engine::InputField>();
    f.set_character_limit(3);
    f.type("Zoe");
    f.type("\xcc\x88");  // combining diaeresis: still three characters
    EXPECT_EQ(f.text(), "Zoe\xcc\x88");
    EXPECT_EQ(f.cursor(), f.text().size());
    // Typed in the middle of a full field, only what fits goes in.
    f.set_character_limit(4);
    f.move_cursor(-1);
    f.type("ab");
    EXPECT_EQ(f.text(), "Zoae\xcc\x88");
    EXPECT_EQ(f.cursor(), 3u);
}

TEST_F(Controls, ButtonIgnoresPressesWhileInactiveOrNotInteractable) {
    auto& b = object.add<engine::Button>();
    int presses = 0;
    b.on_press([&] { ++presses; });
    b.press();
    object.set_active(false);
    b.press();
    // Active again, so the next press can be stopped by the interactable flag alone.
    object.set_active(true);
    b.set_interactable(false);
    b.press();
    EXPECT_EQ(presses, 1);
}

TEST_F(Controls, LabelRevisionChangesOnlyWithTheText) {
    auto& l = object.add<engine::Label>("3 × 5 = ?");
    unsigned r = l.revision();
    l.set_text("3 × 5 = ?");
    EXPECT_EQ(l.revision(), r);
    l.set_text("15");
    EXPECT_NE(l.revision(), r);
}

TEST_F(Controls, GridLayoutCentresRowsOfCells) {
    auto& grid = object.add<engine::GridLayout>();
    grid.cell = {100, 50};
    grid.spacing = {10, 10};
    grid.columns = 3;
    for (int i = 0; i < 5; ++i) scene.create("Cell", &object);
    grid.apply();
    auto& kids = object.children();
    // Three columns of 100 with gaps of 10 are 320 wide, so the centres lie at -110, 0 and 110.
    // Two rows of 50 with one gap are 110 high, with centres at -30 and 30.
    EXPECT_FLOAT_EQ(kids[0]->local_position().x, -110);
    EXPECT_FLOAT_EQ(kids[0]->local_position().y, -30);
    // The short last row keeps the columns of the full one. Centred by itself, its second cell
    // would be at 55.
    EXPECT_FLOAT_EQ(kids[4]->local_position().x, 0);
    EXPECT_FLOAT_EQ(kids[4]->local_position().y, 30);
}

// A game class of its own, found by a type query, beside the engine's tagged classes.
class Counter : public engine::Component {
  public:
    const char* type_name() const override { return "Counter"; }
};

TEST_F(Controls, ComponentsAreFoundByTheirOwnClassOnly) {
    auto& image = object.add<engine::Image>("Heart");
    auto& label = object.add<engine::Label>("7");
    auto& counter = object.add<Counter>();
    auto& button = object.add<engine::Button>();
    engine::Object& other = scene.create("Other");
    auto& slider = other.add<engine::Slider>();
    auto& field = other.add<engine::InputField>();
    auto& view = other.add<engine::ScrollView>();
    auto& canvas = other.add<engine::Canvas>();

    EXPECT_EQ(object.get<engine::Image>(), &image);
    EXPECT_EQ(object.get<engine::Label>(), &label);
    EXPECT_EQ(object.get<Counter>(), &counter);
    EXPECT_EQ(object.get<engine::Button>(), &button);
    EXPECT_EQ(object.get<engine::Slider>(), nullptr);
    EXPECT_EQ(other.get<engine::Image>(), nullptr);
    EXPECT_EQ(other.get<Counter>(), nullptr);
    const engine::Component* each[] = {&image,  &label, &counter, &button,
                                       &slider, &field, &view,    &canvas};
    int images = 0, labels = 0, others = 0;
    for (const engine::Component* c : each) {
        images += engine::component_cast<const engine::Image>(c) != nullptr;
        labels += engine::component_cast<const engine::Label>(c) != nullptr;
        others += engine::component_cast<const Counter>(c) != nullptr;
    }
    EXPECT_EQ(images, 1);
    EXPECT_EQ(labels, 1);
    EXPECT_EQ(others, 1);
    EXPECT_EQ(engine::component_cast<engine::Slider>(static_cast<engine::Component*>(&slider)),
              &slider);
    EXPECT_EQ(scene.all<engine::Button>(), std::vector<engine::Button*>{&button});
    EXPECT_EQ(scene.first<engine::Canvas>(), &canvas);
}

}  // namespace
