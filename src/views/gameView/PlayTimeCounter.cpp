#include "views/gameView/PlayTimeCounter.h"

#include "engine/animation/DelayedCall.h"
#include "engine/animation/Juggler.h"
#include "engine/runtime/Services.h"
#include "models/SettingsManager.h"

PlayTimeCounter::PlayTimeCounter() {
    engine::Juggler* juggler = engine::services().juggler;
    if (juggler == nullptr) return;
    _second = std::make_shared<engine::DelayedCall>(
        1.0, [this] { tick(); }, 0);
    _run = juggler->add(_second, _lifetime.token());
}

PlayTimeCounter::~PlayTimeCounter() {
    if (_unwritten > 0) SettingsManager::getInstance().addPlayedSeconds(0, true);
}

void PlayTimeCounter::tick() {
    const bool write = ++_unwritten >= WRITE_EVERY_SECONDS;
    SettingsManager::getInstance().addPlayedSeconds(1, write);
    if (write) _unwritten = 0;
}
