#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "game/state/Progress.h"
#include "support/MenuScenes.h"
#include "tests/support/Look.h"

namespace {

// The switch "Read questions aloud" where grown-ups and young children find it.
class ReadAloudSettings : public MenuScenes {
  protected:
    ReadAloudSettings() { prefs().set_float("volume", 0.7f); }

    void returning_player() {
        prefs().set_int("anfang", 2);
        prefs().set_int("anfang3", 2);
        prefs().set_int("sprache", 2);
    }
    std::vector<std::string> said() {
        std::vector<std::string> out;
        for (const std::string& e : engine.events().take()) {
            if (e.rfind("speak ", 0) == 0) out.push_back(e);
        }
        return out;
    }
    bool ticked(const std::string& holder) {
        return object(holder + "/Schalter/Kasten/Haken").active_self();
    }
};

// In the volume panel and on the grown-ups' screen a press switches reading on (and the
// switch says what it does) and the next press off; both show what the store holds.
TEST_F(ReadAloudSettings, ThePanelsSwitchTheStoredSettingOnAndOff) {
    returning_player();
    struct Place {
        int scene;
        const char* open;
        const char* holder;
    };
    for (const Place& p :
         {Place{scenes::kMainMenu, "Canvas/Lautstaerke", "Canvas/Volume/Card/Vorlesen"},
          Place{scenes::kGrownUps, "Canvas/Vorlesen", "Canvas/VorlesenPanel/Card/Schalter"}}) {
        SCOPED_TRACE(p.holder);
        prefs().remove(game::keys::read_aloud);
        load(p.scene);
        press(p.open);
        frames(1);
        EXPECT_TRUE(object(p.holder).active_in_hierarchy());
        EXPECT_FALSE(ticked(p.holder));
        engine.events().take();

        press(std::string(p.holder) + "/Schalter");
        frames(1);
        EXPECT_EQ(prefs().get_int(game::keys::read_aloud), 1);
        EXPECT_TRUE(ticked(p.holder));
        EXPECT_EQ(said(), std::vector<std::string>{"speak en \"Read questions aloud\""});

        press(std::string(p.holder) + "/Schalter");
        frames(1);
        EXPECT_TRUE(prefs().has(game::keys::read_aloud));
        EXPECT_EQ(prefs().get_int(game::keys::read_aloud), 0);
        EXPECT_FALSE(ticked(p.holder));
        EXPECT_TRUE(said().empty());

        // A store switched on elsewhere shows ticked.
        prefs().set_int(game::keys::read_aloud, 1);
        load(p.scene);
        EXPECT_TRUE(ticked(p.holder));
    }
}

// The first-run card offers reading aloud up to the age of six, beside "Done", and reads
// itself at a press of its speaker.
TEST_F(ReadAloudSettings, TheFirstRunCardOffersItToYoungChildrenAndReadsItself) {
    prefs().set_int("anfang", 2);
    prefs().set_int("sprache", 2);
    load(scenes::kMainMenu);
    const std::string card = "Canvas/Onboarding/Card";
    engine::Object& age = object(card + "/AgeRow/Slider");
    struct Case {
        float age;
        bool offered;
        float done_x;
    };
    for (const Case c :
         {Case{6, true, 340}, Case{7, false, 0}, Case{3, true, 340}, Case{16, false, 0}}) {
        SCOPED_TRACE(c.age);
        ASSERT_TRUE(look::set_slider_value(age, c.age));
        frames(1);
        EXPECT_EQ(object(card + "/Vorlesen/Schalter").active_self(), c.offered);
        EXPECT_FLOAT_EQ(object(card + "/Fertig").local_position().x, c.done_x);
    }
    ASSERT_TRUE(look::set_slider_value(age, 5));
    frames(1);
    press(card + "/Vorlesen/Schalter");
    EXPECT_EQ(prefs().get_int(game::keys::read_aloud), 1);
    engine.events().take();

    press(card + "/KarteVorlesen");
    EXPECT_EQ(said(), std::vector<std::string>{"speak en \"Welcome! Your name. AGE: 5.\""});
}

}  // namespace
