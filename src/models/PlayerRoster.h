// The children who play on this device, up to four, each with a Pindo of their own fur and a
// player document of their own, and which of them is playing. The first child's document keeps
// the record it had before there were several children, so a store from before opens as one
// child and a build from before still reads the first child's progress. The list itself lives in
// a record of its own, written last when a child is added: a stop at any moment leaves either
// the old list or the new one.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "models/PlayerVO.h"

class PlayerRoster {
public:
    static constexpr const char* RECORD_NAME = "pindo_players";
    static constexpr const char* PROPERTY_NAME = "players";
    static constexpr std::size_t MAX_PLAYERS = 4;
    static constexpr std::size_t MAX_NAME_LENGTH = 12;

    // The first call reads the list from the store (engine::services().store); without a list
    // the device has one child, in orange.
    static PlayerRoster& getInstance();
    PlayerRoster(const PlayerRoster&) = delete;
    PlayerRoster& operator=(const PlayerRoster&) = delete;

    const std::vector<PlayerVO>& players() const { return _players; }
    int current() const { return _current; }
    const PlayerVO& currentPlayer() const { return _players[static_cast<std::size_t>(_current)]; }

    // The record of a child's player document: orange keeps "user_data_pindo_v2", the others
    // add "_" and their fur.
    static std::string documentRecord(std::string_view colour);
    // The same for the property of the daily challenge record that holds their challenge.
    static std::string challengeProperty(std::string_view colour);
    // The furs no child has, in PindoFur's order.
    std::vector<std::string> freeColours() const;
    // The name as kept: letters, digits and single spaces, trimmed, at most MAX_NAME_LENGTH.
    static std::string cleanName(std::string_view typed);

    // Adds a child with a fresh player document. False, with nothing added, when four play
    // already, the fur is taken or not a fur, or a write failed (lastError says which). A
    // document left in the fur's record by a child removed earlier is kept aside first.
    bool addPlayer(const std::string& colour, const std::string& name);
    // Removes child `index` when another one stays; their document is kept aside, as the store
    // keeps damaged records. The child playing, if removed, gives way to the first one left.
    bool removePlayer(int index);
    // Makes child `index` the one playing: the player document and the daily challenge follow.
    void choose(int index);
    // What child `index` wears, as their document holds it (an object of costume entries).
    nlohmann::json costumesOf(int index) const;

    const std::string& lastError() const { return _lastError; }

private:
    friend class GameContext;
    PlayerRoster();
    void load();
    bool readList(const nlohmann::json& stored);
    void recoverFromDocuments();
    bool writeList(const std::vector<PlayerVO>& players);
    bool keepDocumentAside(const std::string& colour);
    bool writeFreshDocument(const std::string& colour);
    void forgetChallenge(const std::string& colour);
    bool fail(const std::string& message);

    std::vector<PlayerVO> _players;
    int _current = 0;
    std::string _lastError;
};
