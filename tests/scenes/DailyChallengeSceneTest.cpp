#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/state/Progress.h"
#include "scenes/Catalogue.h"

namespace {

using engine::Engine;

struct DailyPlaceholder : ::testing::Test {
    Engine engine;

    void SetUp() override {
        engine.log().set_echo(false);
        scenes::register_all(engine.scenes());
    }
    std::string text(const char* path) {
        engine::Object* o = engine.scenes().active()->find(path);
        if (o == nullptr) return "<missing " + std::string(path) + ">";
        auto* l = o->get<engine::Label>();
        return l ? l->text() : "<no label>";
    }
};

TEST_F(DailyPlaceholder, SaysPlainlyThatTheChallengeComesLaterInTheCurrentLanguage) {
    struct Case {
        std::int32_t language;
        const char* title;
        const char* note;
        const char* back;
    };
    const Case cases[] = {
        {1, "Tägliche Aufgabe", "Die tägliche Aufgabe kommt in einer späteren Version.",
         "Zurück zum Menü"},
        {2, "Daily challenge", "The daily challenge is coming in a later version.", "Back to menu"},
        {0, "Daily challenge", "The daily challenge is coming in a later version.", "Back to menu"},
        {11, "Daglig utmaning", "Den dagliga utmaningen kommer i en senare version.",
         "Tillbaka till menyn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        engine.prefs().set_int(game::keys::sprache, c.language);
        ASSERT_TRUE(engine.scenes().load_now(scenes::kDailyChallenge));
        EXPECT_EQ(text("Canvas/Card/Title"), c.title);
        EXPECT_EQ(text("Canvas/Card/Note"), c.note);
        EXPECT_EQ(text("Canvas/Card/Back/Text"), c.back);
    }
}

TEST_F(DailyPlaceholder, BackButtonReturnsToTheMainMenu) {
    ASSERT_TRUE(engine.scenes().load_now(scenes::kDailyChallenge));
    engine::Object* back = engine.scenes().active()->find("Canvas/Card/Back");
    ASSERT_NE(back, nullptr);
    auto* button = back->get<engine::Button>();
    ASSERT_NE(button, nullptr);
    button->press();
    engine.frame(1.0f / 60.0f);
    EXPECT_EQ(engine.scenes().active_index(), scenes::kMainMenu);
}

}  // namespace
