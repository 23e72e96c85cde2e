#include "models/SettingsManager.h"

#include "GameContext.h"
#include "engine/runtime/Analytics.h"
#include "engine/runtime/Services.h"
#include "engine/runtime/Timers.h"
#include "events/AppEvent.h"

SettingsManager& SettingsManager::getInstance() { return GameContext::current().settings(); }

void SettingsManager::initialise() {
    _settings = SettingsVO();
    engine::Analytics* analytics = engine::services().analytics;
    if (analytics == nullptr) return;
    analytics->load(SettingsVO::TYPE, SettingsVO::IDENTITY,
                    {_lifetime.token(), [this](const engine::AnalyticsRecord* record, int error) {
                         loaded(record, error);
                     }});
}

void SettingsManager::loaded(const engine::AnalyticsRecord* record, int error) {
    if (error != 0 || record == nullptr) return;
    _settings = SettingsVO::fromRecord(*record);
    engine::Timers* timers = engine::services().timers;
    if (timers == nullptr) return;
    _updateTimer = timers->after(1000, [this] { dispatchEventWith(AppEvent::SETTINGS_UPDATE); });
}

std::optional<std::string> SettingsManager::getSetting(const std::string& name) const {
    if (name == "music" && _settings.music) return "true";
    return std::nullopt;
}

void SettingsManager::musicOn() { setMusic(true); }

void SettingsManager::musicOff() { setMusic(false); }

void SettingsManager::setMusic(bool music) {
    _settings.music = music;
    _settings.identity = SettingsVO::IDENTITY;
    if (engine::Analytics* analytics = engine::services().analytics) {
        analytics->queueSave(_settings.toRecord());
    }
    dispatchEventWith(AppEvent::SETTINGS_UPDATE);
}
