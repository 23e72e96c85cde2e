// One day's challenge: answer `count` questions of a game in a row, or reach `count` points in
// it, for a prize. Stored as JSON text; `locked` once completed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime/LocalDateTime.h"
#include "models/PowerUpTable.h"

class DailyChallengeVO {
public:
    static constexpr const char* TYPE_ROW = "row";
    static constexpr const char* TYPE_SCORE = "score";
    static constexpr const char* PRIZE_COINS = "coin";
    static constexpr const char* PRIZE_EDIT = PowerUpTable::SKIP.prize;
    static constexpr const char* PRIZE_HOURGLASS = PowerUpTable::HOUR_GLASS.prize;
    static constexpr const char* PRIZE_HINT = PowerUpTable::HINT.prize;
    static constexpr const char* PRIZE_BATTERY = PowerUpTable::BATTERY.prize;

    // `generatedOn` defaults to now on the engine clock, in local time.
    DailyChallengeVO(std::string subject, std::string type, int count, std::string prizeType,
                     int prizeAmount, std::optional<engine::LocalDateTime> generatedOn = {});

    const std::string& subject() const { return _subject; }
    const std::string& type() const { return _type; }
    int count() const { return _count; }
    const std::string& prizeType() const { return _prizeType; }
    int prizeAmount() const { return _prizeAmount; }
    const engine::LocalDateTime& generatedOn() const { return _generatedOn; }
    bool locked() const { return _locked; }
    void setLocked(bool locked) { _locked = locked; }

    // "answer 5 addition questions in a row", "achieve 200 points in division"; none for any
    // other type.
    std::optional<std::string> challengeDesc() const;
    // "coins", "extra timers", "skips", "hints" or "batteries"; "" for an unknown prize.
    std::string prizeName() const;

    // Every readable property as one JSON object, `generatedOn` in the local date's text form.
    std::string getAsJSON() const;
    // The challenge `getAsJSON` wrote, or none when the text is not one (a key missing or of
    // the wrong type, a date that does not parse).
    static std::optional<DailyChallengeVO> fromJSON(std::string_view text);

private:
    std::string _subject;
    std::string _type;
    int _count;
    std::string _prizeType;
    int _prizeAmount;
    engine::LocalDateTime _generatedOn;
    bool _locked = false;
};
