/*
 * Holds one child's answers and daily counts in memory and writes them to the local store after
 * each finished question. A question passes through questionAsked(), any number of wrongTry()
 * calls and questionDone(), which adds the answer to both the list and the day's count. follow()
 * runs before data is read or added and swaps in another record when the player's document has
 * changed.
 */
#include "models/PracticeRecord.h"

#include <algorithm>
#include <cstdio>

#include "GameContext.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/LocalDateTime.h"
#include "engine/runtime/LocalStore.h"
#include "engine/runtime/Services.h"
#include "models/UserDataModel.h"
#include "models/vo/GameBaseVO.h"

namespace {

using nlohmann::json;

constexpr std::int64_t kDayMs = 86'400'000;

// Without a clock this is 0, so answers are dated to the start of the epoch.
std::int64_t wallNow() {
    const engine::Clock* clock = engine::services().clock;
    return clock ? clock->wallMs() : 0;
}

// An answer as written, or false when a field is missing or of another kind.
bool readAnswer(const json& entry, PracticeRecord::Answer& answer) {
    if (!entry.is_object()) return false;
    auto text = [&entry](const char* name, std::string& field) {
        auto found = entry.find(name);
        if (found == entry.end() || !found->is_string()) return false;
        field = found->get<std::string>();
        return true;
    };
    auto time = entry.find("time");
    auto right = entry.find("right");
    auto seconds = entry.find("seconds");
    // The kinds are checked before get(), which throws on a value of the wrong kind. Whole seconds
    // are accepted as well as fractions.
    if (time == entry.end() || !time->is_number_integer() || right == entry.end() ||
        !right->is_boolean() || seconds == entry.end() || !seconds->is_number()) {
        return false;
    }
    answer.wallMs = time->get<std::int64_t>();
    answer.right = right->get<bool>();
    answer.seconds = seconds->get<double>();
    // The texts are read last, so a false result can leave the answer partly filled; read() then
    // drops it.
    return text("game", answer.game) && text("level", answer.level) &&
           text("question", answer.question) && text("given", answer.given);
}

// A day's count of a game as written: whole numbers of questions, seconds in all.
bool readCount(const json& count) {
    if (!count.is_object()) return false;
    // dayCount() and addAnswer() read these fields with value(), whose default covers a missing
    // key only; a text in place of a number would throw there, so such counts are refused on
    // loading.
    for (const char* whole : {"asked", "right"}) {
        auto field = count.find(whole);
        if (field == count.end() || !field->is_number_integer()) return false;
    }
    auto seconds = count.find("seconds");
    return seconds != count.end() && seconds->is_number();
}

}  // namespace

PracticeRecord& PracticeRecord::getInstance() {
    return GameContext::current().part<PracticeRecord>();
}

std::string PracticeRecord::recordNameFor(const std::string& documentRecord) {
    return "practice_" + documentRecord;
}

std::string PracticeRecord::dayOf(std::int64_t wallMs) {
    engine::LocalDateTime at = engine::LocalDateTime::fromWallMs(wallMs);
    char text[16];
    // The zero padding is what lets days be compared as text: "2027-01-09" sorts before
    // "2027-01-10".
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", at.year(), at.month(), at.day());
    return text;
}

void PracticeRecord::follow() {
    const std::string name = recordNameFor(UserDataModel::getInstance().recordName());
    if (name == _recordName) return;
    // The name is kept before the store is asked, so with no store or nothing stored the record
    // starts empty and later calls return early until the name changes.
    _recordName = name;
    _answers.clear();
    _days = json::object();
    _hasOpen = false;
    engine::LocalStore* store = engine::services().store;
    if (store == nullptr) return;
    if (const json* stored = store->open(_recordName).get(PROPERTY_NAME)) read(*stored);
}

// Bad entries are skipped one at a time, so a single unreadable answer or count doesn't cost the
// child the rest of the record.
void PracticeRecord::read(const json& stored) {
    if (!stored.is_object()) return;
    auto answers = stored.find("answers");
    if (answers != stored.end() && answers->is_array()) {
        for (const json& entry : *answers) {
            Answer answer;
            if (readAnswer(entry, answer)) _answers.push_back(std::move(answer));
        }
    }
    if (_answers.size() > MAX_ANSWERS) {
        // Answers are stored oldest first, so the surplus goes from the front: of 2,050 stored,
        // the first 50 are dropped.
        _answers.erase(_answers.begin(), _answers.end() - static_cast<std::ptrdiff_t>(MAX_ANSWERS));
    }
    auto days = stored.find("days");
    if (days == stored.end() || !days->is_object()) return;
    for (const auto& [day, games] : days->items()) {
        if (!games.is_object()) continue;
        for (const auto& [game, count] : games.items()) {
            // The day is created only once a readable count turns up, so a day with none leaves no
            // empty entry.
            if (readCount(count)) _days[day][game] = count;
        }
    }
}

void PracticeRecord::questionAsked(const std::string& game, const GameBaseVO& question) {
    // Must come before the question is opened: a change of child clears _hasOpen and would drop
    // the new question.
    follow();
    _open = Open{game, question.level(), question.factText(), "", false};
    _hasOpen = true;
}

void PracticeRecord::wrongTry(const std::string& given) {
    if (!_hasOpen) return;
    // Only the first wrong answer is kept: 14 and then 16 leaves 14.
    if (!_open.missed) _open.given = given;
    _open.missed = true;
}

void PracticeRecord::questionDone(bool right, const std::string& answer, double seconds) {
    if (!_hasOpen) return;
    // Closed at once, so a second call for the same question adds nothing.
    _hasOpen = false;
    follow();
    // For 7 + 8, a try of 14 followed by 15 is stored as given 14 and not right; 15 at the first
    // try is stored as 15 and right; a time-out with no try is stored with an empty answer.
    const std::string given = _open.missed ? _open.given : right ? answer : "";
    addAnswer({wallNow(), _open.game, _open.level, _open.question, given, right && !_open.missed,
               std::max(0.0, seconds)});
    write();
}

// The list behind the reference changes with the next finished question or change of child, so
// callers shouldn't hold on to it or its elements.
const std::vector<PracticeRecord::Answer>& PracticeRecord::answers() {
    follow();
    return _answers;
}

PracticeRecord::DayCount PracticeRecord::dayCount(const std::string& day, const std::string& game) {
    follow();
    DayCount count;
    // Looked up with find(), as operator[] would add an empty entry for each day or game asked
    // about. An unknown day or game gives zeros.
    auto date = _days.find(day);
    if (date == _days.end() || !date->is_object()) return count;
    auto entry = date->find(game);
    if (entry == date->end() || !entry->is_object()) return count;
    count.asked = entry->value("asked", 0);
    count.right = entry->value("right", 0);
    count.seconds = entry->value("seconds", 0.0);
    return count;
}

void PracticeRecord::addAnswer(Answer answer) {
    const std::string day = dayOf(answer.wallMs);
    json& count = _days[day][answer.game];
    // operator[] leaves a null for a day or game not seen before, which is replaced by zero counts
    // before adding.
    if (!count.is_object()) count = {{"asked", 0}, {"right", 0}, {"seconds", 0.0}};
    count["asked"] = count.value("asked", 0) + 1;
    count["right"] = count.value("right", 0) + (answer.right ? 1 : 0);
    count["seconds"] = count.value("seconds", 0.0) + answer.seconds;
    // Pruning comes after the last use of `count`, which refers into _days, and before the answer
    // is moved away.
    pruneDays(answer.wallMs);
    _answers.push_back(std::move(answer));
    if (_answers.size() > MAX_ANSWERS) _answers.erase(_answers.begin());
}

void PracticeRecord::pruneDays(std::int64_t nowMs) {
    // Days are kept by their text, which sorts as the calendar does.
    const std::string oldest = dayOf(nowMs - (DAYS_KEPT - 1) * kDayMs);
    for (auto day = _days.begin(); day != _days.end();) {
        day = day.key() < oldest ? _days.erase(day) : std::next(day);
    }
}

// The field names must match those readAnswer() looks for, or the answers are dropped at the next
// load.
json PracticeRecord::toJson() const {
    json answers = json::array();
    for (const Answer& answer : _answers) {
        answers.push_back({{"time", answer.wallMs},
                           {"game", answer.game},
                           {"level", answer.level},
                           {"question", answer.question},
                           {"given", answer.given},
                           {"right", answer.right},
                           {"seconds", answer.seconds}});
    }
    return {{"answers", std::move(answers)}, {"days", _days}};
}

void PracticeRecord::write() {
    engine::LocalStore* store = engine::services().store;
    if (store == nullptr) {
        _lastWriteError = "no local store";
        return;
    }
    engine::LocalRecord& record = store->open(_recordName);
    record.set(PROPERTY_NAME, toJson());
    // Empty after a successful flush, so an old error doesn't outlast the next good write.
    _lastWriteError = record.flush() ? "" : record.lastError();
}
