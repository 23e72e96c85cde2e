// The application's own events: a name, a payload of any type, never bubbling unless asked.
#pragma once

#include <any>
#include <string>
#include <utility>

#include "engine/events/Event.h"

// Passes a type name, a payload and the bubbling flag straight to the engine's base event and
// keeps no state of its own. What it adds is a shared set of type names, so that a dispatcher and
// its listeners agree on the same text. The payload travels as a std::any, so a listener has to
// ask for exactly the type that was put in.
class AppEvent : public engine::Event {
public:
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* HOME_CLICK = "home_click";
    static constexpr const char* DAILY_CHALLENGE_CLICK = "daily_challenge_click";
    static constexpr const char* DAILY_CHALLENGE_START = "daily_challenge_start";
    static constexpr const char* DAILY_CHALLENGE_LOCKED = "daily_challenge_locked";
    static constexpr const char* KEYPAD_CHANGE = "keypat_change";
    static constexpr const char* SETTINGS_UPDATE = "settings_update";
    static constexpr const char* GAME_END_SCREEN_DISPLAY_COMPLETE = "gameEndScreenDisplayComplete";
    static constexpr const char* TRY_AGAIN_EVENT = "tryAgainEvent";
    static constexpr const char* SAVE_ME_TIME_OUT = "saveMeTimeOut";
    static constexpr const char* COIN_UPDATE = "coin_update";
    static constexpr const char* SKIP_UPDATE = "skip_update";
    static constexpr const char* HOURGLASS_UPDATE = "hourglass_update";
    static constexpr const char* HINT_UPDATE = "hint_update";
    static constexpr const char* BATTERY_UPDATE = "battery_update";

    // With no payload given, the event carries an empty std::any, which holds no value to cast.
    explicit AppEvent(std::string type, std::any data = {}, bool bubbles = false)
        : engine::Event(std::move(type), std::move(data), bubbles) {}
};
