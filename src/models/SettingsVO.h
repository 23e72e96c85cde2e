// The player's settings: the music switch, mirrored to the analytics service, and what a grown-up
// sets in the grown-ups' corner, kept on the device in a record of their own with the time played
// today. The defaults are the game's own rules.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/runtime/AnalyticsRecord.h"

class SettingsVO {
public:
    static constexpr const char* TYPE = "SettingsVO";
    static constexpr const char* IDENTITY = "player-settings";

    static constexpr const char* PACE_STANDARD = "standard";
    static constexpr const char* PACE_RELAXED = "relaxed";
    static constexpr const char* PACE_UNHURRIED = "unhurried";
    static constexpr int VOLUME_STEPS = 5;
    static constexpr int DAILY_LIMITS[] = {0, 15, 30, 45, 60};

    // The record as the analytics service keeps it: the music switch alone.
    engine::AnalyticsRecord toRecord() const;
    // A loaded record; a missing or non-boolean music field reads as music on.
    static SettingsVO fromRecord(const engine::AnalyticsRecord& record);

    // What the device keeps: every field but the music mirror and the identity.
    nlohmann::json toJson() const;
    // Read back from the device: a field that is missing or out of its range keeps its default.
    static SettingsVO fromJson(const nlohmann::json& stored);

    // How many times the game's own question time a question gets: 1, 2 or 3.
    int paceFactor() const;
    // The volume factor of a step from 1 to VOLUME_STEPS: the top step plays as the game always
    // did.
    static double volumeOfStep(int step);
    // The daily limit in seconds, 0 when there is none.
    int dailyLimitSeconds() const { return dailyLimitMinutes * 60; }

    std::string identity;
    bool music = true;
    bool soundEffects = true;
    int musicVolume = VOLUME_STEPS;
    int effectsVolume = VOLUME_STEPS;
    std::string pace = PACE_STANDARD;
    bool showAnswer = false;
    bool clearKeys = false;
    int dailyLimitMinutes = 0;
    // The local day ("2027-01-02") that the played seconds count, and the day a grown-up reopened
    // the tiles after the limit, if any.
    std::string playedDay;
    int playedTodaySeconds = 0;
    std::string reopenedDay;
};
