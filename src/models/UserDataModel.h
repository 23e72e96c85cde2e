// The player document of the child playing: coins, power-ups, costumes, the music switch and,
// per game, levels and scores. Read from the local store when the child starts playing; every
// change is written back whole and flushed before the operation returns, then mirrored into the
// analytics player record.
#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "models/PowerUpTable.h"
#include "models/vo/GameBaseVO.h"

class UserDataModel : public engine::EventDispatcher {
public:
    // Raised on the model when a power-up count differs from the last one announced, whatever
    // changed it, so that every label showing a count can follow.
    static constexpr const char* POWER_UPS_UPDATE = "power_ups_update";

    static constexpr const char* BONUS_SKIP = PowerUpTable::SKIP.key;
    static constexpr const char* BONUS_HOUR_GLASS = PowerUpTable::HOUR_GLASS.key;
    static constexpr const char* BONUS_HINT = PowerUpTable::HINT.key;
    static constexpr const char* BONUS_BATTERIES = PowerUpTable::BATTERY.key;

    // What reaching a level for the first time pays.
    static constexpr std::int64_t LEVEL_UNLOCK_COINS = 200;

    // The first child's record; PlayerRoster names the others'.
    static constexpr const char* RECORD_NAME = "user_data_pindo_v2";
    static constexpr const char* PROPERTY_NAME = "jsonstring";

    // The first call reads the document of the child playing (PlayerRoster) from the store
    // (engine::services().store) and, on a first run, writes the first-run document.
    static UserDataModel& getInstance();
    // Another child starts playing: their document is read from `recordName` (written first
    // when it holds none). The music switch is the device's and stays as it was.
    void useRecord(const std::string& recordName);
    const std::string& recordName() const { return _recordName; }
    UserDataModel(const UserDataModel&) = delete;
    UserDataModel& operator=(const UserDataModel&) = delete;

    // The device's switch: kept in the first child's document too, which the next start reads.
    void setPindoMusic(bool flag);
    bool getPindoMusic() const;

    // The document's own objects, not copies: changes made through them reach the device with
    // the next write of any operation.
    nlohmann::json& getPindoCostumes();
    void addPindoCostumes(const std::string& part, const std::string& value);
    // The same for every part given (part -> value), in one write.
    void addPindoCostumes(const std::map<std::string, std::string>& values);
    nlohmann::json& getPurchasedCostumes();
    // Appends the value to the part's list, duplicates included.
    void addPurchasedPindoCostumes(const std::string& part, const std::string& value);

    // Coins never fall below 0.
    void addCoins(std::int64_t count);
    void removeCoins(std::int64_t count);
    std::int64_t getCoins() const;

    // `type` is one of the BONUS_ names; any other type reads 0 and changes nothing.
    void addBonus(std::int64_t count, const std::string& type);
    std::int64_t getBonus(const std::string& type) const;
    // Takes one away; a count of 0 stays 0.
    void removeABonus(const std::string& type);

    // A purchase is one write, so that no crash can take the coins without the item or hand out
    // the item for nothing. With fewer than `price` coins nothing changes and false is returned.
    // Records the costume as owned in `part` and takes the price.
    bool buyCostume(const std::string& part, const std::string& name, std::int64_t price);
    // Adds one power-up of `type` (one of the BONUS_ names) and takes the price.
    bool buyBonus(const std::string& type, std::int64_t price);

    // Per game id; an id without an entry reads as a game never played and changes nothing.
    std::int64_t getHighScore(const std::string& gameId) const;
    std::int64_t getRoundScore(const std::string& gameId) const;
    // The level texts, "1" when missing or empty.
    std::string getuserLevel(const std::string& gameId) const;
    std::string getPlayingLevel(const std::string& gameId) const;
    // Plays `level` next and unlocks it when it is numerically above the highest unlocked one.
    void setPlayingLevel(const std::string& gameId, const std::string& level);
    // The same, for a level reached in play: when it unlocks a level never reached before, its
    // LEVEL_UNLOCK_COINS are added in the same write, so the level and its reward are stored
    // together or not at all. Returns whether it unlocked.
    bool raisePlayingLevel(const std::string& gameId, const std::string& level);

    // Pays a daily challenge's prize (`bonusType` one of the BONUS_ names, or nullptr for coins)
    // and marks the challenge `challengeKey` (the moment it was drawn) paid, in one write. A
    // challenge counts as paid when it is the one marked or was drawn on the marked one's local
    // day or before, so that a clock set back never pays a day twice; then nothing is paid and
    // false is returned.
    bool claimDailyPrize(const std::string& challengeKey, const char* bonusType,
                         std::int64_t amount);
    bool isDailyPrizeClaimed(const std::string& challengeKey) const;
    // Sets the running score in memory only: the next write carries it.
    void resetRoundScore(const std::string& gameId, std::int64_t score);

    // After an answer: a correct one adds `score` to the running score and lifts the high score
    // when the running score passes it. When the running score reaches the playing level's
    // threshold, the next level is played (and unlocked with its coins, as raisePlayingLevel
    // does) in the same write, so a stop never keeps the score without the level it earned.
    // Writes either way.
    void setScore(const GameBaseVO& question, std::int64_t score) {
        setScore(question.id(), question.isAnsCorrect(), score);
    }
    void setScore(const std::string& gameId, bool isAnsCorrect, std::int64_t score);

    // A fresh first-run document that keeps the music switch, written after the stored one has
    // been kept aside as an unreadable one would be. False, with nothing changed, when the stored
    // document could not be kept aside; false too when the fresh one could not be written.
    bool startAgain();

    // Copies the headline values into the analytics service's current player record and queues
    // its save; does nothing before the service has a player record.
    void saveCustomPlayerData();

    // The whole document as the game holds it.
    const nlohmann::json& document() const { return _data; }
    // Whether the last write reached the device, and if not, why.
    bool lastWriteSucceeded() const { return _lastWriteError.empty(); }
    const std::string& lastWriteError() const { return _lastWriteError; }

private:
    friend class GameContext;
    UserDataModel();
    void load();
    void startFirstRun();
    bool keepStoredTextAside();
    void write();
    void announcePowerUpChanges();
    void writeMusicToFirstChild(bool flag);
    // Plays `level` in memory, unlocking it with LEVEL_UNLOCK_COINS when it is above the highest
    // unlocked one; returns whether it unlocked.
    bool playLevel(nlohmann::json& entry, const std::string& level);
    void moveOnWhenThresholdReached(const std::string& gameId, nlohmann::json& entry,
                                    std::int64_t round);
    // Takes `price` off the coins in memory when there are enough; false otherwise.
    bool debit(std::int64_t price);
    void appendPurchase(const std::string& part, const std::string& value);

    nlohmann::json* game(const std::string& gameId);
    const nlohmann::json* game(const std::string& gameId) const;
    nlohmann::json& gameData() { return _data["gameData"]; }
    const nlohmann::json& gameData() const { return _data.at("gameData"); }

    std::string _recordName;
    nlohmann::json _data;
    // The power-up counts, in the table's order, as last announced.
    std::vector<std::int64_t> _announcedPowerUps;
    // A stored text that could not be read must be copied aside before it is overwritten.
    bool _asidePending = false;
    std::string _lastWriteError;
};
