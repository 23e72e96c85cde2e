/*
 * Keeps the list of children in step with the local store, where the list, each child's document
 * and their daily challenges are separate entries found by fur colour. Loading fills the list from
 * its record, or from the documents when the list cannot be read, and ends with at least one
 * child. Adding and removing change a copy of the list, write it, and only then replace the one in
 * memory. Choosing a child points the shared player document and the daily challenge at that
 * child's entries.
 */
#include "models/PlayerRoster.h"

#include <algorithm>
#include <cctype>

#include "GameContext.h"
#include "engine/runtime/LocalStore.h"
#include "engine/runtime/Services.h"
#include "models/PindoFur.h"
#include "models/UserDataDocument.h"
#include "models/UserDataModel.h"
#include "services/DailyChallenges.h"

using nlohmann::json;

namespace {

// Null when the services have no store. Loading then falls back to the single orange child, while
// the writing methods report a failure.
engine::LocalRecord* openRecord(const std::string& name,
                                const std::string& path = engine::LocalStore::kDefaultPath) {
    engine::LocalStore* store = engine::services().store;
    return store ? &store->open(name, path) : nullptr;
}

bool holdsDocument(const engine::LocalRecord& record) {
    const json* text = record.get(UserDataModel::PROPERTY_NAME);
    return text != nullptr && *text != "";
}

}  // namespace

PlayerRoster& PlayerRoster::getInstance() { return GameContext::current().roster(); }

PlayerRoster::PlayerRoster() { load(); }

void PlayerRoster::load() {
    engine::LocalRecord* record = openRecord(RECORD_NAME);
    // An absent record means no list was ever stored, so the documents are not searched. A record
    // that exists without a usable list goes to recovery instead.
    if (record != nullptr && record->state() != engine::RecordState::Absent) {
        const json* stored = record->get(PROPERTY_NAME);
        if (stored == nullptr || !readList(*stored)) recoverFromDocuments();
    }
    // currentPlayer() indexes the list without a check, so it must not be empty; removePlayer
    // keeps the same rule by refusing to remove the last child.
    if (_players.empty()) _players.push_back({PindoFur::ORANGE, ""});
}

// Bad entries are skipped one by one, so a partly damaged list still loads. False means that
// nothing usable was found, which sends load() to recovery.
bool PlayerRoster::readList(const json& stored) {
    if (!stored.is_array()) return false;
    for (const json& entry : stored) {
        if (!entry.is_object() || _players.size() == MAX_PLAYERS) continue;
        const json colourValue = entry.value("colour", json()), name = entry.value("name", json());
        const std::string colour = colourValue.is_string() ? colourValue.get<std::string>() : "";
        auto taken = [&](const PlayerVO& p) { return p.colour == colour; };
        // A fur may appear once, since it names the child's document; two children with one fur
        // would share their progress. The first entry wins.
        if (!PindoFur::isFur(colour) || std::any_of(_players.begin(), _players.end(), taken)) {
            continue;
        }
        _players.push_back({colour, name.is_string() ? cleanName(name.get<std::string>()) : ""});
    }
    return !_players.empty();
}

// A list that cannot be read: every fur whose record holds a document is a child, so no child's
// progress goes out of reach; only the names are lost.
void PlayerRoster::recoverFromDocuments() {
    for (const char* colour : PindoFur::NAMES) {
        engine::LocalRecord* document = openRecord(documentRecord(colour));
        if (document != nullptr && holdsDocument(*document)) _players.push_back({colour, ""});
    }
}

std::string PlayerRoster::documentRecord(std::string_view colour) {
    if (colour == PindoFur::ORANGE) return UserDataModel::RECORD_NAME;
    // The name depends on the fur and not on the position in the list, so removing one child
    // leaves the others' documents where they are: "blue" gives "user_data_pindo_v2_blue".
    return std::string(UserDataModel::RECORD_NAME) + "_" + std::string(colour);
}

std::string PlayerRoster::challengeProperty(std::string_view colour) {
    if (colour == PindoFur::ORANGE) return DailyChallenges::PROPERTY_NAME;
    return std::string(DailyChallenges::PROPERTY_NAME) + "_" + std::string(colour);
}

std::vector<std::string> PlayerRoster::freeColours() const {
    std::vector<std::string> free;
    for (const char* colour : PindoFur::NAMES) {
        auto taken = [&](const PlayerVO& p) { return p.colour == colour; };
        if (std::none_of(_players.begin(), _players.end(), taken)) free.emplace_back(colour);
    }
    return free;
}

// Builds the name character by character, dropping what is neither a letter, a digit nor a space:
// " Al  Bo!" becomes "Al Bo". The casts to unsigned char are needed because the character tests
// are undefined for negative values.
std::string PlayerRoster::cleanName(std::string_view typed) {
    std::string name;
    for (char c : typed) {
        const bool space = std::isspace(static_cast<unsigned char>(c)) != 0;
        if (name.size() == MAX_NAME_LENGTH) break;
        if (space && !name.empty() && name.back() != ' ') {
            name += ' ';
        } else if (!space && std::isalnum(static_cast<unsigned char>(c))) {
            name += c;
        }
    }
    // At most one space can be left at the end, also when the length limit cuts there:
    // "Bartholomew Jones" stops at 12 characters, just after the space, and is kept as
    // "Bartholomew".
    if (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

bool PlayerRoster::addPlayer(const std::string& colour, const std::string& name) {
    _lastError.clear();
    if (_players.size() >= MAX_PLAYERS) return fail("four children play already");
    // A taken fur and a name that is no fur are both missing from the free list, so one test
    // refuses both.
    auto free = freeColours();
    if (std::find(free.begin(), free.end(), colour) == free.end()) {
        return fail("no free fur \"" + colour + "\"");
    }
    // The document first and the list last: a stop in between leaves the old list, and the
    // document written for nobody is kept aside when the fur is next given.
    if (!keepDocumentAside(colour) || !writeFreshDocument(colour)) return false;
    forgetChallenge(colour);
    std::vector<PlayerVO> players = _players;
    players.push_back({colour, cleanName(name)});
    // A failed write returns before the member changes, so the running app does not show a child
    // whose addition was reported as failed.
    if (!writeList(players)) return false;
    _players = std::move(players);
    return true;
}

bool PlayerRoster::removePlayer(int index) {
    _lastError.clear();
    if (index < 0 || static_cast<std::size_t>(index) >= _players.size()) {
        return fail("no child " + std::to_string(index));
    }
    if (_players.size() == 1) return fail("the last child stays");
    std::vector<PlayerVO> players = _players;
    const std::string colour = players[static_cast<std::size_t>(index)].colour;
    players.erase(players.begin() + index);
    if (!writeList(players)) return false;
    _players = std::move(players);
    // The list in memory is already the shorter one, so 0 is the first child left. Switching
    // happens before the document is put aside below, so the player model no longer uses the
    // record about to be cleared.
    if (index == _current) {
        choose(0);
    } else if (index < _current) {
        // The child playing moved up one place: with child 2 playing, removing child 0 makes them
        // child 1. Their record is the same, so nothing is reloaded.
        --_current;
    }
    // The list no longer names the document; a failure to move it only leaves it where the
    // next child of that fur finds and keeps it aside.
    keepDocumentAside(colour);
    forgetChallenge(colour);
    return true;
}

void PlayerRoster::choose(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= _players.size()) return;
    // Set first, because currentPlayer() on the next line reads it. The choice is not part of the
    // stored list, so a newly loaded roster starts with child 0.
    _current = index;
    UserDataModel::getInstance().useRecord(documentRecord(currentPlayer().colour));
    DailyChallenges::reloadForPlayer();
}

json PlayerRoster::costumesOf(int index) const {
    // The child playing is answered from the live model; the others are read from their stored
    // documents. An index out of range, or a document that is missing or cannot be parsed, gives
    // an empty object.
    if (index == _current) return UserDataModel::getInstance().getPindoCostumes();
    if (index < 0 || static_cast<std::size_t>(index) >= _players.size()) return json::object();
    engine::LocalRecord* record =
        openRecord(documentRecord(_players[static_cast<std::size_t>(index)].colour));
    const json* text = record ? record->get(UserDataModel::PROPERTY_NAME) : nullptr;
    if (text == nullptr || !text->is_string()) return json::object();
    std::optional<json> document = UserDataDocument::parse(text->get<std::string>());
    if (!document) return json::object();
    // Only the parsed copy is repaired, and nothing is written back: asking what a child wears
    // does not change their document.
    UserDataDocument::repair(*document);
    return (*document)["gameData"]["pindoCostumes"];
}

bool PlayerRoster::writeList(const std::vector<PlayerVO>& players) {
    engine::LocalRecord* record = openRecord(RECORD_NAME);
    if (record == nullptr) return fail("no local store");
    json list = json::array();
    for (const PlayerVO& player : players) {
        list.push_back({{"colour", player.colour}, {"name", player.name}});
    }
    record->set(PROPERTY_NAME, std::move(list));
    // fail() returns false, so a failed flush both stores its message and makes the result false.
    return record->flush() || fail(record->lastError());
}

bool PlayerRoster::keepDocumentAside(const std::string& colour) {
    engine::LocalRecord* record = openRecord(documentRecord(colour));
    if (record == nullptr) return fail("no local store");
    // With no document there is nothing to keep, which counts as success; this is the usual case
    // for a fur given for the first time.
    if (!holdsDocument(*record)) return true;
    std::string where;
    if (!engine::services().store->keepAside(record->name(), record->path(), where)) {
        return fail("the document of " + colour + " not kept aside: " + where);
    }
    // Cleared only after the copy was kept; when keeping it fails, the method has returned and the
    // document is still in its record.
    record->clear();
    return true;
}

bool PlayerRoster::writeFreshDocument(const std::string& colour) {
    engine::LocalRecord* record = openRecord(documentRecord(colour));
    if (record == nullptr) return fail("no local store");
    record->set(UserDataModel::PROPERTY_NAME,
                UserDataDocument::serialise(UserDataDocument::firstRun()));
    return record->flush() || fail(record->lastError());
}

// A challenge left by a removed child of the same fur is not the new child's.
void PlayerRoster::forgetChallenge(const std::string& colour) {
    engine::LocalRecord* record =
        openRecord(DailyChallenges::RECORD_NAME, DailyChallenges::RECORD_PATH);
    // Without a challenge for this fur the record is left alone and not written.
    if (record == nullptr || !record->has(challengeProperty(colour))) return;
    record->erase(challengeProperty(colour));
    record->flush();
}

bool PlayerRoster::fail(const std::string& message) {
    _lastError = message;
    return false;
}
