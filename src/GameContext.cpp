#include "GameContext.h"

#include <cassert>
#include <memory>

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

GameContext::GameContext() : _enclosing(innermost) {
    _engine.emplace();
    innermost = this;
}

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
