// Keeps the player's settings: the record of the analytics service, loaded once per start, with a
// switch-off of the music mirrored to it; and the grown-ups' settings with the time played today,
// kept on the device in a record of their own, read at start and written at every change.
// Raises "settings_update" on itself.
#pragma once

#include <optional>
#include <string>

#include "engine/events/EventDispatcher.h"
#include "engine/runtime/Handle.h"
#include "engine/runtime/Lifetime.h"
#include "models/SettingsVO.h"

class SettingsManager : public engine::EventDispatcher {
public:
    static constexpr const char* RECORD_NAME = "player_settings_pindo";
    static constexpr const char* PROPERTY_NAME = "settings";

    static SettingsManager& getInstance();

    // Reads the grown-ups' settings from the device (defaults when there are none), then asks the
    // analytics service for the stored record; the music switch of one that arrives replaces
    // ours and "settings_update" follows 1000 ms later. A failed load, whatever its error, leaves
    // the settings as they are and nothing else happens.
    void initialise();

    // The setting's value as text ("true"), or none when it is false, empty or unknown; so music
    // switched off reads as none.
    std::optional<std::string> getSetting(const std::string& name) const;
    // Set the music switch, queue a save of the record as "player-settings" and raise
    // "settings_update".
    void musicOn();
    void musicOff();

    const SettingsVO& settings() const { return _settings; }

    // The grown-ups' settings; each is written to the device and announced at once. Values out of
    // range are refused (false).
    void setSoundEffects(bool on);
    bool setMusicVolume(int step);
    bool setEffectsVolume(int step);
    bool setPace(const std::string& pace);
    void setShowAnswer(bool on);
    void setClearKeys(bool on);
    bool setDailyLimitMinutes(int minutes);

    // Seconds of play on the device's local day now (0 after midnight).
    int playedTodaySeconds() const;
    // Adds play; `writeNow` false keeps it in memory until the next write.
    void addPlayedSeconds(int seconds, bool writeNow);
    // Whether today's play has reached the daily limit and no grown-up reopened the tiles today.
    bool isDailyLimitReached() const;
    // A grown-up reopens the tiles for the rest of today.
    void reopenToday();

    // Whether the last write reached the device, and if not, why.
    const std::string& lastWriteError() const { return _lastWriteError; }

private:
    friend class GameContext;
    SettingsManager() = default;
    void loaded(const engine::AnalyticsRecord* record, int error);
    void setMusic(bool music);
    void readStored();
    void changed();
    void write();
    static std::string today();

    SettingsVO _settings;
    std::string _lastWriteError;
    engine::Handle _updateTimer;
    engine::Lifetime _lifetime;
};
