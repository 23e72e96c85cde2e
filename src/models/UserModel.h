// The model of the running app beside the player document: the daily challenge's lock is set
// and announced here ("daily_challenge_locked"), it holds the settings manager, and it keeps the
// player's game-data record with the analytics service. None of its counters are the coins and
// power-ups the player sees; those are the player document's.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/events/EventDispatcher.h"
#include "engine/runtime/Handle.h"
#include "models/PlayerGameData.h"
#include "models/SettingsManager.h"

class UserModel : public engine::EventDispatcher {
public:
    static constexpr int MAX_LIVES = 3;
    static constexpr const char* DRESSING_UPDATE_EVENT = "dressingUpdateEvent";

    // The first call builds the model: it listens for "dressingUpdateEvent" on itself (payload:
    // the dressing list as nlohmann::json), sets skips and hour-glasses to 5, loads the settings,
    // grants the daily coins of the game-data record and installs the daily challenge service's
    // day-over handler, which unlocks the new day's challenge.
    static UserModel& getInstance();

    // Whether today's challenge is done; reading it may draw today's challenge. A challenge whose
    // prize the player document shows paid is locked here.
    bool lockDailyChallenge();
    // Sets today's challenge's lock, saves the challenge and raises "daily_challenge_locked".
    void lockDailyChallenge(bool locked);

    SettingsManager& settings();

    // The model's own life count back to MAX_LIVES; the game screens keep their own lives.
    void startRound();
    int lifeCount() const { return _lifeCount; }

    // The game-data record's power-up counts. Writing one ignores a negative value; otherwise it
    // stores it, raises its "..._update" event and queues a save of the record.
    std::int64_t skips() const { return _gameData->skips; }
    void skips(std::int64_t value);
    std::int64_t hourGlasses() const { return _gameData->hourGlasses; }
    void hourGlasses(std::int64_t value);
    std::int64_t hints() const { return _gameData->hints; }
    void hints(std::int64_t value);
    std::int64_t batteries() const { return _gameData->batteries; }
    void batteries(std::int64_t value);

    // Records today's local date as "D-M-YYYY-true" in the game-data record, without saving it.
    void updateFreeCoinsEarnedStatus();

    const PlayerGameData& gameData() const { return *_gameData; }

private:
    friend class GameContext;
    UserModel();
    void setCount(std::int64_t PlayerGameData::*field, std::int64_t value, const char* event);
    void queueSave() const;
    void dressingUpdated(const engine::Event& event);

    std::shared_ptr<PlayerGameData> _gameData;
    int _lifeCount = MAX_LIVES;
    engine::Handle _dressingListener;
};
