/*
 * Plays Number Search through button presses and stepped time, and checks what the board, the
 * sounds and the screen show for them. Tests that need known numbers build a record with `boardOf`
 * and put it on a bare question screen through `OneSearch`, which records answers instead of
 * giving feedback. The others open the real game and read the generated answers from its current
 * record. Time moves only when a test advances the flow, so the pairs of advances around a limit
 * pin down when a delayed step happens.
 */
#include <gtest/gtest.h>

#include <functional>

#include "OneQuestionScreen.h"
#include "PickGameFlow.h"
#include "events/AppViewEvents.h"
#include "utils/AssetLoader.h"
#include "views/gameView/FeedbackPanel.h"

namespace {

using Look = NumberSearchBoard::Look;

// A board as the generator makes it: the record shuffles it, the answers follow board order.
std::shared_ptr<NumberSearchVO> boardOf(std::vector<int> numbers, const std::string& instruction,
                                        int maxAns, const std::function<bool(int)>& meets) {
    auto vo = std::make_shared<NumberSearchVO>(std::move(numbers), instruction, "1");
    std::string ans;
    // The answers are read back from the record, not from the argument, which has been moved from
    // and would be in the wrong order after the shuffle.
    for (int number : vo->valueArr()) {
        if (meets(number)) ans += (ans.empty() ? "" : ",") + std::to_string(number);
    }
    vo->setAns(ans);
    vo->setMaxAns(maxAns);
    return vo;
}

std::vector<std::string> split(const std::string& list) {
    std::vector<std::string> parts;
    std::string part;
    // The added comma closes the last part: "7,3" is read as "7,3,", giving "7" and "3". Empty
    // parts are dropped, so an empty list gives no parts instead of one blank.
    for (char c : list + ",") {
        if (c != ',') {
            part += c;
        } else if (!part.empty()) {
            parts.push_back(std::exchange(part, {}));
        }
    }
    return parts;
}

// The board's numbers that are not answers.
std::vector<std::string> wrongOnes(const NumberSearchVO& vo) {
    std::vector<std::string> answers = split(vo.ans()), wrong;
    // Keeps board order, so index 0 is the first wrong number on the board. The comparison is on
    // text because the record tells its answers as text.
    for (int number : vo.valueArr()) {
        std::string text = std::to_string(number);
        if (std::find(answers.begin(), answers.end(), text) == answers.end()) wrong.push_back(text);
    }
    return wrong;
}

// A number search board asking `vo`, with the answers it tells.
struct OneSearch {
    // The 250 ms carry the screen past its launch to the asked question, so a test can press
    // numbers as soon as this returns.
    OneSearch(PickGameFlow& flow, std::shared_ptr<NumberSearchVO> vo)
        : screen(flow.game->root().addChild(
              std::make_unique<OneQuestionScreen>(GameTable::NUMBER_SEARCH, vo))),
          board(screen->board<NumberSearchQuestionBoard>()) {
        flow.advance(250);
    }
    // The screen is reached through the flow's game, so a `OneSearch` must be declared after its
    // flow and go before it. In a loop this also clears the screen before the next case adds its
    // own.
    ~OneSearch() { screen->dispose(); }
    bool told() const { return !screen->answers().empty(); }
    // True for exactly one answer, a right one. A wrong answer before it or a second one after it
    // makes this false, whereas `told` accepts them.
    bool solved() const { return screen->answers() == std::vector<bool>{true}; }

    // Must stay declared before `board`: members are initialised in this order, and `board` is
    // taken from `screen`.
    OneQuestionScreen* screen;
    NumberSearchQuestionBoard& board;
};

TEST(NumberSearchView, TheRightNumbersSolveAndAFullSetWithAWrongOneRejectsIt) {
    struct Case {
        const char* name;
        std::shared_ptr<NumberSearchVO> vo;
        const char* wrong;
    };
    PickGameFlow flow;
    const Case cases[] = {
        {"odd",
         boardOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14}, "find 3 odd numbers", 3,
                 [](int n) { return n % 2 == 1; }),
         "4"},
        {"greater",
         boardOf({1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 13, 15}, "find 3 numbers greater than 7", 3,
                 [](int n) { return n > 7; }),
         "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OneSearch search(flow, c.vo);
        NumberSearchQuestionBoard& view = search.board;
        std::vector<std::string> answers = split(c.vo->ans());
        ASSERT_EQ(answers.size(), 5u);
        // Reading the sounds also empties the list, so the later check sees just the presses made
        // from here on.
        flow.sounds();
        // Two right and one wrong make the full set of three. The wrong one leaves the selections
        // at once but keeps its selected look until the rejection 200 ms later, which the 210 ms
        // below just pass.
        flow.select({answers[4], c.wrong, answers[2]});
        EXPECT_EQ(view.rightSelections().size(), 2u);
        EXPECT_TRUE(view.wrongSelections().empty()) << "taken out at once";
        EXPECT_EQ(view.board()->lookOf(c.wrong), Look::Selected);
        flow.advance(210);
        EXPECT_EQ(view.board()->lookOf(c.wrong), Look::Rejected);
        EXPECT_EQ(view.board()->lookOf(answers[4]), Look::Selected);
        EXPECT_EQ(flow.sounds(), (std::vector<std::string>{"Click", "Click", "Click", "Wrong"}));
        EXPECT_EQ(flow.backgroundColorOf(*search.screen), GameViewBase::FLASH_COLOR);
        EXPECT_TRUE(view.questionRuns());
        EXPECT_FALSE(search.told());

        // The two right ones survived the rejection, so one more brings the count to three and
        // solves the question without a wait.
        flow.select({answers[0]});
        EXPECT_TRUE(search.solved()) << "any three of the five";
        EXPECT_EQ(view.board(), nullptr);
    }
}

TEST(NumberSearchView, PressingASelectedOrRejectedNumberAgainMakesItPlain) {
    PickGameFlow flow;
    OneSearch search(flow, boardOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14}, "find 3 odd numbers", 3,
                                   [](int n) { return n % 2 == 1; }));
    NumberSearchQuestionBoard& view = search.board;
    flow.sounds();
    // Each number is pressed on and off again, so there are never three selected and no check is
    // started. The wait of 300 ms would bring out a late "Wrong".
    flow.select({"3", "3", "4", "4"});
    EXPECT_TRUE(view.rightSelections().empty());
    EXPECT_TRUE(view.wrongSelections().empty());
    EXPECT_EQ(view.board()->lookOf("3"), Look::Plain);
    EXPECT_EQ(view.board()->lookOf("4"), Look::Plain);
    flow.advance(300);
    EXPECT_EQ(flow.sounds(), (std::vector<std::string>(4, "Click")));

    // One right and two wrong fill the set, so both wrong ones are rejected together and "3" stays
    // selected.
    flow.select({"3", "2", "4"});
    flow.advance(210);
    ASSERT_EQ(view.board()->lookOf("2"), Look::Rejected);
    // The first press on a rejected number selects it again, and it takes a second press to make
    // it plain. With "3" that is two of three, so no new rejection is due in between.
    flow.select({"2"});
    EXPECT_EQ(view.board()->lookOf("2"), Look::Selected) << "a rejected number counts anew";
    EXPECT_EQ(view.wrongSelections(), std::vector<std::string>{"2"});
    flow.select({"2"});
    EXPECT_EQ(view.board()->lookOf("2"), Look::Plain);
    EXPECT_EQ(view.rightSelections(), std::vector<std::string>{"3"});
}

TEST(NumberSearchView, ATimeOutWithTwoRightNumbersLeavesNoSelectionOnTheNextBoard) {
    PickGameFlow flow;
    flow.open("Number_Search");
    NumberSearchView& view = *flow.search();
    std::vector<std::string> answers = split(view.nowVO()->ans());
    flow.select({answers[0], answers[1]});
    ASSERT_EQ(view.rightSelections().size(), 2u);
    // Just past the 10 s of the question, with two of three numbers chosen: the time-out costs a
    // life although nothing chosen was wrong.
    flow.advance(10050);
    EXPECT_EQ(view.lifeCount(), 2);
    ASSERT_TRUE(flow.untilTimed());
    EXPECT_TRUE(view.rightSelections().empty());
    EXPECT_TRUE(view.wrongSelections().empty());
    for (const std::string& number : view.board()->numbers()) {
        EXPECT_EQ(view.board()->lookOf(number), Look::Plain) << number;
    }
}

TEST(NumberSearchView, TheLastSkipSelectsTheFirstAnswersInBoardOrderAndSolvesAfterASecond) {
    PickGameFlow flow;
    // A player starts with three skips, so this leaves one. Both this and the level must be set
    // before the game opens.
    flow.data().addBonus(-2, UserDataModel::BONUS_SKIP);
    flow.data().setPlayingLevel(NumberSearchVO::ID, "4");
    flow.open("Number_Search");
    NumberSearchView& view = *flow.search();
    std::shared_ptr<NumberSearchVO> vo = view.nowVO();
    ASSERT_EQ(vo->maxAns(), 4);
    std::vector<std::string> answers = split(vo->ans());
    ASSERT_GE(answers.size(), 5u);
    // A wrong number is left selected so that the skip has something to clear away.
    flow.select({wrongOnes(*vo)[0]});
    flow.sounds();
    ASSERT_TRUE(flow.tap("bulb"));
    EXPECT_EQ(flow.sounds(), std::vector<std::string>(4, "Click")) << "the last skip: no Eureka";
    EXPECT_TRUE(vo->isAnsCorrect());
    EXPECT_FALSE(flow.timed());
    for (std::size_t i = 0; i < answers.size(); ++i) {
        // Only as many answers as the question wants are selected. With five answers and four
        // wanted, the fifth is shown as rejected although it would have been right.
        EXPECT_EQ(view.board()->lookOf(answers[i]), i < 4 ? Look::Selected : Look::Rejected);
    }
    EXPECT_EQ(view.board()->lookOf(wrongOnes(*vo)[0]), Look::Rejected);
    // 990 ms and then 20 ms enclose the one second for which the solved board stays in view.
    flow.advance(990);
    EXPECT_NE(view.board(), nullptr);
    flow.advance(20);
    EXPECT_EQ(view.board(), nullptr);
    EXPECT_EQ(view.feedbackPanel()->x(), 0);
    EXPECT_GT(flow.data().getRoundScore(NumberSearchVO::ID), 4000);
}

TEST(NumberSearchView, AHintSelectsTheRightOnesAgainPlusTheNextAndHoldsTheSolvingPress) {
    PickGameFlow flow;
    OneSearch search(flow, boardOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14}, "find 3 odd numbers", 3,
                                   [](int n) { return n % 2 == 1; }));
    NumberSearchQuestionBoard& view = search.board;
    std::vector<std::string> answers = split(view.nowVO()->ans());
    // The right number chosen is the third answer, not the first, so the order after the hint
    // shows that kept numbers come before the added one.
    flow.select({answers[2], "2"});
    flow.sounds();
    ASSERT_TRUE(flow.tap("hint"));
    EXPECT_EQ(flow.sounds(), (std::vector<std::string>{"Hint", "Click", "Click"}));
    // The added number is the first answer in board order that was not yet selected. The two
    // clicks are the kept number and this one.
    EXPECT_EQ(view.rightSelections(), (std::vector<std::string>{answers[2], answers[0]}));
    EXPECT_TRUE(view.wrongSelections().empty());
    EXPECT_EQ(view.board()->lookOf("2"), Look::Rejected);
    EXPECT_EQ(view.board()->lookOf(answers[1]), Look::Rejected);
    EXPECT_EQ(view.board()->lookOf(answers[0]), Look::Selected);
    EXPECT_TRUE(view.questionRuns());

    // This is the third right number, which without a hint would solve at once. After a hint the
    // answer is told a second later, between the 990 ms and the 1010 ms checked below.
    flow.select({answers[4]});
    EXPECT_FALSE(search.told()) << "the hint's hold lasts until the question is solved";
    flow.advance(990);
    EXPECT_FALSE(search.told());
    flow.advance(20);
    EXPECT_TRUE(search.solved());
}

TEST(NumberSearchView, TheInstructionIsSmallAndStartsAsASpaceAboveACentredBoard) {
    // The screen is added by hand because `OneSearch` advances 250 ms on creation and would miss
    // the moment when the label is still a space.
    PickGameFlow flow;
    auto* view = flow.game->root().addChild(std::make_unique<OneQuestionScreen>(
        GameTable::NUMBER_SEARCH,
        boardOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14}, "find 3 odd numbers", 3,
                [](int n) { return n % 2 == 1; })));
    const NumberSearchQuestionBoard& search = view->board<NumberSearchQuestionBoard>();
    flow.advance(20);
    EXPECT_EQ(flow.labelTextOf(*view, "questionLabel"), " ");
    flow.advance(230);
    EXPECT_EQ(flow.labelTextOf(*view, "questionLabel"), "find 3 odd numbers");
    engine::Stage& stage = flow.host.stage();
    // All bounds are taken in stage coordinates, so boxes with different parents can be compared.
    engine::Rect label = view->getChildByName("questionLabel")->getBounds(&stage);
    engine::Rect bar = view->timerBar()->getBounds(&stage);
    engine::Rect board = search.board()->getBounds(&stage);
    auto* text = dynamic_cast<engine::TextField*>(view->getChildByName("questionLabel"));
    EXPECT_FLOAT_EQ(text->format().size, NumberSearchView::INSTRUCTION_SIZE *
                                             AssetLoader::getInstance().fontScaleFactor());
    EXPECT_GE(board.y, label.y + label.height);
    EXPECT_LE(board.y + board.height, bar.y);
    EXPECT_NEAR(board.x + board.width / 2, stage.stageWidth() / 2, 0.5);
    engine::Rect first = search.board()->buttonFor(search.board()->numbers()[0])->getBounds(&stage);
    engine::Rect second =
        search.board()->buttonFor(search.board()->numbers()[1])->getBounds(&stage);
    // The gap between neighbours is 2.42% of the stage width: a stage 1000 wide would give 24.2.
    EXPECT_NEAR(second.x - first.x - first.width, stage.stageWidth() * 0.0242f, 0.01);
    EXPECT_GE(first.width, 48);
    EXPECT_GE(first.height, first.width);
    view->dispose();
}

}  // namespace

namespace {

// The rejection is due 200 ms after the full set; the time-out takes the board away first.
TEST(NumberSearchView, ARejectionDueAfterTheTimeOutLeavesTheNextBoardAlone) {
    PickGameFlow flow;
    flow.open("Number_Search");
    NumberSearchView& view = *flow.search();
    std::vector<std::string> answers = split(view.nowVO()->ans());
    // The set is full at 9900 ms, so its rejection would fall at 10100 ms, after the time-out at
    // 10000 ms. The next 150 ms stop between the two, and `untilTimed` then runs past the due
    // time.
    flow.advance(9900);
    flow.select({answers[0], answers[1], wrongOnes(*view.nowVO())[0]});
    flow.advance(150);
    EXPECT_EQ(view.lifeCount(), 2);
    ASSERT_TRUE(flow.untilTimed());
    for (const std::string& number : view.board()->numbers()) {
        EXPECT_EQ(view.board()->lookOf(number), Look::Plain) << number;
    }
}

// After declining to quit the board is gone until the fresh question is asked.
TEST(NumberSearchView, PowerUpsBetweenARestartAndItsQuestionAreNotSpent) {
    PickGameFlow flow;
    flow.open("Number_Search");
    NumberSearchView& view = *flow.search();
    ASSERT_TRUE(flow.tap("backButton"));
    ASSERT_TRUE(flow.tap("no"));
    // Stops in the gap between the two questions. The check for a missing board below makes sure
    // of it, as the power-up presses would otherwise prove nothing.
    flow.advance(250);
    ASSERT_EQ(view.board(), nullptr);
    // The buttons still take the press, so the tap succeeds. What must not change is the stock of
    // three each.
    for (const char* powerUp : {"bulb", "hint", "hourglass"}) EXPECT_TRUE(flow.tap(powerUp));
    EXPECT_EQ(flow.data().getBonus(UserDataModel::BONUS_SKIP), 3);
    EXPECT_EQ(flow.data().getBonus(UserDataModel::BONUS_HINT), 3);
    EXPECT_EQ(flow.data().getBonus(UserDataModel::BONUS_HOUR_GLASS), 3);
    ASSERT_TRUE(flow.untilTimed());
    EXPECT_NE(view.board(), nullptr);
    EXPECT_TRUE(view.rightSelections().empty());
}

}  // namespace
