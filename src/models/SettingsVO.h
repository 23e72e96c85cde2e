// The player's settings as a record of the analytics service: the music switch alone.
#pragma once

#include <string>

#include "engine/runtime/AnalyticsRecord.h"

class SettingsVO {
public:
    static constexpr const char* TYPE = "SettingsVO";
    static constexpr const char* IDENTITY = "player-settings";

    // The record as the analytics service keeps it.
    engine::AnalyticsRecord toRecord() const;
    // A loaded record; a missing or non-boolean music field reads as music on.
    static SettingsVO fromRecord(const engine::AnalyticsRecord& record);

    std::string identity;
    bool music = true;
};
