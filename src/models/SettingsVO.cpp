/*
 * Converts the settings to and from an analytics record.
 */
#include "models/SettingsVO.h"

engine::AnalyticsRecord SettingsVO::toRecord() const {
    return {TYPE, identity, {{"music", music}}};
}

SettingsVO SettingsVO::fromRecord(const engine::AnalyticsRecord& record) {
    SettingsVO settings;
    settings.identity = record.identity;
    auto music = record.fields.find("music");
    // The type is checked first because get<bool>() throws on other values; otherwise the default
    // stays.
    if (music != record.fields.end() && music->is_boolean()) settings.music = music->get<bool>();
    return settings;
}
