/*
 * Checks what dataAs returns for text, number and missing payloads, character pointers being held
 * as std::string.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/events/Event.h"

using engine::Event;

TEST(EventPayload, TextsGivenAsCharacterPointersReadAsStrings) {
    const char* resume = "resume";
    // A writable array, so that char* is covered as well as const char*.
    char typed[] = "123";
    for (Event event : {Event("closed", resume), Event("keypad", typed)}) {
        ASSERT_NE(event.dataAs<std::string>(), nullptr) << event.type();
    }
    EXPECT_EQ(*Event("closed", resume).dataAs<std::string>(), "resume");
    // A null character pointer still counts as a payload: it reads as an empty string, not as
    // nullptr.
    EXPECT_EQ(*Event("closed", static_cast<const char*>(nullptr)).dataAs<std::string>(), "");
}

TEST(EventPayload, NoPayloadReadsAsNothing) {
    EXPECT_EQ(Event("tick").dataAs<std::string>(), nullptr);
    EXPECT_EQ(*Event("count", 7).dataAs<int>(), 7);
}

#ifndef NDEBUG
TEST(EventPayloadDeathTest, APayloadReadAsAnotherTypeStopsADebugBuild) {
    Event event("count", 7);
    EXPECT_DEATH(event.dataAs<std::string>(), "event payload read as another type");
}
#endif
