/*
 * Converts the settings between the object the game reads, the analytics record and the JSON
 * object kept on the device. The record carries the music switch and the JSON object the rest, so
 * neither restores everything by itself. Both readers start from a default object and overwrite
 * only what arrives in the right type; the JSON reader also checks volumes, pace, daily limit and
 * played seconds.
 */
#include "models/SettingsVO.h"

#include <algorithm>
#include <iterator>

namespace {

// Leaves the field untouched when the key is absent, the type differs or the check refuses the
// value, so the caller's default stands. A whole number stored as 3.0 is a float to the JSON
// library and is refused too.
template <class T, class Check>
void readField(const nlohmann::json& stored, const char* name, T& field, Check valid) {
    auto found = stored.find(name);
    if (found == stored.end()) return;
    if constexpr (std::is_same_v<T, bool>) {
        if (found->is_boolean()) field = found->get<bool>();
    } else if constexpr (std::is_same_v<T, int>) {
        if (found->is_number_integer() && valid(found->get<int>())) field = found->get<int>();
    } else {
        if (found->is_string() && valid(found->get<std::string>()))
            field = found->get<std::string>();
    }
}

bool anyText(const std::string&) { return true; }
bool anyFlag(bool) { return true; }

}  // namespace

engine::AnalyticsRecord SettingsVO::toRecord() const {
    return {TYPE, identity, {{"music", music}}};
}

SettingsVO SettingsVO::fromRecord(const engine::AnalyticsRecord& record) {
    SettingsVO settings;
    settings.identity = record.identity;
    auto music = record.fields.find("music");
    if (music != record.fields.end() && music->is_boolean()) settings.music = music->get<bool>();
    return settings;
}

// The key names must match those in fromJson(), which silently keeps the default for a key it does
// not find.
nlohmann::json SettingsVO::toJson() const {
    return {{"soundEffects", soundEffects},
            {"musicVolume", musicVolume},
            {"effectsVolume", effectsVolume},
            {"pace", pace},
            {"showAnswer", showAnswer},
            {"clearKeys", clearKeys},
            {"dailyLimitMinutes", dailyLimitMinutes},
            {"playedDay", playedDay},
            {"playedTodaySeconds", playedTodaySeconds},
            {"reopenedDay", reopenedDay}};
}

SettingsVO SettingsVO::fromJson(const nlohmann::json& stored) {
    SettingsVO settings;
    if (!stored.is_object()) return settings;
    auto step = [](int value) { return value >= 1 && value <= VOLUME_STEPS; };
    auto pace = [](const std::string& value) {
        return value == PACE_STANDARD || value == PACE_RELAXED || value == PACE_UNHURRIED;
    };
    auto limit = [](int value) {
        return std::find(std::begin(DAILY_LIMITS), std::end(DAILY_LIMITS), value) !=
               std::end(DAILY_LIMITS);
    };
    readField(stored, "soundEffects", settings.soundEffects, anyFlag);
    readField(stored, "musicVolume", settings.musicVolume, step);
    readField(stored, "effectsVolume", settings.effectsVolume, step);
    readField(stored, "pace", settings.pace, pace);
    readField(stored, "showAnswer", settings.showAnswer, anyFlag);
    readField(stored, "clearKeys", settings.clearKeys, anyFlag);
    readField(stored, "dailyLimitMinutes", settings.dailyLimitMinutes, limit);
    readField(stored, "playedDay", settings.playedDay, anyText);
    readField(stored, "playedTodaySeconds", settings.playedTodaySeconds,
              [](int value) { return value >= 0; });
    readField(stored, "reopenedDay", settings.reopenedDay, anyText);
    return settings;
}

int SettingsVO::paceFactor() const {
    if (pace == PACE_RELAXED) return 2;
    if (pace == PACE_UNHURRIED) return 3;
    return 1;
}

// The cast comes before the division, since 3 / 5 in whole numbers would be 0 rather than 0.6.
// Steps outside the range are clamped, so 0 gives 0.2 and 9 gives 1.0.
double SettingsVO::volumeOfStep(int step) {
    return static_cast<double>(std::clamp(step, 1, VOLUME_STEPS)) / VOLUME_STEPS;
}
