#pragma once

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "game/menus/auswahlmenue.h"
#include "game/run/mmultip.h"
#include "game/run/slider.h"
#include "game/run/timer.h"
#include "tests/scenes/support/LevelRunScene.h"

// The level-run scene with its run components by their classes, for the tests that look
// inside them.
class LevelRunFixture : public LevelRunScene {
  protected:
    /// Finds the run's components again (after a start or a reload).
    void bind() override {
        LevelRunScene::bind();
        engine::Scene& s = scene();
        multi = s.first<game::mmultip>();
        clock = s.first<game::timer>();
        bar = s.first<game::slider>();
        auto menus = s.all<game::auswahlmenue>();
        ASSERT_NE(multi, nullptr);
        ASSERT_NE(clock, nullptr);
        ASSERT_NE(bar, nullptr);
        ASSERT_EQ(menus.size(), 2u);
        won_menu = menus[0];
        lost_menu = menus[1];
    }

    game::mmultip* multi = nullptr;
    game::timer* clock = nullptr;
    game::slider* bar = nullptr;
    game::auswahlmenue* won_menu = nullptr;
    game::auswahlmenue* lost_menu = nullptr;
};
