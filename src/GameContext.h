// Everything one run of the game holds once: the models, the sound manager, the asset loader, the
// advertising, the launcher, the level table, the state its classes of static functions keep
// (today's challenge, the screen owners, the question generator, the timed things, the Mixed
// Bag's shared record) and an engine context with the services and the clocks. MathsApp makes
// one; a test makes its own, so nothing an earlier run left behind reaches it. Every
// getInstance() answers the current context's instance, made there on first use.
#pragma once

#include <optional>

#include "engine/runtime/EngineContext.h"
#include "engine/runtime/Parts.h"

class AppModel;
class PlayerRoster;
class UserDataModel;
class UserModel;
class CoinManager;
class SettingsManager;
class SoundManager;
class AssetLoader;
class AdView;
class GameLauncher;
class LevelConfig;
namespace engine {
class LocalClock;
}

class GameContext {
public:
    // Makes this context current, with an engine context of its own that starts with the
    // services of the current one.
    GameContext();
    // Destroys what it made, the last made first, and puts the enclosing context back; contexts
    // end in the reverse order of their making.
    ~GameContext();
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

    // The context made last that still lives. A program that made none gets one for the whole
    // process (a programmer error that a debug build stops at).
    static GameContext& current();

    engine::EngineContext& engine() {
        return _engine ? *_engine : engine::EngineContext::current();
    }

    AppModel& appModel();
    PlayerRoster& roster();
    UserDataModel& userData();
    UserModel& user();
    CoinManager& coins();
    SettingsManager& settings();
    SoundManager& sound();
    AssetLoader& assets();
    AdView& ads();
    GameLauncher& launcher();
    const LevelConfig& levels();
    // What the app pauses as a whole: the game's screens, their pop-ups and the launcher's
    // delays run on clocks under this one, under the stage's (without a stage, on the services'
    // timers). Made on first use.
    engine::LocalClock& clock();

    // The state of type T that a class of static functions keeps for the run, made on first use.
    template <class T>
    T& part() {
        return _parts.get<T>();
    }

private:
    struct ProcessTag {};
    explicit GameContext(ProcessTag);
    template <class T>
    T& made();

    GameContext* _enclosing = nullptr;
    // Empty in the process's context, which uses whatever engine context is current.
    std::optional<engine::EngineContext> _engine;
    engine::Parts _parts;
};
