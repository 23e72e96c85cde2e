/*
 * Checks how typed keys, hints and the bulb turn into an answer, and what that does to points and
 * lives. Some tests put a OneQuestionScreen with a chosen question on the root and read the
 * answers it tells; the others play Addition through GameFlow and watch the feedback panel, which
 * is in place once its x is 0. A finished answer is told only after a hold, so tests look shortly
 * before and shortly after the hold ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "GameFlowFixture.h"
#include "OneQuestionScreen.h"
#include "engine/display/Quad.h"
#include "events/AppViewEvents.h"
#include "models/vo/AdditionVO.h"
#include "models/vo/PercentageVO.h"
#include "views/gameView/AdditionView.h"
#include "views/gameView/FeedbackPanel.h"
#include "views/gameView/KeypadQuestionBoard.h"
#include "views/gameView/PercentageView.h"

namespace {

// A keypad board asking one question of our choosing, with the answers it tells.
struct OneQuestion {
    // The display tree takes ownership of the screen and `screen` only points into it. It is null
    // until ask() has run, so ask() must come before board() or accepted().
    void ask(const GameTable::Row& game, std::shared_ptr<GameBaseVO> question) {
        screen = flow.game->root().addChild(std::make_unique<OneQuestionScreen>(game, question));
        flow.advance(300);
    }
    const KeypadQuestionBoard& board() const { return screen->board<KeypadQuestionBoard>(); }
    // True only when exactly one answer was told and it was right; none yet, a wrong one or a
    // second one all give false.
    bool accepted() const { return screen->answers() == std::vector<bool>{true}; }
    std::uint32_t background() {
        return dynamic_cast<engine::Quad*>(flow.host.find("gameBackground"))->color();
    }

    GameFlow flow;
    OneQuestionScreen* screen = nullptr;
};

TEST(KeypadGame, AnyPieceOfTheAnswerWaitsForMoreAndAnythingElseFlashesGrey) {
    OneQuestion game;
    game.ask(GameTable::ADDITION,
             std::make_shared<AdditionVO>("Addition", std::vector<int>{5, 7}, "1"));
    game.flow.sounds();
    // 5 + 7 = 12. A 2 alone is not how 12 begins, but it occurs in it, so it is let stand; 13 does
    // not occur in 12 and flashes.
    game.flow.tap("key_2");
    EXPECT_EQ(game.flow.textOf("keypadDisplay"), "2");
    game.flow.tap("key_Del");
    game.flow.tap("key_1");
    EXPECT_FALSE(game.flow.played("Wrong")) << "2, nothing and 1 all occur in 12";
    game.flow.tap("key_3");
    EXPECT_TRUE(game.flow.played("Wrong"));
    EXPECT_EQ(game.background(), 0x666666u);
    // The flash lasts 500 ms: at 450 the wrong 13 still shows, at 550 it has been cleared.
    game.flow.advance(450);
    EXPECT_EQ(game.flow.textOf("keypadDisplay"), "13");
    game.flow.advance(100);
    EXPECT_EQ(game.flow.textOf("keypadDisplay"), "");
    EXPECT_EQ(game.background(), AdditionView::VIEW_COLOR);
    EXPECT_TRUE(game.screen->timerBar()->isRunning()) << "the question goes on";
    EXPECT_FALSE(game.accepted());
}

TEST(KeypadGame, APercentageTakesItsDecimalPointAndIsHeldFor300Ms) {
    OneQuestion game;
    game.ask(GameTable::PERCENTAGE,
             std::make_shared<PercentageVO>("Percentage", std::vector<int>{10, 4}, "4"));
    ASSERT_EQ(game.board().nowVO()->ans(), "0.4");
    game.flow.type("0.4");
    EXPECT_FALSE(game.screen->timerBar()->isRunning()) << "the bar stops at once";
    game.flow.advance(250);
    EXPECT_FALSE(game.accepted());
    game.flow.advance(100);
    EXPECT_TRUE(game.accepted());
}

TEST(KeypadGame, HintsBuildTheAnswerFromTheCorrectBeginningTyped) {
    struct Case {
        const char* typed;
        const char* hint;
    };
    // The hint keeps the beginning that agrees with the answer and adds one digit: 13 agrees with
    // 125 in the 1 only, so it gives 12; 9 agrees in nothing and gives 1. A complete answer stays
    // as it is.
    for (Case c : {Case{"", "1"}, Case{"1", "12"}, Case{"13", "12"}, Case{"12", "125"},
                   Case{"9", "1"}, Case{"125", "125"}}) {
        EXPECT_EQ(MathGameView::hintText("125", c.typed), c.hint) << c.typed;
    }
    OneQuestion game;
    game.ask(GameTable::ADDITION,
             std::make_shared<AdditionVO>("Addition", std::vector<int>{100, 25}, "1"));
    game.flow.tap("key_1");
    for (const char* shown : {"1", "12", "125"}) {
        ASSERT_TRUE(game.flow.tap("hint"));
        EXPECT_EQ(game.flow.textOf("keypadDisplay"), shown);
        game.flow.advance(10);
    }
    EXPECT_EQ(game.flow.data().getBonus(UserDataModel::BONUS_HINT), 0);
    game.flow.advance(900);
    EXPECT_FALSE(game.accepted()) << "an answer a power-up completes is held for 1000 ms";
    game.flow.advance(150);
    EXPECT_TRUE(game.accepted());
}

TEST(KeypadGame, AnAnswerAtTheLastMomentEarnsWhatTheCounterShowsThen) {
    GameFlow flow;
    flow.start("Addition");
    // 60 ms are left of 10 s, worth 100 x 60 / 10000 = 0.6 of a point. The hold then runs past the
    // 10 s mark, yet no life goes because the bar has stopped.
    flow.advance(9940);
    flow.typeAnswer();
    std::string shown = flow.textOf("pointsCounter");
    EXPECT_LE(std::stoi(shown), 1);
    flow.advance(250);
    EXPECT_NE(flow.screen()->feedbackPanel()->x(), 0) << "the feedback waits 300 ms";
    flow.advance(100);
    EXPECT_EQ(flow.screen()->feedbackPanel()->x(), 0);
    EXPECT_EQ(flow.data().getRoundScore("Addition"), std::stoi(shown));
    EXPECT_EQ(flow.screen()->lifeCount(), 3);
}

struct BulbCase {
    std::int64_t skips;
    bool eureka, answers;
};

class Bulb : public testing::TestWithParam<BulbCase> {};

TEST_P(Bulb, AnswersWhileASkipIsLeftAndCheersUnlessItWasTheLast) {
    const BulbCase& c = GetParam();
    GameFlow flow;
    flow.start("Addition");
    // A new player has 3 skips, so the difference is added: 2 wanted gives -1, 0 wanted gives -3.
    flow.data().addBonus(c.skips - 3, UserDataModel::BONUS_SKIP);
    flow.sounds();
    ASSERT_TRUE(flow.tap("bulb"));
    EXPECT_EQ(flow.played("Eureka"), c.eureka);
    EXPECT_EQ(flow.textOf("keypadDisplay"), c.answers ? flow.screen()->nowVO()->ans() : "");
    flow.advance(900);
    EXPECT_NE(flow.screen()->feedbackPanel()->x(), 0) << "an answer the bulb gives is held 1 s";
    flow.advance(200);
    EXPECT_EQ(flow.screen()->feedbackPanel()->x() == 0, c.answers);
    EXPECT_EQ(flow.data().getBonus(UserDataModel::BONUS_SKIP), c.skips ? c.skips - 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(KeypadGame, Bulb,
                         testing::Values(BulbCase{2, true, true}, BulbCase{1, false, true},
                                         BulbCase{0, false, false}),
                         [](const auto& info) {
                             return std::to_string(info.param.skips) + "_skips";
                         });

TEST(KeypadGame, OnlyTimeOutsCostLivesAndTheThirdEndsTheGame) {
    GameFlow flow;
    flow.start("Addition");
    flow.data().addBonus(-3, UserDataModel::BONUS_BATTERIES);
    for (int lives = 3; lives > 0; --lives) {
        std::string answer = flow.screen()->nowVO()->ans();
        // Takes the lowest digit that the answer lacks, for 10 the 2; a digit it contains could
        // wait for more instead of flashing.
        char wrong = '0';
        while (answer.find(wrong) != std::string::npos) ++wrong;
        // Nine keys a second apart use 9 s, each after the last flash has cleared; the 1050 ms
        // below then pass the 10 s mark and cost the life.
        for (int i = 0; i < 9; ++i) {
            flow.tap(std::string("key_") + wrong);
            flow.advance(1000);
            EXPECT_EQ(flow.screen()->lifeCount(), lives) << "wrong keys cost time only";
        }
        flow.advance(1050);
        EXPECT_EQ(flow.screen()->lifeCount(), lives - 1);
        if (lives > 1) flow.untilQuestionRuns();
    }
    flow.sounds();
    flow.advance(7000);
    EXPECT_NE(flow.screen()->gameEndView(), nullptr);
}

}  // namespace
