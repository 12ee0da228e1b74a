/*
 * Checks the mode selection scene by storing preferences or describing a device, loading the
 * scene, and reading back its labels, fields and the active scene. The preferences and the device
 * are set before load(), and each new case loads the scene again. The tile paths are built from
 * one name table, so expected values are matched to tiles by position. After a press that leaves
 * the scene, one frame is run before the active scene is read.
 */
#include <string>

#include "engine/platform/Device.h"
#include "engine/prefs/PreferenceStore.h"
#include "tests/scenes/support/MenuScenes.h"
#include "tests/support/Look.h"

namespace {

class ModeSelection : public MenuScenes {};

const char* const kModeTiles[7] = {"Multiplication", "Addition", "Subtraction", "Division",
                                   "Squares",        "Roots",    "Mixed"};

// Six of the seven totals are stored. The one left out is Roots, sixth in kModeTiles, which must
// then show 0. The negative and the largest 32-bit value must appear as stored, neither clamped
// nor shortened.
TEST_F(ModeSelection, ShowsTheStarTotalOfEveryMode) {
    prefs().set_int("sternemulti", 12);
    prefs().set_int("sterneadd", 3);
    prefs().set_int("sternesub", 105);
    prefs().set_int("sternedivi", -4);
    prefs().set_int("sternepot", 1);
    prefs().set_int("sternegem", 2147483647);
    load(scenes::kModeSelection);
    const char* expected[7] = {"12", "3", "105", "-4", "1", "0", "2147483647"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(text(std::string("Canvas/Modes/") + kModeTiles[i] + "/Stars/Total"), expected[i])
            << kModeTiles[i];
    }
}

TEST_F(ModeSelection, AgeLineAndBackCaptionFollowTheLanguage) {
    struct Case {
        int sprache;
        bool has_age;
        const char* age;
        const char* back;
    };
    // The stored age 11 must show as 8, and a missing age as -3, which fits 0 - 3. The languages 0
    // and 7 expect the same English texts as 2.
    const Case cases[] = {{1, true, "ALTER:8", "Zurück zum Menü"},
                          {2, true, "AGE:8", "Back to menu"},
                          {1, false, "ALTER:-3", "Zurück zum Menü"},
                          {7, false, "AGE:-3", "Back to menu"},
                          {0, true, "AGE:8", "Back to menu"}};
    for (const Case& c : cases) {
        // Removes the age stored by the previous case. Otherwise the rows without an age would
        // still find 11 and show 8.
        prefs().clear();
        prefs().set_int("sprache", c.sprache);
        if (c.has_age) prefs().set_int("spalter", 11);
        load(scenes::kModeSelection);
        EXPECT_EQ(text("Canvas/Age"), c.age) << c.sprache;
        EXPECT_EQ(text("Canvas/Back/Text"), c.back) << c.sprache;
        EXPECT_EQ(look::get_int(*look::first(scene(), "modiauswahl"), "alter3"),
                  c.has_age ? 8 : -3);
    }
}

TEST_F(ModeSelection, ModeNamesAreTranslatedExceptAdditionAndDivision) {
    struct Case {
        int sprache;
        const char* names[7];
    };
    // The columns follow kModeTiles. Object names stay English and just the label changes, so in
    // the third row the tile Canvas/Modes/Roots must read "Raíces".
    const Case cases[] = {
        {1,
         {"Multiplikation", "Addition", "Subtraktion", "Division", "Quadratzahlen", "Wurzeln",
          "Gemischt"}},
        {2,
         {"Multiplication", "Addition", "Subtraction", "Division", "Squares", "Square roots",
          "Mixed"}},
        {3, {"Multiplicación", "Addition", "Resta", "Division", "Cuadrados", "Raíces", "Mixto"}},
    };
    for (const Case& c : cases) {
        prefs().set_int("sprache", c.sprache);
        load(scenes::kModeSelection);
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(text(std::string("Canvas/Modes/") + kModeTiles[i] + "/Name"), c.names[i])
                << "sprache " << c.sprache;
        }
    }
}

engine::DeviceInfo device(const char* platform, const char* model, int w, int h, float dpi) {
    engine::DeviceInfo d;
    d.platform = platform;
    d.model = model;
    d.width = w;
    d.height = h;
    d.dpi = dpi;
    // The safe area covers the whole screen, so no cutout takes part in these cases.
    d.safe_area = {0, 0, static_cast<float>(w), static_cast<float>(h)};
    return d;
}

TEST_F(ModeSelection, ChoosingAModeStoresItAndOpensTheMapOfTheDeviceClass) {
    struct Device {
        engine::DeviceInfo info;
        int map;
    };
    const Device devices[] = {
        {device("Linux", "Desktop", 1920, 1080, 96.0f), scenes::kLevelMapPhone},
        {device("Android", "Phone", 2400, 1080, 400.0f), scenes::kLevelMapPhone},
        {device("Android", "Tablet", 1920, 1200, 224.0f), scenes::kLevelMapTablet},
        {device("iOS", "iPad13,4", 2388, 1668, 264.0f), scenes::kLevelMapTablet},
    };
    // Position and stored number differ: Subtraction is the third tile but stores 4, Division the
    // fourth but stores 3.
    const int modes[7] = {1, 2, 4, 3, 5, 6, 2107};  // in the order of kModeTiles
    for (const Device& d : devices) {
        for (int i = 0; i < 7; ++i) {
            engine.device().set(d.info);
            load(scenes::kModeSelection);
            press(std::string("Canvas/Modes/") + kModeTiles[i]);
            // The mode is read before a frame runs, so the press itself must store it. The scene
            // change is checked after the frame.
            EXPECT_EQ(prefs().get_int("modus"), modes[i]);
            frames(1);
            EXPECT_EQ(active(), d.map) << d.info.model << " " << kModeTiles[i];
        }
    }
}

TEST_F(ModeSelection, TabletHidesTheEdgeDecoration) {
    engine.device().set(device("Android", "Tablet", 1920, 1200, 224.0f));
    load(scenes::kModeSelection);
    EXPECT_EQ(look::get_int(*look::first(scene(), "istablet"), "x"), 2);
    EXPECT_FALSE(object("Canvas/Decor").active_self());

    // The same test loads the scene again as a phone, which shows that the decoration is hidden by
    // device class and not missing altogether.
    engine.device().set(device("Android", "Phone", 2400, 1080, 400.0f));
    load(scenes::kModeSelection);
    EXPECT_EQ(look::get_int(*look::first(scene(), "istablet"), "x"), 0);
    EXPECT_TRUE(object("Canvas/Decor").active_self());
}

TEST_F(ModeSelection, BackReturnsToTheMainMenu) {
    load(scenes::kModeSelection);
    press("Canvas/Back");
    frames(1);
    EXPECT_EQ(active(), scenes::kMainMenu);
}

}  // namespace
