/*
 * Holds one challenge, words it for display and carries it to and from JSON text. getAsJSON() also
 * writes the description and prize name, but fromJSON() ignores both, since they are worked out
 * again from the stored fields. Reading is all or nothing: one bad field yields no challenge.
 */
#include "models/DailyChallengeVO.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/runtime/Clock.h"
#include "engine/runtime/JsonText.h"
#include "engine/runtime/Services.h"

using nlohmann::json;

namespace {

engine::LocalDateTime now() {
    return engine::LocalDateTime::fromWallMs(engine::services().clock->wallMs());
}

std::string lowerCase(std::string text) {
    // The character goes in as unsigned because std::tolower is undefined for negative values
    // other than EOF, which a plain char above 127 can be.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The pointer leads into `object` itself, so it must not outlive that JSON value. A missing key
// and a value that is not text both give nullptr.
const std::string* textField(const json& object, const char* key) {
    auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get_ptr<const std::string*>()
                                                       : nullptr;
}

std::optional<int> wholeField(const json& object, const char* key) {
    auto found = object.find(key);
    // A number written as 5.0 is a float to the JSON library and is refused, even though its value
    // is whole.
    if (found == object.end() || !found->is_number_integer()) return std::nullopt;
    auto value = found->get<std::int64_t>();
    // The value is read as 64 bits and checked before narrowing: 3000000000 gives none instead of
    // a wrapped int.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

}  // namespace

// The clock is read only when no date is given, so a challenge restored by fromJSON() keeps its
// own day.
DailyChallengeVO::DailyChallengeVO(std::string subject, std::string type, int count,
                                   std::string prizeType, int prizeAmount,
                                   std::optional<engine::LocalDateTime> generatedOn)
    : _subject(std::move(subject)),
      _type(std::move(type)),
      _count(count),
      _prizeType(std::move(prizeType)),
      _prizeAmount(prizeAmount),
      _generatedOn(generatedOn ? *generatedOn : now()) {}

std::optional<std::string> DailyChallengeVO::challengeDesc() const {
    // Lower case is for the sentence only; _subject keeps its spelling, which is what gets stored.
    std::string subject = lowerCase(_subject);
    std::string count = std::to_string(_count);
    if (_type == TYPE_ROW) return "answer " + count + " " + subject + " questions in a row";
    if (_type == TYPE_SCORE) return "achieve " + count + " points in " + subject;
    return std::nullopt;
}

std::string DailyChallengeVO::prizeName() const {
    if (_prizeType == PRIZE_COINS) return "coins";
    const PowerUpTable::Row* powerUp = PowerUpTable::forPrize(_prizeType);
    return powerUp ? powerUp->prizeName : "";
}

std::string DailyChallengeVO::getAsJSON() const {
    std::optional<std::string> desc = challengeDesc();
    json object = {
        {"subject", _subject},
        {"type", _type},
        {"count", _count},
        {"prizeType", _prizeType},
        {"prizeAmount", _prizeAmount},
        {"generatedOn", _generatedOn.toString()},
        {"locked", _locked},
        {"challengeDesc", desc ? json(*desc) : json()},
        {"prizeName", prizeName()},
    };
    // Invalid UTF-8 in a text is replaced; with the library's default handler dump() would throw
    // instead. The -1 keeps the output on one line.
    return object.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::optional<DailyChallengeVO> DailyChallengeVO::fromJSON(std::string_view text) {
    std::optional<json> parsed = engine::JsonText::parseObject(text);
    if (!parsed) return std::nullopt;
    const json& object = *parsed;
    const std::string* subject = textField(object, "subject");
    const std::string* type = textField(object, "type");
    const std::string* prizeType = textField(object, "prizeType");
    const std::string* generatedOn = textField(object, "generatedOn");
    std::optional<int> count = wholeField(object, "count");
    std::optional<int> prizeAmount = wholeField(object, "prizeAmount");
    auto locked = object.find("locked");
    // Every pointer and optional is tested here, before any of them is dereferenced below.
    if (!subject || !type || !prizeType || !generatedOn || !count || !prizeAmount ||
        locked == object.end() || !locked->is_boolean()) {
        return std::nullopt;
    }
    std::optional<engine::LocalDateTime> date = engine::LocalDateTime::parse(*generatedOn);
    if (!date) return std::nullopt;
    DailyChallengeVO challenge(*subject, *type, *count, *prizeType, *prizeAmount, *date);
    // The constructor leaves a challenge unlocked, so the stored lock has to be put back
    // separately.
    challenge.setLocked(locked->get<bool>());
    return challenge;
}
