/*
 * Runs the translation components inside small scenes built in code and reads back the texts they
 * leave on labels. The language number travels through the preferences: a test stores it, or lets
 * systemlanguage derive it from the device's code, and then loads a scene whose components pick
 * their texts from it. The number therefore has to be stored before start is called. Some tests
 * build the reading component ahead of the translations it reads, to show that creation order does
 * not matter.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Device.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Label.h"
#include "game/language/looadinglanguage.h"
#include "game/language/sprache.h"
#include "game/language/spracheauswahl.h"
#include "game/language/sprachelabel.h"
#include "game/language/sprachetext.h"
#include "game/settings/changelanguage.h"
#include "game/settings/systemlanguage.h"
#include "game/state/Progress.h"

namespace {

using engine::Engine;
using engine::Label;
using engine::Object;
using engine::Scene;
using game::sprache;

// Gives a translation component a text per language that names its language.
void fill(sprache& s, const std::string& word) {
    s.deutsch = word + "-de";
    s.englisch = word + "-en";
    s.spanisch = word + "-es";
    s.italienisch = word + "-it";
    s.russisch = word + "-ru";
    s.portugiesisch = word + "-pt";
    s.Franzoesich = word + "-fr";
    s.tuerkisch = word + "-tr";
    s.schwedisch = word + "-sv";
}

// Each test gets its own engine, while preferences live on across several start calls within one
// test. The first-start and Swedish-device tests depend on that.
struct LanguageScene : ::testing::Test {
    Engine engine;

    void SetUp() override { engine.log().set_echo(false); }
    // Registering an index again puts the new builder in place of the earlier one, so loops can
    // call this once per case. A failed ASSERT_TRUE returns from this helper only, and the calling
    // test carries on.
    void start(std::function<void(Scene&)> build, int index = 0) {
        // The builder is kept after the load and runs again on a reload, so whatever it captures
        // by reference must still be alive then.
        engine.scenes().add(index, "language", std::move(build));
        ASSERT_TRUE(engine.scenes().load_now(index));
    }
    // Call this before start, so that the number is in place when the scene's components look for
    // it.
    void set_language(std::int32_t n) { engine.prefs().set_int(game::keys::sprache, n); }
};

TEST_F(LanguageScene, TranslationPicksTheTextOfTheLanguageNumber) {
    struct Case {
        std::int32_t number;
        const char* text;
    };
    // English answers for every number without a language of its own: the gap at 9 and 10, values
    // past 11, zero, negatives and both ends of the type.
    const Case cases[] = {
        {1, "w-de"},
        {2, "w-en"},
        {3, "w-es"},
        {4, "w-it"},
        {5, "w-ru"},
        {6, "w-pt"},
        {7, "w-fr"},
        {8, "w-tr"},
        {11, "w-sv"},
        {0, "w-en"},
        {9, "w-en"},
        {10, "w-en"},
        {12, "w-en"},
        {13, "w-en"},
        {-1, "w-en"},
        {std::numeric_limits<std::int32_t>::min(), "w-en"},
        {std::numeric_limits<std::int32_t>::max(), "w-en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        set_language(c.number);
        sprache* words = nullptr;
        // The builder sets the pointer while it fills the component. The component belongs to the
        // scene, so the pointer is good until the next start.
        start([&](Scene& s) { fill(*(words = &s.create("Words").add<sprache>()), "w"); });
        EXPECT_EQ(words->endwort, c.text);
        const auto lines = engine.log().take_lines();
        ASSERT_FALSE(lines.empty());
        // The logged number is the stored one, not the language finally used: 9 shows English but
        // logs "9spraache".
        EXPECT_EQ(lines.back().text, std::to_string(c.number) + "spraache");
    }
}

TEST_F(LanguageScene, TranslationWithoutAStoredNumberOrTextHasNoFallback) {
    // No key at all reads as 0: English.
    sprache* words = nullptr;
    start([&](Scene& s) { fill(*(words = &s.create("Words").add<sprache>()), "w"); });
    EXPECT_EQ(words->endwort, "w-en");
    EXPECT_EQ(engine.log().take_lines().back().text, "0spraache");

    // An empty Swedish text stays empty rather than borrowing English.
    set_language(11);
    start([&](Scene& s) {
        words = &s.create("Words").add<sprache>();
        fill(*words, "w");
        // Only this text is emptied, after all the others were filled, so borrowing from English
        // would show up as "w-en".
        words->schwedisch.clear();
    });
    EXPECT_EQ(words->endwort, "");
}

TEST(SystemLanguage, MapsTheSystemLanguageCode) {
    struct Case {
        const char* code;
        std::int32_t number;
    };
    // Codes match exactly and in lower case, so "DE" counts as unknown. Unknown and empty codes
    // give 2, English.
    const Case cases[] = {
        {"de", 1}, {"fr", 7}, {"ru", 5}, {"pt", 6},  {"en", 2}, {"es", 3}, {"it", 4},
        {"tr", 8}, {"zh", 2}, {"ja", 2}, {"sv", 11}, {"nl", 2}, {"", 2},   {"DE", 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game::systemlanguage::language_number(c.code), c.number) << c.code;
    }
}

TEST_F(LanguageScene, FirstStartWritesVolumeLanguageAndFlagOnce) {
    auto detector_scene = [](Scene& s) { s.create("First").add<game::systemlanguage>(); };

    struct Case {
        const char* code;
        std::int32_t number;
    };
    for (const Case& c : {Case{"sv", 11}, Case{"ja", 2}, Case{"de", 1}, Case{"xx", 2}}) {
        SCOPED_TRACE(c.code);
        // Clearing the store also removes the flag left by the previous case, which makes every
        // case a first start again.
        engine.prefs().clear();
        engine.device().next().language = c.code;
        start(detector_scene);
        EXPECT_EQ(engine.prefs().get_int(game::keys::sprache), c.number);
        EXPECT_FLOAT_EQ(engine.prefs().get_float(game::keys::volume), 0.7f);
        EXPECT_EQ(engine.prefs().get_int(game::keys::anfang), 2);
    }

    // A second start keeps the player's language and volume, whatever the system says now.
    set_language(5);
    // 5 and 0.25 differ from what a first start would write here, 7 for "fr" and 0.7, so a
    // repeated setup could not go unnoticed.
    engine.prefs().set_float(game::keys::volume, 0.25f);
    engine.device().next().language = "fr";
    start(detector_scene);
    EXPECT_EQ(engine.prefs().get_int(game::keys::sprache), 5);
    EXPECT_FLOAT_EQ(engine.prefs().get_float(game::keys::volume), 0.25f);

    // Any other flag value is not a finished first start.
    engine.prefs().set_int(game::keys::anfang, 1);
    // With the flag at 1 the whole setup runs again: the device still reports "fr", so 5 becomes
    // 7, the volume returns to 0.7 and the flag to 2.
    start(detector_scene);
    EXPECT_EQ(engine.prefs().get_int(game::keys::sprache), 7);
    EXPECT_FLOAT_EQ(engine.prefs().get_float(game::keys::volume), 0.7f);
    EXPECT_EQ(engine.prefs().get_int(game::keys::anfang), 2);
}

TEST_F(LanguageScene, SwedishDeviceShowsSwedishTranslationsAndEnglishPairs) {
    engine.device().next().language = "sv";
    // This scene stores 11 for "sv". It has to load before the next one, whose components read
    // that number.
    start([](Scene& s) { s.create("First").add<game::systemlanguage>(); });

    sprache* words = nullptr;
    Label* caption = nullptr;
    Label* loading = nullptr;
    start([&](Scene& s) {
        fill(*(words = &s.create("Words").add<sprache>()), "w");
        Object& panel = s.create("Panel");
        caption = &s.create("Caption", &panel).add<Label>("Sprache ändern");
        // The member named sprache is the label to write to, not a translation component like the
        // class of the same name.
        panel.add<game::changelanguage>().sprache = caption;
        loading = &s.create("Loading").add<Label>("LADEN");
        s.create("LoadingCaption").add<game::looadinglanguage>().loading = loading;
    });
    EXPECT_EQ(words->endwort, "w-sv");
    // These two captions exist in German and English only, so Swedish gets the English text while
    // the full translation above gives Swedish.
    EXPECT_EQ(caption->text(), "Change Language");
    EXPECT_EQ(loading->text(), "LOADING");
}

TEST_F(LanguageScene, GermanEnglishPairsKeepTheScenesGermanOnlyForNumberOne) {
    // The labels start out with German text. Number 1 must leave it showing, and any other number,
    // valid or not, must end in English.
    for (std::int32_t n : {1, 2, 0, 9, 10, 12, -3}) {
        SCOPED_TRACE(n);
        set_language(n);
        Label* caption = nullptr;
        Label* loading = nullptr;
        start([&](Scene& s) {
            caption = &s.create("Caption").add<Label>("Sprache ändern");
            s.create("Panel").add<game::changelanguage>().sprache = caption;
            loading = &s.create("Loading").add<Label>("LADEN");
            s.create("LoadingCaption").add<game::looadinglanguage>().loading = loading;
        });
        EXPECT_EQ(caption->text(), n == 1 ? "Sprache ändern" : "Change Language");
        EXPECT_EQ(loading->text(), n == 1 ? "LADEN" : "LOADING");
    }
}

TEST_F(LanguageScene, LanguageButtonsStoreTheirNumberAndReloadTheMenu) {
    struct Case {
        const char* op;
        std::int32_t number;
    };
    for (const Case& c : {Case{"deutsch", 1}, Case{"englisch", 2}}) {
        SCOPED_TRACE(c.op);
        set_language(11);
        // Counts how often the builder runs: once for start and once more when the button reloads
        // the scene.
        int menu_builds = 0;
        game::changelanguage* panel = nullptr;
        start([&](Scene& s) {
            ++menu_builds;
            panel = &s.create("Panel").add<game::changelanguage>();
        });
        // With a second scene registered, an active index of 0 together with two builds shows that
        // the menu itself was loaded again.
        engine.scenes().add(3, "elsewhere", [](Scene& s) { s.create("Elsewhere"); });
        engine::Fields fields;
        // The handlers are reached by name through the field table, so the test covers the
        // declared names as well as what the handlers do.
        panel->declare(fields);
        ASSERT_NE(fields.operation(c.op), nullptr);
        EXPECT_TRUE(fields.operation(c.op)->call({}));
        EXPECT_EQ(engine.prefs().get_int(game::keys::sprache), c.number);
        // The new number is stored as soon as the handler returns, but the reload is checked after
        // a frame. The builder then runs again and points panel at the new component.
        engine.frame(0.1f);
        EXPECT_EQ(menu_builds, 2);
        EXPECT_EQ(engine.scenes().active_index(), 0);
    }
}

TEST_F(LanguageScene, ModeNamesRelayAllButAdditionAndDivision) {
    for (std::int32_t n : {1, 2, 7}) {
        SCOPED_TRACE(n);
        set_language(n);
        game::spracheauswahl* relay = nullptr;
        start([&](Scene& s) {
            // The relay comes first in scene order: it must still see resolved texts.
            relay = &s.create("Relay").add<game::spracheauswahl>();
            const char* names[] = {"add", "mult", "div", "pot", "wurz", "gem", "sub"};
            Label* labels[7];
            sprache* words[7];
            for (int i = 0; i < 7; ++i) {
                Object& o = s.create(names[i]);
                labels[i] = &o.add<Label>(std::string("scene-") + names[i]);
                words[i] = &o.add<sprache>();
                // Each translation carries its own mode name, so a label fed from the wrong
                // component would show a foreign word.
                fill(*words[i], names[i]);
            }
            // The indexes follow the order of the names array. Change both together, or labels and
            // translations no longer match.
            relay->add = labels[0];
            relay->mult = labels[1];
            relay->div = labels[2];
            relay->pot = labels[3];
            relay->wurz = labels[4];
            relay->gem = labels[5];
            relay->sub = labels[6];
            relay->adds = words[0];
            relay->mults = words[1];
            relay->divs = words[2];
            relay->pots = words[3];
            relay->wurzs = words[4];
            relay->gems = words[5];
            relay->subs = words[6];
        });
        const std::string suffix = n == 1 ? "-de" : n == 7 ? "-fr" : "-en";
        // Both labels keep the scene's text even though adds and divs are filled and connected
        // like the others.
        EXPECT_EQ(relay->add->text(), "scene-add");
        EXPECT_EQ(relay->div->text(), "scene-div");
        EXPECT_EQ(relay->mult->text(), "mult" + suffix);
        EXPECT_EQ(relay->pot->text(), "pot" + suffix);
        EXPECT_EQ(relay->wurz->text(), "wurz" + suffix);
        EXPECT_EQ(relay->gem->text(), "gem" + suffix);
        EXPECT_EQ(relay->sub->text(), "sub" + suffix);
    }
}

TEST_F(LanguageScene, ResultCaptionsRelayToBothPanels) {
    set_language(8);
    game::sprachetext* relay = nullptr;
    start([&](Scene& s) {
        // The relay is again created before the translations it reads, so it has to work with
        // texts resolved after its own creation.
        relay = &s.create("Relay").add<game::sprachetext>();
        Object& words = s.create("Words");
        auto make = [&](const char* w) {
            auto& t = s.create(w, &words).add<sprache>();
            fill(t, w);
            return &t;
        };
        relay->sprache = make("lost");
        relay->sprache2 = make("points");
        relay->sprache3 = make("bonus");
        relay->sprache4 = make("total");
        // Holds the addresses of the relay's label members, so the loop below can create a label
        // for each and connect it in one step.
        Label** labels[] = {&relay->verloren,  &relay->punkte,  &relay->zeitbonus,
                            &relay->insgesamt, &relay->punkte2, &relay->zeitbonus2,
                            &relay->insgesamt2};
        int i = 0;
        for (Label** l : labels) {
            *l = &s.create("Label" + std::to_string(i++)).add<Label>("scene");
        }
    });
    EXPECT_EQ(relay->verloren->text(), "lost-tr");
    EXPECT_EQ(relay->punkte->text(), "points-tr");
    EXPECT_EQ(relay->zeitbonus->text(), "bonus-tr");
    EXPECT_EQ(relay->insgesamt->text(), "total-tr");
    // Four translations serve seven labels: points, bonus and total appear a second time, while
    // "lost" has one label.
    EXPECT_EQ(relay->punkte2->text(), "points-tr");
    EXPECT_EQ(relay->zeitbonus2->text(), "bonus-tr");
    EXPECT_EQ(relay->insgesamt2->text(), "total-tr");
}

TEST_F(LanguageScene, FieldTablesUseTheGivenNames) {
    sprache words;
    engine::Fields f;
    words.declare(f);
    std::vector<std::string> names;
    for (const auto& info : f.fields()) names.push_back(info.name);
    // Names and order are both compared. The French text is declared as "Französich", which
    // differs from the C++ member's spelling, so renaming the member must not alter the declared
    // name.
    EXPECT_EQ(names, (std::vector<std::string>{"endwort", "englisch", "italienisch", "russisch",
                                               "Französich", "spanisch", "portugiesisch", "deutsch",
                                               "tuerkisch", "schwedisch"}));
}

}  // namespace
