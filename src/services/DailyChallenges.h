// Today's challenge of the child playing: drawn when a day's first read finds none, kept in the
// store record "appSettings" at "/" (property "dailyChallenge" for the first child, see
// PlayerRoster::challengeProperty), counted down each second to the next local midnight and
// replaced there.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "models/DailyChallengeVO.h"

class DailyChallenges {
public:
    static constexpr const char* RECORD_NAME = "appSettings";
    static constexpr const char* RECORD_PATH = "/";
    static constexpr const char* PROPERTY_NAME = "dailyChallenge";

    DailyChallenges() = delete;

    // Today's challenge. The run's first read takes the stored one if it is of today and
    // one the draw could make (one that cannot be read counts as none, its bytes kept aside);
    // with none, a new one is drawn and saved. Starts the countdown when none runs. The pointer
    // stays valid after the challenge is replaced, but then names the old one.
    static std::shared_ptr<DailyChallengeVO> todaysChallenge();
    // Another child plays: the next read takes their challenge. The countdown runs on.
    static void reloadForPlayer();
    // The time left as HH:MM:SS, as last computed.
    static const std::string& timeRemainingText();
    // Counts down to the next local midnight: a tick each second, the text computed at once.
    static void startCountDown();
    // The day is over: stops the countdown, draws and saves the new day's challenge (which
    // starts the countdown to the following midnight) and calls the day-over handler.
    static void resetDC();
    // Called at the end of each day with the new challenge in place. The player state model
    // installs it to unlock the challenge and raise "daily_challenge_locked"; this service never
    // calls the model itself.
    static void setDayOverHandler(std::function<void()> handler);
    // Writes today's challenge into the record and flushes it; false when it is not on the device.
    static bool save();
    // What names a challenge among all days': the moment it was drawn.
    static std::string challengeKey(const DailyChallengeVO& challenge);

    // Today's challenge as the driver shows it: every key of the stored JSON plus
    // "timeRemaining".
    static nlohmann::json summary();

private:
    struct State;
    static State& state();
    static void loadStored();
    static std::shared_ptr<DailyChallengeVO> draw();
    static void tick();
};
