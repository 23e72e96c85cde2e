// The headless app for tests of the game's controls and screens, in a game context of its own: a
// 720 by 1280 native stage (360 by 640 units) on virtual time, the game's fonts and pictures,
// recorded sound, and a player document in memory.
#pragma once

#include <string>
#include <vector>

#include "GameContext.h"
#include "engine/backends/headless/HeadlessHost.h"
#include "engine/runtime/FixedDevice.h"
#include "engine/runtime/MemoryLocalStore.h"
#include "engine/runtime/RecordingAnalytics.h"
#include "engine/runtime/RecordingSound.h"

class GameScene {
public:
    GameScene();
    ~GameScene();
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    engine::Stage& stage() { return host.stage(); }
    void advance(double ms) { host.advance(ms); }
    // Taps the topmost visible, touchable object of that name; false when there is none.
    bool tap(const std::string& name) { return host.tap(name); }
    // The text of the text field of that name ("" when there is none).
    std::string textOf(const std::string& name);
    // How many visible objects of that name are on the stage.
    int countNamed(const std::string& name);
    // The visible objects of that name on the stage, in drawing order.
    std::vector<engine::DisplayObject*> shownNamed(const std::string& name);
    // The ids of the sounds played since the last call.
    std::vector<std::string> takeSounds();
    const std::string& boldFont() const;

    GameContext context;
    engine::HeadlessHost host;
    engine::RecordingSound sound{host.clock()};
    engine::MemoryLocalStore store;
    engine::RecordingAnalytics analytics;
    engine::FixedDevice device;
};
