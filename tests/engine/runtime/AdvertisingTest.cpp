/*
 * Drives two implementations of Advertising: one that plays a script of events and one that
 * refuses every request. A request only starts the script; update() then hands the listeners one
 * event per call, so the test steps it by hand and checks what was heard.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/NoAdvertising.h"
#include "engine/runtime/ScriptedAdvertising.h"

using engine::AdEvent;
using engine::Advertising;

TEST(ScriptedAdvertising, ARequestPlaysItsScriptOneEventPerUpdate) {
    engine::ScriptedAdvertising ads;
    std::vector<std::string> heard;
    auto listening = ads.addListener([&](const AdEvent& e) { heard.push_back(e.type); });
    EXPECT_FALSE(ads.loadAndShow()) << "not initialised";
    ads.init("ca-app-pub-0000000000000000/0000000000");
    EXPECT_FALSE(ads.setVisible(false)) << "nothing loaded";
    ASSERT_TRUE(ads.loadAndShow());
    EXPECT_TRUE(heard.empty()) << "events come later, from update()";
    ads.update();
    // Works now because the first update has delivered RECEIVED_AD.
    EXPECT_TRUE(ads.setVisible(false));
    EXPECT_FALSE(ads.loadAndShow()) << "one advertisement at a time";
    ads.update();
    ads.update();
    // The fourth update finds the script finished and sends nothing, so three events are heard.
    ads.update();
    EXPECT_EQ(heard,
              (std::vector<std::string>{"RECEIVED_AD", "SCREEN_PRESENTED", "SCREEN_DISMISSED"}));
    ads.setScript({{Advertising::kFailedToReceiveAd, "No fill"}});
    ads.refuseNext(1);
    EXPECT_FALSE(ads.loadAndShow());
    EXPECT_TRUE(ads.loadAndShow());
    ads.update();
    EXPECT_EQ(heard.back(), "FAILED_TO_RECEIVE_AD");
    // Five calls to loadAndShow() were made, three of them refused, so a total of 4 includes at
    // least two refused ones.
    EXPECT_EQ(ads.requestCount(), 4);
}

TEST(ScriptedAdvertising, ListenersMayLeaveDuringAnEventAndHandlesEndThem) {
    engine::ScriptedAdvertising ads;
    int first = 0, second = 0;
    engine::Handle secondHandle;
    auto firstHandle = ads.addListener([&](const AdEvent&) {
        ++first;
        secondHandle.reset();
    });
    secondHandle = ads.addListener([&](const AdEvent&) { ++second; });
    // send() reaches the listeners at once, with no init(), request or update() before it.
    ads.send({Advertising::kLeaveApplication, ""});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0) << "removed during the event: never called";
    firstHandle.reset();
    // Both listeners are gone by now, so the counts must stay as they were.
    ads.send({Advertising::kLeaveApplication, ""});
    EXPECT_EQ(first, 1);
}

TEST(NoAdvertising, RefusesEverythingAndSendsNothing) {
    engine::NoAdvertising ads;
    int heard = 0;
    auto listening = ads.addListener([&](const AdEvent&) { ++heard; });
    EXPECT_FALSE(ads.isSupported());
    ads.init("unit");
    EXPECT_FALSE(ads.loadAndShow());
    EXPECT_FALSE(ads.setVisible(true));
    ads.update();
    EXPECT_EQ(heard, 0);
}
