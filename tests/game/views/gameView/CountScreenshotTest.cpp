// Pictures of the Counting game for a person to look at: the pre-question panel, a tap-mode board
// with two targets tapped, a count-mode board. The tests check that what the picture should show
// is there.
#include <gtest/gtest.h>

#include "PickGameFlow.h"

namespace {

TEST(CountScreenshot, PreQuestionPanel) {
    PickGameFlow flow;
    flow.choose("Counting");
    flow.tap("playButton");
    flow.advance(GameFlow::COUNTDOWN_MS);
    for (int ms = 0; ms < 2000 && !(flow.count() && flow.count()->preQuestion()); ms += 10) {
        flow.advance(10);
    }
    ASSERT_NE(flow.count()->preQuestion(), nullptr);
    flow.advance(500);
    std::string word = flow.textOf("modeText");
    EXPECT_TRUE(word == "tap" || word == "count") << word;
    EXPECT_NE(flow.host.find("modePicture"), nullptr);
    flow.shot("counting-pre-question.png");
}

TEST(CountScreenshot, TapModeWithTwoTargetsTapped) {
    PickGameFlow flow;
    flow.open("Counting");
    ASSERT_TRUE(flow.untilMode(true));
    int targets = flow.count()->board()->targetCount();
    flow.tapTarget(0);
    flow.tapTarget(1);
    flow.advance(1000);
    EXPECT_EQ(flow.labelText("countLeft"), std::to_string(targets - 2) + " left");
    flow.shot("counting-tap-mode.png");
}

TEST(CountScreenshot, CountModeBoard) {
    PickGameFlow flow;
    flow.open("Counting");
    ASSERT_TRUE(flow.untilMode(false));
    flow.advance(1000);
    EXPECT_TRUE(flow.shows(flow.count()->keypad()->key(0)->name()));
    flow.shot("counting-count-mode.png");
}

}  // namespace
