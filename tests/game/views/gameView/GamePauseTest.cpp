// The app's pause holds everything a game screen runs on time where it stands, and the resume
// lets it go on from there: the screen's delays, timers, tweens, bars, counter and flip-books all
// run on its clock, and nothing registers itself anywhere.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "GameFlowFixture.h"
#include "controls/NumberSequenceTextField.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Quad.h"
#include "views/gameView/AdditionView.h"
#include "views/gameView/FeedbackPanel.h"
#include "views/gameView/GameViewBase.h"

namespace {

constexpr double kPausedMs = 10000;

// What moves on time on an Addition screen, as a child sees it.
struct Look {
    std::string points;            // the question bar's counter, which follows its shrink
    std::uint32_t background = 0;  // grey while a wrong key flashes
    bool blocked = false;          // the hold after a right answer
    bool panelShown = false;       // in view: it waits off the stage's right edge
    std::string score;             // the panel's count
    int cheerFrame = 0;
    float panelX = 0;  // the slide off
    bool operator==(const Look&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Look& look) {
    return out << "points " << look.points << ", background " << std::hex << look.background
               << std::dec << (look.blocked ? ", blocked" : "")
               << (look.panelShown ? ", panel at " : ", panel away at ") << look.panelX
               << ", score " << look.score << ", cheer frame " << look.cheerFrame;
}

Look lookOf(GameFlow& flow) {
    Look look;
    look.points = flow.textOf("pointsCounter");
    look.background = dynamic_cast<engine::Quad*>(flow.host.find("gameBackground"))->color();
    look.blocked = flow.host.find("touchBlocker") != nullptr;
    FeedbackPanel* panel = flow.screen()->feedbackPanel();
    look.panelShown = panel->x() < flow.host.stage().stageWidth();
    look.panelX = panel->x();
    look.score = panel->scoreField().text();
    look.cheerFrame =
        dynamic_cast<engine::MovieClip*>(panel->getChildByName("life_0"))->currentFrame();
    return look;
}

// Pauses the app for ten seconds: nothing may change meanwhile.
void holdsThroughAPause(GameFlow& flow) {
    const Look before = lookOf(flow);
    flow.game->root().pauseApp();
    EXPECT_FALSE(flow.questionRuns()) << "a question held by the pause is not being timed";
    flow.advance(kPausedMs);
    EXPECT_EQ(lookOf(flow), before);
    flow.game->root().resumeApp();
}

std::string wrongKeyFor(const std::string& answer) {
    for (char digit = '0'; digit <= '9'; ++digit) {
        if (answer.find(digit) == std::string::npos) return std::string(1, digit);
    }
    return {};
}

TEST(GamePause, HoldsEveryKindOfTimedThingOnTheScreenAndTheResumeGoesOnFromThere) {
    GameFlow flow;
    flow.start("Addition");
    flow.advance(1000);

    {
        SCOPED_TRACE("a wrong key: the flash (a timer) over the shrinking bar (a tween)");
        flow.type(wrongKeyFor(flow.screen()->nowVO()->ans()));
        flow.advance(100);
        ASSERT_EQ(lookOf(flow).background, GameViewBase::FLASH_COLOR);
        holdsThroughAPause(flow);
        flow.advance(399);
        EXPECT_EQ(lookOf(flow).background, GameViewBase::FLASH_COLOR) << "400 ms of it were left";
        flow.advance(2);
        EXPECT_EQ(lookOf(flow).background, AdditionView::VIEW_COLOR);
        flow.untilQuestionRuns();
    }
    {
        SCOPED_TRACE("a right answer: the hold before the panel (a delay)");
        flow.typeAnswer();
        flow.advance(150);
        ASSERT_TRUE(lookOf(flow).blocked);
        holdsThroughAPause(flow);
        flow.advance(140);
        EXPECT_FALSE(lookOf(flow).panelShown);
        flow.advance(20);
        ASSERT_TRUE(lookOf(flow).panelShown);
    }
    {
        SCOPED_TRACE("the panel: its count and the heads' cheer (a flip-book)");
        flow.advance(250);
        const Look counting = lookOf(flow);
        ASSERT_NE(counting.score, "0");
        ASSERT_GT(counting.cheerFrame, 0);
        holdsThroughAPause(flow);
        flow.advance(200);
        EXPECT_NE(lookOf(flow).score, counting.score);
        EXPECT_NE(lookOf(flow).cheerFrame, counting.cheerFrame);
    }
    {
        SCOPED_TRACE("the panel leaving (a tween after a delay)");
        for (int ms = 0; ms < 5000 && lookOf(flow).panelX <= 0; ++ms) flow.advance(1);
        flow.advance(100);
        const Look sliding = lookOf(flow);
        ASSERT_GT(sliding.panelX, 0);
        holdsThroughAPause(flow);
        flow.advance(100);
        EXPECT_GT(lookOf(flow).panelX, sliding.panelX);
    }
}

// Declining to quit starts the question over 200 ms later; a pause in between holds that too
// (the resume itself may already ask a fresh question: the one after the hold is another).
TEST(GamePause, TheQuitDeclineWaitsOutThePauseBeforeItsFreshQuestion) {
    GameFlow flow;
    flow.start("Addition");
    ASSERT_TRUE(flow.tap("backButton"));
    ASSERT_TRUE(flow.tap("no"));
    flow.advance(100);
    const GameBaseVO* asked = flow.screen()->nowVO().get();
    flow.game->root().pauseApp();
    flow.advance(kPausedMs);
    EXPECT_EQ(flow.screen()->nowVO().get(), asked);
    flow.game->root().resumeApp();
    asked = flow.screen()->nowVO().get();
    flow.advance(99);
    EXPECT_EQ(flow.screen()->nowVO().get(), asked);
    flow.advance(2);
    EXPECT_NE(flow.screen()->nowVO().get(), asked);
}

}  // namespace
