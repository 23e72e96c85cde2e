/*
 * Changes the coin count of a shared player record, queues its save and announces the new count.
 * initialise() must supply the record first; until then the getters answer 0 and changes are
 * ignored.
 */
#include "models/CoinManager.h"

#include <cstdlib>
#include <utility>

#include "GameContext.h"
#include "engine/runtime/Analytics.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Services.h"
#include "events/AppEvent.h"

namespace {
constexpr std::int64_t DAILY_COINS = 10;
constexpr std::int64_t DAY_MS = 86400000;
}  // namespace

CoinManager& CoinManager::getInstance() { return GameContext::current().coins(); }

void CoinManager::initialise(std::shared_ptr<PlayerGameData> record) {
    _record = std::move(record);
    if (!_record) return;
    std::int64_t now = engine::services().clock->wallMs();
    if (!_record->lastFreeCoins || daysBetween(*_record->lastFreeCoins, now) >= 1) {
        // The date is set before the coins are added, because increaseBy() queues the save and the
        // record must already carry the new date.
        _record->lastFreeCoins = now;
        increaseBy(DAILY_COINS);
    } else {
        dispatchEventWith(AppEvent::COIN_UPDATE);
    }
}

void CoinManager::increaseBy(std::int64_t value, bool announce) { changeBy(value, announce); }

void CoinManager::decreaseBy(std::int64_t value) { changeBy(-value, true); }

void CoinManager::changeBy(std::int64_t value, bool announce) {
    if (!_record) return;
    _record->coinsAvailable += value;
    if (engine::Analytics* analytics = engine::services().analytics) {
        analytics->queueSave(_record->toRecord());
    }
    if (announce) dispatchEventWith(AppEvent::COIN_UPDATE);
}

std::int64_t CoinManager::coinsAvailable() const { return _record ? _record->coinsAvailable : 0; }

std::int64_t CoinManager::highestCoinScore() const {
    return _record ? _record->highestCoinScore : 0;
}

void CoinManager::highestCoinScore(std::int64_t score) {
    // Writes to the record only: unlike changeBy(), it queues no save and raises no event.
    if (_record) _record->highestCoinScore = score;
}

std::int64_t CoinManager::daysBetween(std::int64_t firstMs, std::int64_t secondMs) {
    std::int64_t difference = std::llabs(secondMs - firstMs);
    // Adding half a day makes the integer division round: 12 hours give 86400000 / 86400000 = 1,
    // while 11 hours give 0.
    return (difference + DAY_MS / 2) / DAY_MS;
}
