#include "scenes/LoadingPanel.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/language/looadinglanguage.h"
#include "game/shell/load.h"
#include "scenes/Art.h"
#include "scenes/Kit.h"

namespace scenes {

namespace {

// Above every other part of a screen, so a load never shows half-covered.
constexpr int kLoaderLayer = 100;

}  // namespace

engine::Object& loading_panel(engine::Scene& scene, engine::Object& canvas, int arm) {
    using namespace kit::palette;
    auto& loader = kit::group(scene, canvas, "Loader", {0, 0}, {1920, 1080});
    loader.set_layer(kLoaderLayer);

    auto& panel = kit::panel(scene, loader, "LoadingPanel", {0, 0}, {1920, 1080}, grape, 0.0f);
    if (auto* image = panel.get<engine::Image>()) {
        image->set_gradient(grape, sea);
    }
    kit::picture(scene, panel, "Cloud1", art::cloud, {-640, -330}, {420, 220},
                 engine::Color::rgb(255, 255, 255, 120));
    kit::picture(scene, panel, "Cloud2", art::cloud, {650, 320}, {380, 200},
                 engine::Color::rgb(255, 255, 255, 100));
    kit::picture(scene, panel, "Star", art::star, {0, -250}, {200, 200});

    auto& caption = kit::label(scene, panel, "Caption", "LADEN", {0, -60}, {1200, 160}, 120, white);
    caption.set_outline(6.0f, shade);
    auto& bar = kit::bar(scene, panel, "ProgressBar", {0, 110}, {1100, 70}, sun);
    bar.set_value(0.0f);
    auto& percent = kit::label(scene, panel, "Percent", "0 %", {0, 220}, {600, 100}, 64, white);
    percent.set_outline(4.0f, shade);
    panel.set_active(false);

    auto& l = loader.add<game::load>();
    l.loadingscreen = &panel;
    l.slider = &bar;
    l.progresstext = &percent;
    l.laden = arm;

    // The caption component sits on the active loader object so that the caption is in the
    // right language when the scene starts, not only once the panel first shows.
    auto& language = loader.add<game::looadinglanguage>();
    language.loading = &caption;
    return loader;
}

}  // namespace scenes
