// A picture of the Number Search game for a person to look at: a board with one selected and one
// rejected number. The test checks that what the picture should show is there.
#include <gtest/gtest.h>

#include <sstream>

#include "PickGameFlow.h"

namespace {

TEST(NumberSearchScreenshot, BoardWithOneSelectedAndOneRejectedNumber) {
    PickGameFlow flow;
    flow.open("Number_Search");
    NumberSearchView& view = *flow.search();
    ASSERT_EQ(view.nowVO()->maxAns(), 3);
    std::vector<std::string> answers;
    std::istringstream list(view.nowVO()->ans());
    for (std::string number; std::getline(list, number, ',');) answers.push_back(number);
    std::string wrong;
    for (const std::string& number : view.board()->numbers()) {
        if (std::find(answers.begin(), answers.end(), number) == answers.end()) wrong = number;
    }
    flow.select({answers[0], wrong, answers[1]});
    flow.advance(300);
    flow.select({answers[1]});
    flow.advance(500);
    EXPECT_EQ(flow.backgroundColor(), NumberSearchView::VIEW_COLOR) << "the flash is over";
    using Look = NumberSearchBoard::Look;
    EXPECT_EQ(view.board()->lookOf(answers[0]), Look::Selected);
    EXPECT_EQ(view.board()->lookOf(wrong), Look::Rejected);
    EXPECT_EQ(view.board()->lookOf(answers[1]), Look::Plain);
    EXPECT_EQ(flow.labelText("questionLabel"), view.nowVO()->queText());
    flow.shot("number-search-board.png");
}

}  // namespace
