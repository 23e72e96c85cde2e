/*
 * Holds one player's document in memory, answers questions about coins, power-ups, levels, scores
 * and costumes from it, and saves it whole to the local store. Changing methods edit the JSON tree
 * and then call write(), which saves, passes the figures to analytics and raises an event when a
 * power-up count moved. resetRoundScore() and the references returned by the costume getters
 * change memory only, until the next write. A stored text that cannot be read is set aside before
 * anything overwrites it; while that fails, _asidePending holds back saving.
 */
#include "models/UserDataModel.h"

#include <cmath>
#include <limits>
#include <optional>

#include "GameContext.h"
#include "engine/runtime/Analytics.h"
#include "engine/runtime/LocalDateTime.h"
#include "engine/runtime/LocalStore.h"
#include "engine/runtime/NumberText.h"
#include "engine/runtime/Services.h"
#include "models/CustomPlayer.h"
#include "models/GameTable.h"
#include "models/LevelConfig.h"
#include "models/PlayerRoster.h"
#include "models/UserDataDocument.h"

using nlohmann::json;

namespace {

// Overflow needs both operands to have the same sign, so the sign of b alone tells which end was
// passed.
std::int64_t saturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<std::int64_t>::max()
                 : std::numeric_limits<std::int64_t>::min();
}

std::int64_t saturatingSubtract(std::int64_t a, std::int64_t b) {
    // The smallest value has no positive counterpart, so it cannot be negated. For a negative a
    // the plain difference fits: -1 minus the smallest value is exactly the largest.
    if (b == std::numeric_limits<std::int64_t>::min()) {
        return a >= 0 ? std::numeric_limits<std::int64_t>::max() : a - b;
    }
    return saturatingAdd(a, -b);
}

// A level text as a number: empty is 0 and anything that is not a number is NaN, so a
// comparison with it never holds.
double levelNumber(const json& level) {
    if (!level.is_string()) return std::nan("");
    const std::string& text = level.get_ref<const std::string&>();
    if (text.empty()) return 0;
    return engine::NumberText::read(text).value_or(std::nan(""));
}

// An unknown game, a missing level and an empty one read alike as "1".
std::string levelOrFirst(const json* game, const char* key) {
    if (game == nullptr) return "1";
    auto found = game->find(key);
    if (found == game->end() || !found->is_string() || *found == "") return "1";
    return found->get<std::string>();
}

std::int64_t scoreOf(const json* game, const char* key) {
    if (game == nullptr || !game->contains("scoreData")) return 0;
    const json& scores = (*game)["scoreData"];
    return scores.is_object() && scores.contains(key) ? UserDataDocument::toCount(scores[key]) : 0;
}

// The challenge whose prize was paid last, kept in the document so the prize and its mark are
// one write. Every challenge of that day or an earlier one counts as paid: a clock set back
// draws another challenge for a day already done, and it must not pay again.
constexpr const char* DAILY_PRIZE_KEY = "dailyPrizePaid";

// The local calendar day of a challenge key (the moment it was drawn) as a number that orders
// days, 20270104 for 4 January 2027; none for a key that is no such moment.
std::optional<int> dayOfKey(const std::string& key) {
    std::optional<engine::LocalDateTime> drawn = engine::LocalDateTime::parse(key);
    if (!drawn) return std::nullopt;
    return drawn->year() * 10000 + drawn->month() * 100 + drawn->day();
}

void ensureObject(json& value) {
    if (!value.is_object()) value = json::object();
}

}  // namespace

UserDataModel& UserDataModel::getInstance() { return GameContext::current().userData(); }

UserDataModel::UserDataModel()
    : _recordName(PlayerRoster::documentRecord(PlayerRoster::getInstance().currentPlayer().colour)),
      _data(UserDataDocument::defaults()) {
    load();
    announcePowerUpChanges();
}

// The music switch is carried over from the document being left. The pending mark and the last
// error belong to the old record, so they are cleared before load(), which may set them again. The
// old document is not written here, so a change held only in memory must be written before the
// switch.
void UserDataModel::useRecord(const std::string& recordName) {
    if (recordName == _recordName) return;
    const bool music = getPindoMusic();
    _recordName = recordName;
    _asidePending = false;
    _lastWriteError.clear();
    _data = UserDataDocument::defaults();
    load();
    // In memory only: the next write of this child's document carries it.
    gameData()["music"] = music;
    announcePowerUpChanges();
}

// No store, no stored text and unreadable text all lead to the first-run values. A readable
// document is repaired in memory only and reaches the store with the next write.
void UserDataModel::load() {
    engine::LocalStore* store = engine::services().store;
    if (store == nullptr) return startFirstRun();
    const json* stored = store->open(_recordName).get(PROPERTY_NAME);
    if (stored == nullptr || *stored == "") return startFirstRun();
    std::optional<json> document;
    if (stored->is_string()) {
        document = UserDataDocument::parse(stored->get_ref<const std::string&>());
    }
    if (!document) {
        // If keeping the text aside fails here, startFirstRun() goes through write(), which tries
        // once more and leaves the stored text alone when that fails too.
        _asidePending = !keepStoredTextAside();
        return startFirstRun();
    }
    _data = std::move(*document);
    UserDataDocument::repair(_data);
}

void UserDataModel::startFirstRun() {
    _data = UserDataDocument::firstRun();
    write();
}

// Does not test the store for null; both callers do so first. On failure the message stays in
// _lastWriteError, which write() then leaves in place.
bool UserDataModel::keepStoredTextAside() {
    std::string where;
    if (engine::services().store->keepAside(_recordName, engine::LocalStore::kDefaultPath, where)) {
        return true;
    }
    _lastWriteError = "unreadable player document not kept aside, so not overwritten: " + where;
    engine::services().store->reportFailure(_recordName, engine::LocalStore::kDefaultPath,
                                            "not kept aside", _lastWriteError);
    return false;
}

bool UserDataModel::startAgain() {
    engine::LocalStore* store = engine::services().store;
    if (store == nullptr) return false;
    std::string where;
    // The document in memory is replaced only after the stored text has been kept aside, so a
    // failure leaves the player's state as it was.
    if (!store->keepAside(_recordName, engine::LocalStore::kDefaultPath, where)) {
        store->reportFailure(_recordName, engine::LocalStore::kDefaultPath, "not kept aside",
                             "player document not kept aside, so not started again: " + where);
        return false;
    }
    const bool music = getPindoMusic();
    _data = UserDataDocument::firstRun();
    gameData()["music"] = music;
    // The text was kept aside above, so write() must not do it again, as it would if an earlier
    // failure had left the mark set.
    _asidePending = false;
    write();
    return lastWriteSucceeded();
}

// Each call first retries a pending set-aside, and the document is saved only when none is left
// waiting. Analytics and the power-up event follow whether or not the save succeeded, since they
// report the state in memory.
void UserDataModel::write() {
    engine::LocalStore* store = engine::services().store;
    if (store != nullptr && _asidePending) _asidePending = !keepStoredTextAside();
    if (store == nullptr) {
        _lastWriteError = "no local store";
    } else if (!_asidePending) {
        engine::LocalRecord& record = store->open(_recordName);
        record.set(PROPERTY_NAME, UserDataDocument::serialise(_data));
        _lastWriteError = record.flush() ? "" : record.lastError();
    }
    saveCustomPlayerData();
    announcePowerUpChanges();
}

void UserDataModel::announcePowerUpChanges() {
    std::vector<std::int64_t> counts;
    for (const PowerUpTable::Row* row : PowerUpTable::ROWS) counts.push_back(getBonus(row->key));
    if (counts == _announcedPowerUps) return;
    // The counts are remembered before the event goes out, so a listener that causes another write
    // finds them equal and does not set off the same event again.
    _announcedPowerUps = std::move(counts);
    dispatchEventWith(POWER_UPS_UPDATE);
}

void UserDataModel::setPindoMusic(bool flag) {
    gameData()["music"] = flag;
    write();
    writeMusicToFirstChild(flag);
}

// The document of the roster's first player carries the switch too, so a change made under another
// player is copied there. Nothing is done when that player is the current one, whose document
// write() has handled, or when the document is missing or unreadable: none is created here.
void UserDataModel::writeMusicToFirstChild(bool flag) {
    const PlayerRoster& roster = PlayerRoster::getInstance();
    const std::string first = PlayerRoster::documentRecord(roster.players().front().colour);
    engine::LocalStore* store = engine::services().store;
    if (first == _recordName || store == nullptr) return;
    engine::LocalRecord& record = store->open(first);
    const json* stored = record.get(PROPERTY_NAME);
    std::optional<json> document;
    if (stored != nullptr && stored->is_string()) {
        document = UserDataDocument::parse(stored->get_ref<const std::string&>());
    }
    if (!document) return;
    UserDataDocument::repair(*document);
    (*document)["gameData"]["music"] = flag;
    record.set(PROPERTY_NAME, UserDataDocument::serialise(*document));
    record.flush();
}

bool UserDataModel::getPindoMusic() const {
    // at() throws for a missing member, so this relies on the defaults and repair() having put
    // "music" in place.
    const json& music = gameData().at("music");
    return music.is_boolean() ? music.get<bool>() : true;
}

json& UserDataModel::getPindoCostumes() { return gameData()["pindoCostumes"]; }

void UserDataModel::addPindoCostumes(const std::string& part, const std::string& value) {
    json& costumes = getPindoCostumes();
    ensureObject(costumes);
    costumes[part] = {{"part", part}, {"value", value}};
    write();
}

// Stores the whole set with one write; parts not in the map keep their value.
void UserDataModel::addPindoCostumes(const std::map<std::string, std::string>& values) {
    json& costumes = getPindoCostumes();
    ensureObject(costumes);
    for (const auto& [part, value] : values) costumes[part] = {{"part", part}, {"value", value}};
    write();
}

json& UserDataModel::getPurchasedCostumes() { return gameData()["purchasedCostumes"]; }

void UserDataModel::addPurchasedPindoCostumes(const std::string& part, const std::string& value) {
    appendPurchase(part, value);
    write();
}

// Changes memory only, so buyCostume() can save the purchase and the payment together.
void UserDataModel::appendPurchase(const std::string& part, const std::string& value) {
    json& purchases = getPurchasedCostumes();
    ensureObject(purchases);
    json& list = purchases[part];
    if (!list.is_array()) list = json::array();
    list.push_back(value);
}

// A negative price is refused, since subtracting it would add coins. The change stays in memory
// until the caller writes: with 100 coins, a price of 30 leaves 70, while 101 returns false and
// leaves 100.
bool UserDataModel::debit(std::int64_t price) {
    if (price < 0 || getCoins() < price) return false;
    gameData()["coins"] = getCoins() - price;
    return true;
}

bool UserDataModel::buyCostume(const std::string& part, const std::string& name,
                               std::int64_t price) {
    if (!debit(price)) return false;
    appendPurchase(part, name);
    write();
    return true;
}

bool UserDataModel::buyBonus(const std::string& type, std::int64_t price) {
    // The type is checked before debit() runs, so an unknown power-up costs nothing.
    if (!UserDataDocument::isBonusType(type) || !debit(price)) return false;
    gameData()["bonus"][type] = saturatingAdd(getBonus(type), 1);
    write();
    return true;
}

// A negative count takes coins away, but not below 0: 50 coins and -80 give 0. At the upper end
// the sum stays at the 64-bit maximum.
void UserDataModel::addCoins(std::int64_t count) {
    gameData()["coins"] = std::max<std::int64_t>(0, saturatingAdd(getCoins(), count));
    write();
}

void UserDataModel::removeCoins(std::int64_t count) {
    gameData()["coins"] = std::max<std::int64_t>(0, saturatingSubtract(getCoins(), count));
    write();
}

std::int64_t UserDataModel::getCoins() const {
    return UserDataDocument::toCount(gameData().at("coins"));
}

void UserDataModel::addBonus(std::int64_t count, const std::string& type) {
    if (UserDataDocument::isBonusType(type)) {
        gameData()["bonus"][type] = std::max<std::int64_t>(0, saturatingAdd(getBonus(type), count));
    }
    write();
}

std::int64_t UserDataModel::getBonus(const std::string& type) const {
    const json& bonus = gameData().at("bonus");
    // The contains() test is needed because operator[] on a const JSON object must not be given an
    // absent key.
    if (!UserDataDocument::isBonusType(type) || !bonus.contains(type)) return 0;
    return UserDataDocument::toCount(bonus[type]);
}

void UserDataModel::removeABonus(const std::string& type) {
    if (UserDataDocument::isBonusType(type)) {
        gameData()["bonus"][type] = std::max<std::int64_t>(getBonus(type) - 1, 0);
    }
    write();
}

// Checking the id first keeps operator[] from adding an entry for an unknown game. The pointer
// leads into the current document, so it must not be kept across useRecord() or startAgain(),
// which replace it.
json* UserDataModel::game(const std::string& gameId) {
    if (!UserDataDocument::isGameId(gameId)) return nullptr;
    json& entry = gameData()[gameId];
    return entry.is_object() ? &entry : nullptr;
}

const json* UserDataModel::game(const std::string& gameId) const {
    if (!UserDataDocument::isGameId(gameId) || !gameData().contains(gameId)) return nullptr;
    const json& entry = gameData()[gameId];
    return entry.is_object() ? &entry : nullptr;
}

std::int64_t UserDataModel::getHighScore(const std::string& gameId) const {
    return scoreOf(game(gameId), "highScore");
}

std::int64_t UserDataModel::getRoundScore(const std::string& gameId) const {
    return scoreOf(game(gameId), "roundScore");
}

std::string UserDataModel::getuserLevel(const std::string& gameId) const {
    return levelOrFirst(game(gameId), "userLevel");
}

std::string UserDataModel::getPlayingLevel(const std::string& gameId) const {
    return levelOrFirst(game(gameId), "playingLevel");
}

// Raises the unlocked level along with the playing one when needed, but without the coins that
// raisePlayingLevel() pays for an unlock.
void UserDataModel::setPlayingLevel(const std::string& gameId, const std::string& level) {
    if (json* entry = game(gameId)) {
        (*entry)["playingLevel"] = level;
        if (levelNumber(json(level)) > levelNumber(entry->value("userLevel", json()))) {
            (*entry)["userLevel"] = level;
        }
    }
    write();
}

bool UserDataModel::raisePlayingLevel(const std::string& gameId, const std::string& level) {
    json* entry = game(gameId);
    bool unlocked = entry != nullptr && playLevel(*entry, level);
    write();
    return unlocked;
}

// The playing level changes in either case, the unlocked level and the coins only when the new
// level is higher. With "3" unlocked, "4" unlocks and pays LEVEL_UNLOCK_COINS, while "2" is just
// played. Writing is left to the caller.
bool UserDataModel::playLevel(json& entry, const std::string& level) {
    entry["playingLevel"] = level;
    if (levelNumber(json(level)) <= levelNumber(entry.value("userLevel", json()))) return false;
    entry["userLevel"] = level;
    gameData()["coins"] = saturatingAdd(getCoins(), LEVEL_UNLOCK_COINS);
    return true;
}

// Moves up one level at most per call, and not beyond the last configured one. Reaching the
// threshold exactly is enough. The next level comes from adding one to the digit, "3" to "4", so
// levels must stay single digits. The round score is not reset here and runs on into the new
// level.
void UserDataModel::moveOnWhenThresholdReached(const std::string& gameId, json& entry,
                                               std::int64_t round) {
    std::string level = getPlayingLevel(gameId);
    const LevelConfig::Level* row = LevelConfig::getLevelConfig().find(level);
    if (row == nullptr || level == LevelConfig::getLevelConfig().levels().back()) return;
    if (static_cast<double>(round) < row->threshold) return;
    playLevel(entry, std::string(1, static_cast<char>(level[0] + 1)));
}

bool UserDataModel::claimDailyPrize(const std::string& challengeKey, const char* bonusType,
                                    std::int64_t amount) {
    if (isDailyPrizeClaimed(challengeKey)) return false;
    if (bonusType == nullptr) {
        gameData()["coins"] = std::max<std::int64_t>(0, saturatingAdd(getCoins(), amount));
    } else if (UserDataDocument::isBonusType(bonusType)) {
        gameData()["bonus"][bonusType] =
            std::max<std::int64_t>(0, saturatingAdd(getBonus(bonusType), amount));
    }
    gameData()[DAILY_PRIZE_KEY] = challengeKey;
    write();
    return true;
}

// The same key counts as paid even when it holds no readable moment. Otherwise days are compared:
// after a prize for 20270104, a key from 20270103 is paid and one from 20270105 is not.
bool UserDataModel::isDailyPrizeClaimed(const std::string& challengeKey) const {
    auto found = gameData().find(DAILY_PRIZE_KEY);
    if (found == gameData().end() || !found->is_string()) return false;
    if (*found == challengeKey) return true;
    std::optional<int> paid = dayOfKey(found->get_ref<const std::string&>());
    std::optional<int> asked = dayOfKey(challengeKey);
    return paid && asked && *asked <= *paid;
}

// Does not write; the new score reaches the store with the next method that does, such as
// setScore().
void UserDataModel::resetRoundScore(const std::string& gameId, std::int64_t score) {
    if (json* entry = game(gameId)) {
        ensureObject((*entry)["scoreData"]);
        (*entry)["scoreData"]["roundScore"] = score;
    }
}

// A wrong answer leaves the scores alone but still writes, which also saves a round score reset
// earlier. With a round of 90, a high score of 95 and 10 points, both become 100.
void UserDataModel::setScore(const std::string& gameId, bool isAnsCorrect, std::int64_t score) {
    json* entry = game(gameId);
    if (isAnsCorrect && entry != nullptr) {
        std::int64_t round = saturatingAdd(getRoundScore(gameId), score);
        std::int64_t high = getHighScore(gameId);
        json& scores = (*entry)["scoreData"];
        ensureObject(scores);
        scores["roundScore"] = round;
        if (round > high) scores["highScore"] = round;
        moveOnWhenThresholdReached(gameId, *entry, round);
    }
    write();
}

// Called from write(), so analytics gets the figures in memory after each change that is written.
// Without a service or a current player record nothing is queued.
void UserDataModel::saveCustomPlayerData() {
    engine::Analytics* service = engine::services().analytics;
    engine::AnalyticsRecord* record =
        service ? service->currentPlayer(CustomPlayer::TYPE) : nullptr;
    if (record == nullptr) return;
    CustomPlayer player;
    player.coinsAvailable = std::to_string(getCoins());
    player.skips = std::to_string(getBonus(BONUS_SKIP));
    player.hourGlasses = std::to_string(getBonus(BONUS_HOUR_GLASS));
    player.hints = std::to_string(getBonus(BONUS_HINT));
    player.batteries = std::to_string(getBonus(BONUS_BATTERIES));
    for (const GameTable::Row* game : GameTable::ROWS) {
        // Each score is filed under the game's analyticsScore from GameTable, while the document
        // is read by subject id.
        player.highScores[game->analyticsScore] = std::to_string(getHighScore(game->subjectId));
    }
    player.pindoDressing = UserDataDocument::serialise(gameData()["purchasedCostumes"]);
    record->fields.update(player.toFields());
    service->queueSave(*record);
}
