/*
 * Checks that main menu steps which write several preferences reach the file in a single save. The
 * fixture gives the engine a store whose back end records the clear flag and the keys of each save
 * instead of writing anything. Each test notes the number of saves once the menu has settled,
 * carries out the step through the interface, and then expects exactly one more save holding all
 * the keys that belong together.
 */
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "scenes/Catalogue.h"
#include "tests/scenes/support/MenuScenes.h"
#include "tests/support/Look.h"

namespace {

using engine::PreferenceStore;

// One call of the back end's save. Only key names are kept, so the tests see what was saved
// together but not the values.
struct Save {
    bool cleared;
    std::set<std::string> keys;
};

// Keeps what each save carried, so a test sees which writes reached the file together.
class SaveLog : public PreferenceStore::Backend {
  public:
    explicit SaveLog(std::shared_ptr<std::vector<Save>> saves) : m_saves(std::move(saves)) {}
    // The store starts empty, so each test has to write the preferences that put the menu into the
    // state it needs.
    std::map<std::string, PreferenceStore::Value, std::less<>> load() override { return {}; }
    bool save(bool clear_first,
              const std::map<std::string, std::optional<PreferenceStore::Value>, std::less<>>&
                  changes) override {
        Save s{clear_first, {}};
        // An entry whose optional holds no value is recorded like any other, so a key in the set
        // does not prove that a value was written for it.
        for (const auto& change : changes) s.keys.insert(change.first);
        m_saves->push_back(std::move(s));
        return true;
    }

  private:
    std::shared_ptr<std::vector<Save>> m_saves;
};

// Multi-key steps of the main menu, each of which must reach the file in one commit.
class MenuCommits : public MenuScenes {
  protected:
    MenuCommits() {
        // m_saves is already set here although it is declared further down, because member
        // initialisers run before the constructor body.
        engine.set_prefs(std::make_unique<PreferenceStore>(std::make_unique<SaveLog>(m_saves)));
    }
    std::shared_ptr<std::vector<Save>> m_saves = std::make_shared<std::vector<Save>>();
    // Must stay declared after m_saves, which it dereferences while the fixture is being built. It
    // refers to the vector the back end appends to, so new saves show up at once.
    std::vector<Save>& saves = *m_saves;
};

TEST_F(MenuCommits, TheConfirmedResetAndTheFreshStartsDefaultsLandTogether) {
    prefs().set_int("anfang", 2);
    prefs().set_int("anfang3", 2);
    prefs().set_int("sprache", 2);
    prefs().set_int("level0", 12);
    load(scenes::kMainMenu);
    frames(2);
    // Taken after two frames, so that saves caused by the set-up and by loading the menu are not
    // counted as part of the reset.
    const std::size_t before = saves.size();
    press("Canvas/Reset");
    press("Canvas/Sure/Card/Yes");
    frames(1);
    // Exactly one save is the point: with the clearing in one save and the defaults in a later
    // one, a stop between them would leave a file without its defaults.
    ASSERT_EQ(saves.size(), before + 1);
    // Refers into the vector, so no further frame may run while it is in use: another save could
    // move the elements.
    const Save& reset = saves.back();
    EXPECT_TRUE(reset.cleared);
    for (const char* k : {"volume", "anfang", "sprache", "level0", "max"}) {
        EXPECT_EQ(reset.keys.count(k), 1u) << k;
    }
}

TEST_F(MenuCommits, NameAgeAndCompletionOfTheOnboardingLandTogether) {
    // anfang3 is left unset here; it is one of the keys that finishing the onboarding has to
    // write.
    prefs().set_int("anfang", 2);
    prefs().set_int("sprache", 2);
    load(scenes::kMainMenu);
    frames(1);
    const std::size_t before = saves.size();
    // Here "anfang" names a component in the scene, not the preference of the same name set above.
    engine::Component* onboarding = look::first(scene(), "anfang");
    ASSERT_NE(onboarding, nullptr);
    ASSERT_TRUE(look::type(object("Canvas/Onboarding/Card/NameInput"), "Mia"));
    frames(1);
    // The separate name panel's done button stores the name first, then asks for the age.
    ASSERT_TRUE(look::call(*onboarding, "namefertig"));
    frames(30);
    EXPECT_EQ(prefs().get_string("name"), "Mia");
    // The name can already be read from the store, yet thirty frames have passed without a save.
    // The write has to wait for the age, or a quit at this point could leave a file with a name
    // and no finished onboarding.
    EXPECT_EQ(saves.size(), before);
    ASSERT_TRUE(look::set_slider_value(object("Canvas/Onboarding/Card/AgeRow/Slider"), 8.0f));
    frames(1);
    press("Canvas/Onboarding/Card/Fertig");
    frames(1);
    // The name was stored many frames before the age, so one single save here shows that it was
    // held back and not merely written in the same frame.
    ASSERT_EQ(saves.size(), before + 1);
    for (const char* k : {"name", "spalter", "anfang3"}) {
        EXPECT_EQ(saves.back().keys.count(k), 1u) << k;
    }
}

}  // namespace
