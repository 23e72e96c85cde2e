/*
 * Keeps the daily challenge's lock and a game-data record in step with their listeners.
 * DailyChallenges holds the challenge; this model sets its lock, has it saved and then raises the
 * event. The four count setters share one path through setCount, which stores, announces and
 * queues a save. CoinManager is handed the same record, so both work on one object.
 */
#include "models/UserModel.h"

#include <string>

#include "GameContext.h"
#include "engine/runtime/Analytics.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/LocalDateTime.h"
#include "engine/runtime/Services.h"
#include "events/AppEvent.h"
#include "models/CoinManager.h"
#include "models/UserDataModel.h"
#include "services/DailyChallenges.h"

namespace {
constexpr std::int64_t DEFAULT_SKIPS = 5;
constexpr std::int64_t DEFAULT_HOUR_GLASSES = 5;
}  // namespace

UserModel& UserModel::getInstance() { return GameContext::current().user(); }

UserModel::UserModel() {
    _dressingListener = addEventListener(
        DRESSING_UPDATE_EVENT, [this](const engine::Event& event) { dressingUpdated(event); });
    _gameData = std::make_shared<PlayerGameData>();
    // The record must exist before these setters write through it. A count of 0 is taken as unset
    // and becomes 5, while 3 would stay 3.
    skips(_gameData->skips != 0 ? _gameData->skips : DEFAULT_SKIPS);
    hourGlasses(_gameData->hourGlasses != 0 ? _gameData->hourGlasses : DEFAULT_HOUR_GLASSES);
    settings().initialise();
    CoinManager::getInstance().initialise(_gameData);
    // Runs once the next challenge has been drawn, so the lock it clears is the new day's.
    DailyChallenges::setDayOverHandler([] { getInstance().lockDailyChallenge(false); });
}

bool UserModel::lockDailyChallenge() {
    std::shared_ptr<DailyChallengeVO> challenge = DailyChallenges::todaysChallenge();
    // A stop between paying the prize and storing the lock leaves the prize's mark in the player
    // document: that challenge is done.
    if (!challenge->locked() && UserDataModel::getInstance().isDailyPrizeClaimed(
                                    DailyChallenges::challengeKey(*challenge))) {
        // This read can therefore save and notify. The lock is set before the event goes out, so a
        // listener asking again does not come back here.
        lockDailyChallenge(true);
    }
    return challenge->locked();
}

void UserModel::lockDailyChallenge(bool locked) {
    DailyChallenges::todaysChallenge()->setLocked(locked);
    DailyChallenges::save();
    dispatchEventWith(AppEvent::DAILY_CHALLENGE_LOCKED);
}

SettingsManager& UserModel::settings() { return SettingsManager::getInstance(); }

void UserModel::startRound() { _lifeCount = MAX_LIVES; }

void UserModel::skips(std::int64_t value) {
    setCount(&PlayerGameData::skips, value, AppEvent::SKIP_UPDATE);
}

void UserModel::hourGlasses(std::int64_t value) {
    setCount(&PlayerGameData::hourGlasses, value, AppEvent::HOURGLASS_UPDATE);
}

void UserModel::hints(std::int64_t value) {
    setCount(&PlayerGameData::hints, value, AppEvent::HINT_UPDATE);
}

void UserModel::batteries(std::int64_t value) {
    setCount(&PlayerGameData::batteries, value, AppEvent::BATTERY_UPDATE);
}

void UserModel::setCount(std::int64_t PlayerGameData::*field, std::int64_t value,
                         const char* event) {
    // 0 is accepted, so a count can run out. Listeners already read the new value, and the save
    // queued after them carries their changes to the record too.
    if (value < 0) return;
    (*_gameData).*field = value;
    dispatchEventWith(event);
    queueSave();
}

void UserModel::queueSave() const {
    if (engine::Analytics* analytics = engine::services().analytics) {
        analytics->queueSave(_gameData->toRecord());
    }
}

void UserModel::updateFreeCoinsEarnedStatus() {
    auto today = engine::LocalDateTime::fromWallMs(engine::services().clock->wallMs());
    // Day and month are not padded: 5 March 2024 gives "5-3-2024-true".
    _gameData->freeCoinsEarned = std::to_string(today.day()) + "-" + std::to_string(today.month()) +
                                 "-" + std::to_string(today.year()) + "-true";
}

void UserModel::dressingUpdated(const engine::Event& event) {
    if (const auto* list = event.dataAs<nlohmann::json>()) {
        // Invalid UTF-8 is replaced, as the default handler would throw out of the listener.
        _gameData->pindoDressing =
            list->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}
