// The advertising view over a scripted advertising service: the platform tests, what it logs, the
// events that reach the last request's callback, and a refused or unsupported service.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameScene.h"
#include "engine/runtime/Lifetime.h"
#include "engine/runtime/ScriptedAdvertising.h"
#include "engine/runtime/Services.h"
#include "utils/AdView.h"

namespace {

using engine::Advertising;

// The description is rewritten for each row within one scene, so both tests have to read it afresh
// at each call. The rows pin a match on part of the text that ignores case: "IPHONE" is iOS,
// "LINUX" and "Linux 5.10 (Android 13)" are Android, while "Mac OS X" and an empty text are
// neither.
TEST(AdViewPlatform, TheOperatingSystemsDescriptionDecidesIOSAndAndroid) {
    GameScene scene;
    const struct {
        const char* os;
        bool iOS, android;
    } rows[] = {{"iPhone OS", true, false}, {"iPad OS", true, false},
                {"IPHONE", true, false},    {"Linux 5.10 (Android 13)", false, true},
                {"LINUX", false, true},     {"Desktop PC", false, false},
                {"Mac OS X", false, false}, {"", false, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.os);
        scene.device.facts().os = row.os;
        EXPECT_EQ(AdView::isIOS(), row.iOS);
        EXPECT_EQ(AdView::isAndroid(), row.android);
    }
}

// Puts a scripted service in place of the real one. The view itself is a shared instance, so each
// test calls init() again to have it meet the service of its own fixture.
class AdViewTest : public ::testing::Test {
protected:
    explicit AdViewTest(bool supported = true) : ads(supported) {
        scene.device.facts().os = "Linux 5.10 (Android 13)";
        engine::services().advertising = &ads;
    }
    // Runs before the members are destroyed, so the service pointer is cleared while ads still
    // exists.
    ~AdViewTest() override { engine::services().advertising = nullptr; }

    // The callback is tied to the owner's token and writes through a reference, so the list has to
    // stay alive while events may still reach it.
    AdView::AdCallback recordingInto(std::vector<std::string>& heard) {
        return {owner->token(), [&heard](const std::string& type) { heard.push_back(type); }};
    }
    // The "Logging" lines sent since the last call.
    std::vector<std::string> takeLog() {
        std::vector<std::string> lines;
        const auto& events = scene.analytics.events();
        // Starts where the last call stopped. Events with other names are passed over but still
        // count as seen.
        for (std::size_t i = seen; i < events.size(); ++i) {
            if (events[i].name == "Logging")
                lines.push_back(events[i].properties.get<std::string>());
        }
        seen = events.size();
        return lines;
    }

    GameScene scene;
    engine::ScriptedAdvertising ads;
    // Optional so that a test can end the owner halfway with reset(); std::in_place makes it alive
    // from the start.
    std::optional<engine::Lifetime> owner{std::in_place};
    std::size_t seen = 0;
};

TEST_F(AdViewTest, ARequestLogsItsStepsAndTheCallbackHearsEveryEvent) {
    AdView& view = AdView::getInstance();
    view.init();
    EXPECT_TRUE(takeLog().empty());
    // Adds LEAVE_APPLICATION to the run. Without a script the service plays the other three
    // events, as the next test shows.
    ads.setScript({{Advertising::kReceivedAd, ""},
                   {Advertising::kScreenPresented, ""},
                   {Advertising::kLeaveApplication, ""},
                   {Advertising::kScreenDismissed, ""}});
    std::vector<std::string> heard;
    ASSERT_TRUE(view.showFullScreenAd(recordingInto(heard)));
    // VISIBILITY_REFUSED is expected even though the request returned true. No event line is here
    // yet, because the scripted events need time to pass.
    EXPECT_EQ(takeLog(), (std::vector<std::string>{AdView::LOADING, AdView::WAITING,
                                                   AdView::VISIBILITY_REFUSED}));
    scene.advance(200);
    EXPECT_EQ(heard, (std::vector<std::string>{"RECEIVED_AD", "SCREEN_PRESENTED",
                                               "LEAVE_APPLICATION", "SCREEN_DISMISSED"}));
    EXPECT_EQ(takeLog(), (std::vector<std::string>{
                             "[AdMobEvent] RECEIVED_AD", "[AdMobEvent] SCREEN_PRESENTED",
                             "[AdMobEvent] LEAVE_APPLICATION", "[AdMobEvent] SCREEN_DISMISSED"}));
    // The callback is kept: a later event still reaches it, a failure with its reason logged.
    ads.send({Advertising::kFailedToReceiveAd, "no fill"});
    EXPECT_EQ(heard.back(), "FAILED_TO_RECEIVE_AD");
    EXPECT_EQ(takeLog(),
              (std::vector<std::string>{"[AdMobErrorEvent] FAILED_TO_RECEIVE_AD no fill"}));
}

TEST_F(AdViewTest, ASecondRequestTakesOverTheEventsOfTheFirstAdvertisement) {
    AdView& view = AdView::getInstance();
    view.init();
    std::vector<std::string> first, second;
    ASSERT_TRUE(view.showFullScreenAd(recordingInto(first)));
    // The first advertisement is still under way: the service refuses, the callback is replaced.
    EXPECT_FALSE(view.showFullScreenAd(recordingInto(second)));
    EXPECT_EQ(takeLog().back(), AdView::REFUSED);
    scene.advance(200);
    // The events come from the first advertisement, the one accepted, yet they go to the callback
    // stored last, although its own request was refused.
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second,
              (std::vector<std::string>{"RECEIVED_AD", "SCREEN_PRESENTED", "SCREEN_DISMISSED"}));
}

TEST_F(AdViewTest, ACallbackWhoseOwnerIsGoneIsNotCalled) {
    AdView& view = AdView::getInstance();
    view.init();
    std::vector<std::string> heard;
    ASSERT_TRUE(view.showFullScreenAd(recordingInto(heard)));
    // Ending the owner makes its token lapse while the advertisement is still running. The
    // callback is then skipped, but the view goes on handling and logging the events up to the
    // dismissal.
    owner.reset();
    scene.advance(200);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(takeLog().back(), "[AdMobEvent] SCREEN_DISMISSED");
}

// The same fixture with a service that reports itself as unsupported.
class AdViewUnsupportedTest : public AdViewTest {
protected:
    AdViewUnsupportedTest() : AdViewTest(false) {}
};

TEST_F(AdViewUnsupportedTest, AnUnsupportedServiceIsLoggedAndRequestsBringNoEvents) {
    AdView& view = AdView::getInstance();
    view.init();
    EXPECT_EQ(takeLog(), (std::vector<std::string>{AdView::NOT_SUPPORTED}));
    EXPECT_FALSE(view.isInitialised());
    std::vector<std::string> heard;
    // A request is still passed on after the failed init(), so LOADING is logged and then REFUSED,
    // without the WAITING line of an accepted request.
    EXPECT_FALSE(view.showFullScreenAd(recordingInto(heard)));
    EXPECT_EQ(takeLog(), (std::vector<std::string>{AdView::LOADING, AdView::REFUSED}));
    // Sent by hand, since a refused request plays no script. Even this event must not reach the
    // callback.
    ads.send({Advertising::kScreenDismissed, ""});
    scene.advance(200);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(ads.requestCount(), 0);
}

}  // namespace
