/*
 * Pins the texts behind the event name constants and shows how a dispatcher uses them. Names are
 * compared as text, so a changed letter in a constant would cut off listeners that spell it out.
 * The later tests send events through a dispatcher of their own and check which listeners hear
 * them, what payload arrives and which flags an event has by default.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "events/AppEvent.h"
#include "events/AppViewEvents.h"

namespace {

// The expected side is a std::string so that EXPECT_EQ compares the characters. With two const
// char* values it would compare addresses.
struct Name {
    const char* constant;
    std::string expected;
};

// The expected texts are written out by hand, odd spellings such as "keypat_change" included.
// Correcting a spelling in the constant alone makes this test fail.
TEST(EventNames, AppEventConstantsHoldTheirExactTexts) {
    std::vector<Name> names = {
        {AppEvent::COMPLETE, "complete"},
        {AppEvent::HOME_CLICK, "home_click"},
        {AppEvent::DAILY_CHALLENGE_CLICK, "daily_challenge_click"},
        {AppEvent::DAILY_CHALLENGE_START, "daily_challenge_start"},
        {AppEvent::DAILY_CHALLENGE_LOCKED, "daily_challenge_locked"},
        {AppEvent::KEYPAD_CHANGE, "keypat_change"},
        {AppEvent::SETTINGS_UPDATE, "settings_update"},
        {AppEvent::GAME_END_SCREEN_DISPLAY_COMPLETE, "gameEndScreenDisplayComplete"},
        {AppEvent::TRY_AGAIN_EVENT, "tryAgainEvent"},
        {AppEvent::SAVE_ME_TIME_OUT, "saveMeTimeOut"},
        {AppEvent::COIN_UPDATE, "coin_update"},
        {AppEvent::SKIP_UPDATE, "skip_update"},
        {AppEvent::HOURGLASS_UPDATE, "hourglass_update"},
        {AppEvent::HINT_UPDATE, "hint_update"},
        {AppEvent::BATTERY_UPDATE, "battery_update"},
    };
    for (const Name& name : names) EXPECT_EQ(name.constant, name.expected);
}

// Here the texts repeat the constants' own names, with MULTIPLACTION and MXIED spelled as they
// stand in the code.
TEST(EventNames, AppViewEventsConstantsHoldTheirExactTexts) {
    std::vector<Name> names = {
        {AppViewEvents::GAME_VIEW_LAUNCHED, "GAME_VIEW_LAUNCHED"},
        {AppViewEvents::GAME_VIEW_END, "GAME_VIEW_END"},
        {AppViewEvents::GAME_VIEW_CLOSED, "GAME_VIEW_CLOSED"},
        {AppViewEvents::GAME_VIEW_TRY_AGAIN, "GAME_VIEW_TRY_AGAIN"},
        {AppViewEvents::BONUS_GAME_VIEW_END, "BONUS_GAME_VIEW_END"},
        {AppViewEvents::ADDITION_VIEW, "ADDITION_VIEW"},
        {AppViewEvents::SUBTRACTION_VIEW, "SUBTRACTION_VIEW"},
        {AppViewEvents::MULTIPLACTION_VIEW, "MULTIPLACTION_VIEW"},
        {AppViewEvents::DIVISION_VIEW, "DIVISION_VIEW"},
        {AppViewEvents::PERCENTAGE_VIEW, "PERCENTAGE_VIEW"},
        {AppViewEvents::COUNTING_VIEW, "COUNTING_VIEW"},
        {AppViewEvents::NUMBER_SEARCH_VIEW, "NUMBER_SEARCH_VIEW"},
        {AppViewEvents::MXIED_BAG_VIEW, "MXIED_BAG_VIEW"},
    };
    for (const Name& name : names) EXPECT_EQ(name.constant, name.expected);
}

// Listeners match letter for letter: the natural spellings of the odd names reach nobody.
TEST(EventNames, OnlyTheExactSpellingReachesAListener) {
    engine::EventDispatcher keypad;
    // Both listeners append to this one list, so it records the order of arrival as well as the
    // names.
    std::vector<std::string> heard;
    engine::Handle listening = keypad.addEventListener(
        AppEvent::KEYPAD_CHANGE, [&](engine::Event& event) { heard.push_back(event.type()); });
    engine::Handle views =
        keypad.addEventListener(AppViewEvents::MXIED_BAG_VIEW,
                                [&](engine::Event& event) { heard.push_back(event.type()); });

    // Six spellings are sent and two match. "KEYPAD_CHANGE" is the constant's identifier and not
    // its text, and "mxied_bag_view" differs in case alone, so neither is heard.
    for (const char* type : {"keypad_change", "KEYPAD_CHANGE", "MIXED_BAG_VIEW", "keypat_change",
                             "MXIED_BAG_VIEW", "mxied_bag_view"}) {
        keypad.dispatchEventWith(type, std::string("12"));
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"keypat_change", "MXIED_BAG_VIEW"}));
}

TEST(EventNames, EventsCarryTheirPayloadAndDoNotBubbleByDefault) {
    engine::EventDispatcher source;
    std::string typed;
    engine::Handle listening =
        source.addEventListener(AppEvent::KEYPAD_CHANGE, [&](engine::Event& event) {
            // The typed access gives a pointer, which is checked before use; if no std::string
            // came back, typed would stay empty and the comparison below would fail.
            if (const auto* text = event.dataAs<std::string>()) typed = *text;
        });
    AppEvent event(AppEvent::KEYPAD_CHANGE, std::string("123456"));
    EXPECT_FALSE(event.bubbles());
    source.dispatchEvent(event);
    EXPECT_EQ(typed, "123456");

    AppViewEvents end(AppViewEvents::GAME_VIEW_END,
                      AppViewEvents::Result{"DISPLAY_FEEDBACK", true, ""});
    EXPECT_FALSE(end.bubbles());
    EXPECT_FALSE(end.cancelable());
    // The pointer form of any_cast gives null on a different type where the reference form would
    // throw. The ASSERT then ends the test before the pointer is read.
    const auto* result = std::any_cast<AppViewEvents::Result>(&end.result());
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->event, "DISPLAY_FEEDBACK");
    EXPECT_TRUE(result->isAnsCorrect);
}

TEST(EventNames, AnEventWithNoListenerChangesNothing) {
    engine::EventDispatcher model;
    int heard = 0;
    // A listener for another name shows that the dispatch below does not reach the wrong one.
    engine::Handle other =
        model.addEventListener(AppEvent::SKIP_UPDATE, [&](engine::Event&) { ++heard; });
    model.dispatchEventWith(AppEvent::COIN_UPDATE);
    EXPECT_EQ(heard, 0);
    // Sending an event must not leave an entry behind for its name.
    EXPECT_FALSE(model.hasEventListener(AppEvent::COIN_UPDATE));
}

}  // namespace
