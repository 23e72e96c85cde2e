#include <gtest/gtest.h>

#include "GameFlowFixture.h"
#include "views/gameView/QuestionTimerBar.h"

namespace {

TEST(PlayLoop, AnswerAfterThreePointTwoSecondsOfLevelOneEarnsSixtyEight) {
    GameFlow flow;
    flow.start("Addition");
    ASSERT_NE(flow.screen(), nullptr);
    EXPECT_TRUE(flow.screen()->visible());
    EXPECT_FALSE(flow.shows("playButton"));
    flow.advance(3200);
    flow.typeAnswer();
    EXPECT_EQ(flow.screen()->timerBar()->points(), 68);
}

}  // namespace
