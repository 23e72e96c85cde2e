/*
 * Adds one second to the settings per tick of the screen's clock, asking for a write on every
 * fifteenth.
 */
#include "views/gameView/PlayTimeCounter.h"

#include "engine/animation/DelayedCall.h"
#include "engine/animation/LocalClock.h"
#include "models/SettingsManager.h"

PlayTimeCounter::PlayTimeCounter(engine::LocalClock& clock) {
    _second = std::make_shared<engine::DelayedCall>(
        1.0, [this] { tick(); }, 0);
    _run = clock.juggler().add(_second, _lifetime.token());
}

PlayTimeCounter::~PlayTimeCounter() {
    // Adds no time, only writes out the seconds counted since the last write.
    if (_unwritten > 0) SettingsManager::getInstance().addPlayedSeconds(0, true);
}

void PlayTimeCounter::tick() {
    const bool write = ++_unwritten >= WRITE_EVERY_SECONDS;
    SettingsManager::getInstance().addPlayedSeconds(1, write);
    if (write) _unwritten = 0;
}
