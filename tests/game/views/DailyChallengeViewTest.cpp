// The daily challenge pop-up: built afresh at every showing, its time line counting down, its
// button following the challenge's lock, and midnight passing while it shows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "GameScene.h"
#include "engine/display/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/PopUpManager.h"
#include "events/AppEvent.h"
#include "models/DailyChallengeVO.h"
#include "models/UserModel.h"
#include "services/DailyChallenges.h"
#include "views/DailyChallengeView.h"

namespace {

// Monday 4 January 2027 at 10:00:00 and at 23:59:57 UTC.
constexpr std::int64_t kMorning = 1799056800000;
// Later than the morning by 50,397,000 ms, or 13 h 59 min 57 s, which leaves 3 s of the day.
constexpr std::int64_t kBeforeMidnight = 1799107197000;

// Keeps the pop-up in one of two places: in view while it is hidden, in the pop-up layer while it
// shows. The raw pointer reaches it in both, since the same object moves back and forth.
class DailyChallengeViewTest : public ::testing::Test {
protected:
    DailyChallengeViewTest() {
        // The texts count down to midnight, so the zone is pinned; otherwise the expected hours
        // would depend on the machine. The setting stays in force for the rest of the process.
        setenv("TZ", "UTC", 1);
        tzset();
        scene.host.clock().setWallStart(kMorning);
        view = std::make_unique<DailyChallengeView>();
        // Taken now because show() empties the owning pointer.
        raw = view.get();
        starts = raw->addEventListener(AppEvent::DAILY_CHALLENGE_START,
                                       [this](engine::Event&) { ++started; });
    }
    // Takes a pop-up that still shows back from the layer, so that it is destroyed with the
    // fixture's members, before the scene.
    ~DailyChallengeViewTest() override {
        if (engine::PopUpManager::isPopUp(raw))
            view.reset(
                static_cast<DailyChallengeView*>(engine::PopUpManager::removePopUp(raw).release()));
    }
    // Leaves view empty, so close() has to come before another show().
    void show() { engine::PopUpManager::addPopUp(std::move(view)); }
    // The layer returns ownership under a more general type; releasing and casting puts it back
    // under the view's own.
    void close() {
        view.reset(
            static_cast<DailyChallengeView*>(engine::PopUpManager::removePopUp(raw).release()));
    }
    // Call only while the pop-up shows: the result of the lookup is used unchecked.
    engine::Button& startButton() {
        return *static_cast<engine::Button*>(scene.host.find("dcStart"));
    }

    // Declared first and so destroyed last: the listener and the view go while the scene still
    // stands.
    GameScene scene;
    std::unique_ptr<DailyChallengeView> view;
    DailyChallengeView* raw = nullptr;
    engine::Handle starts;
    int started = 0;
};

TEST_F(DailyChallengeViewTest, AnOpenChallengeShowsItsPrizeAndDescriptionAndStarts) {
    show();
    auto challenge = DailyChallenges::todaysChallenge();
    EXPECT_EQ(scene.textOf("dcTitle"), "daily challenge");
    EXPECT_EQ(scene.textOf("dcDescription"), *challenge->challengeDesc());
    EXPECT_EQ(scene.textOf("dcPrizeAmount"), "100");
    // From 10:00:00 to midnight is exactly 14 hours.
    EXPECT_EQ(scene.textOf("dcTime"), "time left: 14:00:00");
    EXPECT_EQ(raw->buttonLabel(), "start");
    EXPECT_NE(startButton().upSkin(), nullptr);
    ASSERT_TRUE(scene.tap("dcStart"));
    EXPECT_EQ(started, 1);
}

TEST_F(DailyChallengeViewTest,
       ACompletedChallengeShowsCompletedWithoutABackgroundAndStartsNothing) {
    UserModel::getInstance().lockDailyChallenge(true);
    show();
    EXPECT_EQ(raw->buttonLabel(), "completed");
    EXPECT_EQ(startButton().upSkin(), nullptr);
    // The tap must still land on the button, so a count of 0 proves that the view held the start
    // back rather than that nothing was hit.
    ASSERT_TRUE(scene.tap("dcStart"));
    EXPECT_EQ(started, 0);
    // Completing it while the pop-up shows turns the button at once.
    UserModel::getInstance().lockDailyChallenge(false);
    EXPECT_EQ(raw->buttonLabel(), "start");
    UserModel::getInstance().lockDailyChallenge(true);
    EXPECT_EQ(raw->buttonLabel(), "completed");
}

TEST_F(DailyChallengeViewTest, ASecondShowingTheSameDayShowsTheSameChallengeAndLessTime) {
    show();
    std::string description = scene.textOf("dcDescription");
    // Half a second past a full one: the line shows 2 s gone from 14:00:00, not 3.
    scene.advance(2500);
    EXPECT_EQ(scene.textOf("dcTime"), "time left: 13:59:58");
    close();
    // A minute passes while the pop-up is hidden. The next showing reads 62 s less than 14 hours,
    // so the time comes from the clock and not from a count kept by the view.
    scene.advance(60000);
    show();
    EXPECT_EQ(scene.countNamed("dcTime"), 1) << "nothing of the first showing is kept";
    EXPECT_EQ(scene.textOf("dcDescription"), description);
    EXPECT_EQ(scene.textOf("dcTime"), "time left: 13:58:58");
}

TEST_F(DailyChallengeViewTest, MidnightPassingWhileItShowsMovesTheTimeAndTheButtonButNotTheText) {
    // The clock is moved first, so that the lock and the showing both fall on the day that is
    // about to end.
    scene.host.clock().setWallStart(kBeforeMidnight);
    UserModel::getInstance().lockDailyChallenge(true);
    show();
    std::string description = scene.textOf("dcDescription");
    std::string prize = scene.textOf("dcPrizeAmount");
    EXPECT_EQ(scene.textOf("dcTime"), "time left: 00:00:03");
    EXPECT_EQ(raw->buttonLabel(), "completed");
    // Runs 1.5 s past midnight with the pop-up still up.
    scene.advance(4500);
    // Compares 14 characters, up to the hour, leaving the minutes and seconds open.
    EXPECT_EQ(scene.textOf("dcTime").substr(0, 14), "time left: 23:");
    EXPECT_EQ(raw->buttonLabel(), "start");
    EXPECT_NE(startButton().upSkin(), nullptr);
    // Today's challenge is read when the pop-up is built, so the text and prize stay those of the
    // day it was opened.
    EXPECT_EQ(scene.textOf("dcDescription"), description);
    EXPECT_EQ(scene.textOf("dcPrizeAmount"), prize);
    ASSERT_TRUE(scene.tap("dcStart"));
    EXPECT_EQ(started, 1);
}

}  // namespace
