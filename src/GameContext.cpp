/*
 * Keeps a stack of game contexts, linked through the enclosing pointer, and hands out the
 * instances that belong to the innermost one. The accessors funnel into one template that builds
 * an instance on first request and stores it in the context's parts. The app clock is kept the
 * same way, wrapped in a small holder that picks its time source when it is made.
 */
#include "GameContext.h"

#include <cassert>
#include <memory>

#include "engine/animation/LocalClock.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Services.h"
#include "models/AppModel.h"
#include "models/CoinManager.h"
#include "models/LevelConfig.h"
#include "models/PlayerRoster.h"
#include "models/SettingsManager.h"
#include "models/UserDataModel.h"
#include "models/UserModel.h"
#include "utils/AdView.h"
#include "utils/AssetLoader.h"
#include "utils/SoundManager.h"
#include "views/gameView/GameLauncher.h"

namespace {
GameContext* innermost = nullptr;
}  // namespace

// The enclosing context is read before innermost changes, and innermost changes only after the
// engine context has been made, so an exception there leaves the old context current.
GameContext::GameContext() : _enclosing(innermost) {
    _engine.emplace();
    innermost = this;
}

// Leaves innermost null and the engine context empty, so contexts made later do not count this one
// as enclosing.
GameContext::GameContext(ProcessTag) {}

GameContext::~GameContext() {
    assert(innermost == this && "game contexts end in the reverse order of their making");
    // What the instances release on their way out still finds them and this engine context.
    _parts.clear();
    innermost = _enclosing;
}

GameContext& GameContext::current() {
    if (innermost) return *innermost;
    assert(false && "the game's single instances need a GameContext made before their first use");
    static GameContext* process = new GameContext(ProcessTag{});
    return *process;
}

template <class T>
T& GameContext::made() {
    // The instance is created with new inside a member of this class, so a constructor open only
    // to GameContext as a friend works; make_unique could not reach it.
    return _parts.get<T>([] { return std::unique_ptr<T>(new T()); });
}

AppModel& GameContext::appModel() { return made<AppModel>(); }
PlayerRoster& GameContext::roster() { return made<PlayerRoster>(); }
UserDataModel& GameContext::userData() { return made<UserDataModel>(); }
UserModel& GameContext::user() { return made<UserModel>(); }
CoinManager& GameContext::coins() { return made<CoinManager>(); }
SettingsManager& GameContext::settings() { return made<SettingsManager>(); }
SoundManager& GameContext::sound() { return made<SoundManager>(); }
AssetLoader& GameContext::assets() { return made<AssetLoader>(); }
AdView& GameContext::ads() { return made<AdView>(); }
GameLauncher& GameContext::launcher() { return made<GameLauncher>(); }
const LevelConfig& GameContext::levels() { return made<LevelConfig>(); }

namespace {
struct AppClock {
    std::unique_ptr<engine::LocalClock> clock = make();
    static std::unique_ptr<engine::LocalClock> make() {
        engine::Services& services = engine::services();
        if (services.stage) return std::make_unique<engine::LocalClock>(services.stage->clock());
        // Tests of the game's parts without a stage: on the services' timers, with no frames.
        assert(services.clock && services.timers && "the app's clock needs a stage or timers");
        return std::make_unique<engine::LocalClock>(*services.clock, *services.timers);
    }
};
}  // namespace

engine::LocalClock& GameContext::clock() { return *made<AppClock>().clock; }
