/*
 * Keeps the app's settings in memory, along with the time played today and whether the daily limit
 * was lifted. Start-up reads the local store first and then takes the music setting from the
 * analytics service when its answer arrives. Most setters go through changed(), which writes to
 * the store and then dispatches SETTINGS_UPDATE; the music setting is sent to analytics instead.
 */
#include "models/SettingsManager.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "GameContext.h"
#include "engine/runtime/Analytics.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/LocalDateTime.h"
#include "engine/runtime/LocalStore.h"
#include "engine/runtime/Services.h"
#include "engine/runtime/Timers.h"
#include "events/AppEvent.h"

SettingsManager& SettingsManager::getInstance() { return GameContext::current().settings(); }

void SettingsManager::initialise() {
    _settings = SettingsVO();
    // Read before the remote load is started, so the stored settings are in place whenever
    // loaded() runs, and remain in use if there is no analytics service.
    readStored();
    engine::Analytics* analytics = engine::services().analytics;
    if (analytics == nullptr) return;
    analytics->load(SettingsVO::TYPE, SettingsVO::IDENTITY,
                    {_lifetime.token(), [this](const engine::AnalyticsRecord* record, int error) {
                         loaded(record, error);
                     }});
}

void SettingsManager::readStored() {
    engine::LocalStore* store = engine::services().store;
    if (store == nullptr) return;
    const nlohmann::json* stored = store->open(RECORD_NAME).get(PROPERTY_NAME);
    // With nothing stored, the defaults set by initialise() stay.
    if (stored != nullptr) _settings = SettingsVO::fromJson(*stored);
}

void SettingsManager::loaded(const engine::AnalyticsRecord* record, int error) {
    // A failed load or an absent record leaves the settings as they were, with no event.
    if (error != 0 || record == nullptr) return;
    SettingsVO remote = SettingsVO::fromRecord(*record);
    // Only these two fields are taken over; copying the whole remote value would overwrite the
    // settings read from the device.
    _settings.identity = remote.identity;
    _settings.music = remote.music;
    engine::Timers* timers = engine::services().timers;
    if (timers == nullptr) return;
    // The event is sent later by the timer, not from within the load callback. Without timers the
    // new values are held but no event goes out.
    _updateTimer = timers->after(1000, [this] { dispatchEventWith(AppEvent::SETTINGS_UPDATE); });
}

std::optional<std::string> SettingsManager::getSetting(const std::string& name) const {
    // Music that is off and a name that isn't known both give nullopt, so a caller can't tell them
    // apart.
    if (name == "music" && _settings.music) return "true";
    return std::nullopt;
}

void SettingsManager::musicOn() { setMusic(true); }

void SettingsManager::musicOff() { setMusic(false); }

void SettingsManager::setMusic(bool music) {
    _settings.music = music;
    // Set before toRecord(), so the save carries the same identity that initialise() loads by.
    _settings.identity = SettingsVO::IDENTITY;
    if (engine::Analytics* analytics = engine::services().analytics) {
        analytics->queueSave(_settings.toRecord());
    }
    dispatchEventWith(AppEvent::SETTINGS_UPDATE);
}

void SettingsManager::setSoundEffects(bool on) {
    _settings.soundEffects = on;
    changed();
}

// Steps run from 1 to VOLUME_STEPS. Anything else, 0 included, returns false with nothing changed,
// written or dispatched.
bool SettingsManager::setMusicVolume(int step) {
    if (step < 1 || step > SettingsVO::VOLUME_STEPS) return false;
    _settings.musicVolume = step;
    changed();
    return true;
}

bool SettingsManager::setEffectsVolume(int step) {
    if (step < 1 || step > SettingsVO::VOLUME_STEPS) return false;
    _settings.effectsVolume = step;
    changed();
    return true;
}

bool SettingsManager::setPace(const std::string& pace) {
    // Only the three known paces are stored; other text is refused and the current pace stays.
    if (pace != SettingsVO::PACE_STANDARD && pace != SettingsVO::PACE_RELAXED &&
        pace != SettingsVO::PACE_UNHURRIED) {
        return false;
    }
    _settings.pace = pace;
    changed();
    return true;
}

void SettingsManager::setShowAnswer(bool on) {
    _settings.showAnswer = on;
    changed();
}

void SettingsManager::setClearKeys(bool on) {
    _settings.clearKeys = on;
    changed();
}

bool SettingsManager::setDailyLimitMinutes(int minutes) {
    const auto& limits = SettingsVO::DAILY_LIMITS;
    // The minutes must be one of the listed limits, not merely lie between two of them.
    if (std::find(std::begin(limits), std::end(limits), minutes) == std::end(limits)) return false;
    _settings.dailyLimitMinutes = minutes;
    changed();
    return true;
}

int SettingsManager::playedTodaySeconds() const {
    // The stored seconds belong to playedDay, so 1,200 seconds from yesterday read as 0 today,
    // even before addPlayedSeconds() resets them.
    return _settings.playedDay == today() ? _settings.playedTodaySeconds : 0;
}

// The first call on a new day starts the count again from zero. Negative seconds add nothing. With
// writeNow false the time is held in memory until a later write(), and no event is sent in either
// case.
void SettingsManager::addPlayedSeconds(int seconds, bool writeNow) {
    const std::string day = today();
    if (_settings.playedDay != day) {
        _settings.playedDay = day;
        _settings.playedTodaySeconds = 0;
    }
    _settings.playedTodaySeconds += std::max(0, seconds);
    if (writeNow) write();
}

bool SettingsManager::isDailyLimitReached() const {
    const int limit = _settings.dailyLimitSeconds();
    // A limit of 0 means none. Playing exactly up to the limit counts as reached, unless the limit
    // was lifted today.
    return limit > 0 && playedTodaySeconds() >= limit && _settings.reopenedDay != today();
}

void SettingsManager::reopenToday() {
    // Stores the day rather than a flag, so the limit applies again tomorrow without anything
    // having to reset it.
    _settings.reopenedDay = today();
    changed();
}

void SettingsManager::changed() {
    // Written first, so the store has been updated, or the error noted, by the time listeners run.
    write();
    dispatchEventWith(AppEvent::SETTINGS_UPDATE);
}

void SettingsManager::write() {
    engine::LocalStore* store = engine::services().store;
    if (store == nullptr) {
        _lastWriteError = "no local store";
        return;
    }
    engine::LocalRecord& record = store->open(RECORD_NAME);
    record.set(PROPERTY_NAME, _settings.toJson());
    _lastWriteError = record.flush() ? "" : record.lastError();
}

std::string SettingsManager::today() {
    const engine::Clock* clock = engine::services().clock;
    // The day is empty text when there is no clock.
    if (clock == nullptr) return {};
    engine::LocalDateTime now = engine::LocalDateTime::fromWallMs(clock->wallMs());
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", now.year(), now.month(), now.day());
    return text;
}
