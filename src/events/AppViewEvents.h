// Events of the life of game screens, and the view ids that name the games to launch.
#pragma once

#include <any>
#include <string>
#include <utility>

#include "engine/events/Event.h"
#include "models/GameTable.h"

class AppViewEvents : public engine::Event {
public:
    static constexpr const char* GAME_VIEW_LAUNCHED = "GAME_VIEW_LAUNCHED";
    static constexpr const char* GAME_VIEW_END = "GAME_VIEW_END";
    static constexpr const char* GAME_VIEW_CLOSED = "GAME_VIEW_CLOSED";
    static constexpr const char* GAME_VIEW_TRY_AGAIN = "GAME_VIEW_TRY_AGAIN";
    static constexpr const char* BONUS_GAME_VIEW_END = "BONUS_GAME_VIEW_END";

    static constexpr const char* ADDITION_VIEW = GameTable::ADDITION.viewId;
    static constexpr const char* SUBTRACTION_VIEW = GameTable::SUBTRACTION.viewId;
    static constexpr const char* MULTIPLACTION_VIEW = GameTable::MULTIPLICATION.viewId;
    static constexpr const char* DIVISION_VIEW = GameTable::DIVISION.viewId;
    static constexpr const char* PERCENTAGE_VIEW = GameTable::PERCENTAGE.viewId;
    static constexpr const char* COUNTING_VIEW = GameTable::COUNTING.viewId;
    static constexpr const char* NUMBER_SEARCH_VIEW = GameTable::NUMBER_SEARCH.viewId;
    static constexpr const char* MXIED_BAG_VIEW = GameTable::MIXED_BAG.viewId;

    // The usual `result` of "GAME_VIEW_END": what happened (the player quit, a bonus stage ran
    // its course), and room for the extras an outcome may carry.
    struct Result {
        std::string event;
        bool isAnsCorrect = false;
        std::string data;
    };

    // The payload travels as the event's data, so a plain dispatchEventWith(type, result) and this
    // record reach listeners alike.
    explicit AppViewEvents(std::string type, std::any result = {}, bool bubbles = false,
                           bool cancelable = false)
        : engine::Event(std::move(type), std::move(result), bubbles), _cancelable(cancelable) {}

    const std::any& result() const { return data(); }
    bool cancelable() const { return _cancelable; }

private:
    bool _cancelable;
};
