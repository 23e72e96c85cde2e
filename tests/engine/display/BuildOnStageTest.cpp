/*
 * Checks that a BuildOnStage member runs its function once, either when its sprite first reaches a
 * stage or earlier on request.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/display/BuildOnStage.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"

using namespace engine;

namespace {
struct Panel : Sprite {
    int builds = 0;
    float widthAtBuild = 0;
    // Declared after the two fields its function writes, so they are initialised before it exists.
    // A width of -1 records a build without a stage.
    BuildOnStage build{*this, [this] {
                           ++builds;
                           widthAtBuild = stage() ? stage()->stageWidth() : -1;
                       }};
};
}  // namespace

TEST(BuildOnStage, BuildsOnceOnTheFirstAdditionToTheStage) {
    Stage stage(200, 100);
    Sprite holder;
    auto* panel = holder.addChild(std::make_unique<Panel>());
    EXPECT_EQ(panel->builds, 0) << "a parent off the stage is not the stage";
    auto* parent = stage.addChild(std::make_unique<Sprite>());
    // The panel moves from a holder off the stage to a parent already on it, which triggers the
    // build.
    parent->addChild(holder.removeChild(panel));
    EXPECT_EQ(panel->builds, 1);
    EXPECT_FLOAT_EQ(panel->widthAtBuild, 200);
    auto kept = parent->removeChild(panel);
    parent->addChild(std::move(kept));
    EXPECT_EQ(panel->builds, 1);
    EXPECT_TRUE(panel->build.built());
}

TEST(BuildOnStage, BuildingEarlyMakesTheStageAdditionBuildNothing) {
    Stage stage(200, 100);
    auto panel = std::make_unique<Panel>();
    panel->build.now();
    EXPECT_FLOAT_EQ(panel->widthAtBuild, -1);
    auto* shown = stage.addChild(std::move(panel));
    // Still the one build from now(), so widthAtBuild stays -1.
    EXPECT_EQ(shown->builds, 1);
}
