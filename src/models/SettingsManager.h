// Keeps the player's settings record of the analytics service: loaded once per start, and a
// switch-off of the music mirrored to it. Raises "settings_update" on itself.
#pragma once

#include <optional>
#include <string>

#include "engine/events/EventDispatcher.h"
#include "engine/runtime/Handle.h"
#include "engine/runtime/Lifetime.h"
#include "models/SettingsVO.h"

class SettingsManager : public engine::EventDispatcher {
public:
    static SettingsManager& getInstance();

    // Starts from new settings (music on) and asks the analytics service for the stored record;
    // one that arrives replaces them and "settings_update" follows 1000 ms later. A failed load,
    // whatever its error, leaves the defaults and nothing else happens.
    void initialise();

    // The setting's value as text ("true"), or none when it is false, empty or unknown; so music
    // switched off reads as none.
    std::optional<std::string> getSetting(const std::string& name) const;
    // Set the music switch, queue a save of the record as "player-settings" and raise
    // "settings_update".
    void musicOn();
    void musicOff();

    const SettingsVO& settings() const { return _settings; }

private:
    friend class GameContext;
    SettingsManager() = default;
    void loaded(const engine::AnalyticsRecord* record, int error);
    void setMusic(bool music);

    SettingsVO _settings;
    engine::Handle _updateTimer;
    engine::Lifetime _lifetime;
};
