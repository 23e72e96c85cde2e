// Events of the life of game screens, and the view ids that name the games to launch.
#pragma once

#include <any>
#include <string>
#include <utility>

#include "engine/events/Event.h"

class AppViewEvents : public engine::Event {
public:
    static constexpr const char* GAME_VIEW_LAUNCHED = "GAME_VIEW_LAUNCHED";
    static constexpr const char* GAME_VIEW_END = "GAME_VIEW_END";
    static constexpr const char* GAME_VIEW_CLOSED = "GAME_VIEW_CLOSED";
    static constexpr const char* GAME_VIEW_TRY_AGAIN = "GAME_VIEW_TRY_AGAIN";
    static constexpr const char* BONUS_GAME_VIEW_END = "BONUS_GAME_VIEW_END";

    static constexpr const char* ADDITION_VIEW = "ADDITION_VIEW";
    static constexpr const char* SUBTRACTION_VIEW = "SUBTRACTION_VIEW";
    static constexpr const char* MULTIPLACTION_VIEW = "MULTIPLACTION_VIEW";
    static constexpr const char* DIVISION_VIEW = "DIVISION_VIEW";
    static constexpr const char* PERCENTAGE_VIEW = "PERCENTAGE_VIEW";
    static constexpr const char* COUNTING_VIEW = "COUNTING_VIEW";
    static constexpr const char* NUMBER_SEARCH_VIEW = "NUMBER_SEARCH_VIEW";
    static constexpr const char* MXIED_BAG_VIEW = "MXIED_BAG_VIEW";

    // The usual `result` of "GAME_VIEW_END": what happened, and the extras some cases carry
    // ("DISPLAY_FEEDBACK" sets `isAnsCorrect`, "PROGRESS_BAR_COMPLETED" sets `data` to "FAIL").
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
