// Sumi stands on every children's screen, in a pose of its own, and never on a control: on
// the phones and in a desktop window, in German and in Russian.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "scenes/Catalogue.h"
#include "scenes/Sumi.h"
#include "tests/app/desktop/Pictures.h"
#include "tests/app/desktop/ScreenWalk.h"
#include "tests/support/Look.h"

namespace {

// The comparisons are strict, so rectangles that only share an edge do not meet: one spanning x 0
// to 10 and one starting at x 10 give false.
bool meet(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(MascotPlace, SumiIsOnEveryChildrensScreenAndOnNoControl) {
    struct Screen {
        int index;
        scenes::MascotPose pose;
        bool tablet = false;  // shown on tablets only
    };
    const Screen screens[] = {
        {scenes::kMainMenu, scenes::MascotPose::Waiting},
        {scenes::kModeSelection, scenes::MascotPose::Happy},
        {scenes::kLevelMapPhone, scenes::MascotPose::Waiting},
        {scenes::kLevelMapTablet, scenes::MascotPose::Waiting, true},
        {scenes::kPractice, scenes::MascotPose::Cheering},
        {scenes::kDailyChallenge, scenes::MascotPose::Cheering},
    };
    // A null entry stands for the desktop window. The last entry also decides which pictures are
    // saved at the end of the loop.
    const std::vector<const desktop::DeviceProfile*> devices = {
        nullptr, desktop::find_profile("android-phone"), desktop::find_profile("notched-phone"),
        desktop::find_profile("ipad"), desktop::find_profile("android-tablet")};
    for (const desktop::DeviceProfile* device : devices) {
        const bool tablet_device =
            device != nullptr &&
            (std::string(device->name) == "ipad" || std::string(device->name) == "android-tablet");
        for (int language : {1, 5}) {
            for (const Screen& screen : screens) {
                // Tablets run only the tablet map, and the desktop and phones run only the other
                // five screens. That makes one screen per language on a tablet and five elsewhere.
                if (screen.tablet != tablet_device) continue;
                SCOPED_TRACE(std::string(device ? device->name : "desktop") + " lang " +
                             std::to_string(language) + " scene " + std::to_string(screen.index));
                // Each combination gets its own engine, so no preferences or scene carry over. The
                // device and the player's settings are put in place before the scene is loaded.
                engine::Engine engine;
                engine.log().set_echo(false);
                scenes::register_all(engine.scenes());
                engine.device().set(desktop::device_info(nullptr, device));
                walk::settled_player(engine, language);
                ASSERT_TRUE(engine.scenes().load_now(screen.index));
                engine.frame(1.0f / 60.0f);
                engine::Scene& scene = *engine.scenes().active();
                engine::Component* sumi = look::first(scene, "Mascot");
                // An ASSERT ends the whole test, leaving the remaining combinations unchecked,
                // while the EXPECTs below let the loops go on.
                ASSERT_NE(sumi, nullptr);
                EXPECT_EQ(static_cast<scenes::MascotPose>(look::get_enum(*sumi, "pose")),
                          screen.pose);

                // Half the profile's size keeps its shape with a quarter of the pixels to draw; a
                // 2048 x 1536 screen would become 1024 x 768.
                pictures::Canvas canvas(device ? device->width / 2 : 1280,
                                        device ? device->height / 2 : 720);
                if (device != nullptr) {
                    const desktop::SafeFractions safe =
                        desktop::safe_fractions(desktop::device_info(nullptr, device));
                    canvas.renderer().set_safe_area(SDL_FRect{safe.x, safe.y, safe.w, safe.h});
                }
                canvas.draw(scene);
                SDL_FRect at;
                // The rectangle comes from the drawing just done, so this has to follow draw(). It
                // is in the canvas's pixels, like those of the controls below.
                ASSERT_TRUE(canvas.renderer().drawn_rect(&look::object_of(*sumi), at));
                // Wholly in the picture...
                EXPECT_GE(at.x, 0.0f);
                EXPECT_GE(at.y, 0.0f);
                EXPECT_LE(at.x + at.w, static_cast<float>(canvas.width()));
                EXPECT_LE(at.y + at.h, static_cast<float>(canvas.height()));
                // ...and on none of the screen's controls.
                for (engine::Object* o : walk::objects(scene)) {
                    // Sumi may overlap objects that take no input, and inactive ones are left out.
                    if (!look::has_handlers(*o) || !o->active_in_hierarchy()) continue;
                    SDL_FRect r;
                    // A control that was not drawn has no rectangle to compare, and r is unset
                    // then.
                    if (!canvas.renderer().drawn_rect(o, r)) continue;
                    EXPECT_FALSE(meet(at, r)) << walk::path_of(*o);
                }
                // Only the last device in language 5 gets here, and as a tablet it runs one
                // screen, so a single picture is saved.
                if (device == devices.back() && language == 5) {
                    canvas.save("sumi_" + std::to_string(screen.index));
                }
            }
        }
    }
}

}  // namespace
