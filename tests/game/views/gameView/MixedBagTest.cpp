/*
 * Plays the Mixed Bag in the started game, where each pick shows another game's board as a child
 * while lives, score, feedback panel and level belong to the bag. Tests that need a certain child
 * restart the bag until it comes up, and each restart adds a pick to askedVOs(), so counts are
 * taken after that search. Answering a child or letting its time run out removes it; childRuns()
 * turns true again when the next one is on screen with its bar running.
 */
#include <gtest/gtest.h>

#include <set>

#include "MixedBagFlow.h"
#include "controls/Keypad.h"
#include "engine/assets/AssetStore.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/ui/Button.h"
#include "utils/AssetLoader.h"
#include "views/SaveMeAlertView.h"
#include "views/gameView/CountQuestionBoard.h"
#include "views/gameView/FeedbackPanel.h"
#include "views/gameView/MixedBagView.h"

namespace {

TEST(MixedBag, TheSameGameMayComeTwiceInARow) {
    MixedBagFlow flow;
    flow.startMixedBag();
    for (int i = 0; i < 40; ++i) flow.restart();
    const auto& asked = flow.bag()->askedVOs();
    // The first pick and 40 restarts make 41. A picker that barred the game just played would
    // leave `repeats` at 0, and one that left a game out would give fewer than 7 names.
    ASSERT_EQ(asked.size(), 41u) << "every restart asks, and counts, a fresh pick";
    int repeats = 0;
    std::set<std::string> games;
    for (std::size_t i = 0; i < asked.size(); ++i) {
        games.insert(asked[i]->ans());
        if (i > 0 && asked[i]->ans() == asked[i - 1]->ans()) ++repeats;
    }
    EXPECT_GT(repeats, 0);
    EXPECT_EQ(games.size(), 7u);
}

TEST(MixedBag, AWrongKeyInAKeypadChildOnlyFlashesAndItsTimeOutCostsALife) {
    MixedBagFlow flow;
    flow.startMixedBag();
    flow.untilKeypadChild();
    std::string answer = flow.keypadChild()->nowVO()->ans();
    char wrong = '0';
    while (answer.find(wrong) != std::string::npos) ++wrong;
    flow.tap(std::string("key_") + wrong);
    flow.advance(100);
    auto* background = dynamic_cast<engine::Quad*>(flow.host.find("gameBackground"));
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(flow.bag()->lifeCount(), 3);
    EXPECT_NE(flow.bag()->feedbackPanel()->x(), 0) << "no feedback for a wrong key";
    EXPECT_TRUE(flow.childRuns());
    // With the 100 ms before it this passes the 10 s of the question, so the wrong key has not
    // given the bar a fresh start. Heads count from 0, so head 2 is the third of three.
    flow.advance(10000);
    EXPECT_EQ(flow.bag()->lifeCount(), 2);
    EXPECT_EQ(flow.bag()->feedbackPanel()->x(), 0);
    EXPECT_TRUE(flow.bag()->feedbackPanel()->isGrey(2));
    EXPECT_EQ(flow.child(), nullptr) << "the child goes with its question";
}

TEST(MixedBag, AWrongCountInACountingChildCostsAMixedBagLifeAtOnce) {
    MixedBagFlow flow;
    flow.startMixedBag();
    CountQuestionBoard* counting = nullptr;
    for (int i = 0; i < 200; ++i) {
        // Fetched again on each turn, since a restart replaces the child and its board. The cast
        // gives null for the other games, and a counting board in tap mode is passed over too.
        counting = dynamic_cast<CountQuestionBoard*>(flow.childBoard());
        if (counting && !counting->isTapMode()) break;
        flow.restart();
    }
    ASSERT_TRUE(counting && !counting->isTapMode());
    const std::vector<std::string>& labels = counting->keypad()->labels();
    int wrong = labels[0] == counting->nowVO()->ans() ? 1 : 0;
    // The key is pressed by position, at its middle, with bounds taken in the coordinates
    // host.tap() uses.
    engine::Rect key = counting->keypad()->key(wrong)->getBounds(nullptr);
    flow.host.tap(engine::Point{key.x + key.width / 2, key.y + key.height / 2});
    flow.advance(20);
    EXPECT_FALSE(flow.childRuns()) << "the wrong press ends the question";
    // After the wrong-input flash, long before the question's time is up.
    flow.advance(500);
    EXPECT_EQ(flow.bag()->lifeCount(), 2);
    EXPECT_EQ(flow.bag()->feedbackPanel()->x(), 0);
    EXPECT_TRUE(flow.bag()->feedbackPanel()->isGrey(2));
    EXPECT_FALSE(flow.bag()->askedVOs().back()->isAnsCorrect());
}

TEST(MixedBag, ARightAdditionChildScoresForTheMixedBagOnly) {
    MixedBagFlow flow;
    // The child's bar offers its own game's points at that game's own level: 150 at level 2.
    flow.data().setPlayingLevel("Addition", "2");
    flow.data().resetRoundScore("Addition", 1234);
    flow.startMixedBag();
    flow.untilChild("ADDITION_VIEW");
    std::int64_t before = flow.bagScore();
    flow.advance(3200);
    flow.typeChildAnswer();
    flow.advance(400);
    // 150 x (10000 - 3200) / 10000 = 102, the points on Addition's own level 2 after 3200 ms; at
    // the bag's level 1 it would be 68. The 400 ms above outlast the 300 ms hold.
    EXPECT_EQ(flow.bagScore(), before + 102);
    EXPECT_EQ(flow.data().getRoundScore("Addition"), 1234);
    EXPECT_EQ(flow.data().getPlayingLevel("Addition"), "2");
    EXPECT_EQ(flow.data().getPlayingLevel("Mixed_Bag"), "1");
    EXPECT_TRUE(flow.bag()->nowVO() != nullptr);
    EXPECT_TRUE(flow.bag()->askedVOs().back()->isAnsCorrect());
}

TEST(MixedBag, TheChildAfterTheThresholdIsDrawnAtTheNextLevel) {
    MixedBagFlow flow;
    flow.startMixedBag();
    flow.untilKeypadChild();
    EXPECT_EQ(flow.textOf("levelIndicator"), "L1");
    std::int64_t coins = flow.data().getCoins();
    // 10 short of the 1000 that unlocks level 2, so a quick right answer passes it.
    flow.data().resetRoundScore("Mixed_Bag", 990);
    flow.typeChildAnswer();
    flow.advance(400);
    EXPECT_EQ(flow.data().getPlayingLevel("Mixed_Bag"), "2");
    // The next pick is already drawn here, before its child runs; both the pick and the question
    // inside it must carry the new level.
    EXPECT_EQ(flow.bag()->nowVO()->level(), "2");
    EXPECT_EQ(flow.bag()->nowVO()->gameVo()->level(), "2");
    EXPECT_EQ(flow.data().getCoins(), coins + 200);
    EXPECT_EQ(flow.textOf("notificationMessage"), "Level 2 unlocked");
    flow.untilChildRuns();
    engine::DisplayObject* notification = flow.bag()->getChildByName("notificationView");
    ASSERT_NE(notification, nullptr) << "still showing as the next child starts";
    // Later children are drawn over earlier ones, so the higher index keeps the notification in
    // front of the new child.
    EXPECT_GT(flow.bag()->getChildIndex(notification), flow.bag()->getChildIndex(flow.child()));
    EXPECT_EQ(flow.textOf("levelIndicator"), "L2");
    EXPECT_EQ(flow.bag()->askedVOs().back()->level(), "2");
}

TEST(MixedBag, EveryFifthQuestionIsFollowedByABonusStageBeforeTheNextChild) {
    MixedBagFlow flow;
    flow.startMixedBag();
    // Searching for a keypad child adds picks too, so the total is read after the search. The loop
    // ends when a keypad child falls on a multiple of 5, before it is answered; at other totals
    // the answer must bring no bonus stage.
    for (;;) {
        flow.untilKeypadChild();
        if (flow.bag()->askedVOs().size() % 5 == 0) break;
        flow.answerKeypadChildRight();
        ASSERT_EQ(GameLauncher::getInstance().bonusStage(), nullptr);
    }
    std::size_t asked = flow.bag()->askedVOs().size();
    flow.typeChildAnswer();
    // The feedback may carry the "faster" banner: it leaves after 3.5 s at most.
    flow.advance(4000);
    ASSERT_NE(GameLauncher::getInstance().bonusStage(), nullptr);
    EXPECT_EQ(flow.child(), nullptr);
    flow.untilChildRuns();
    EXPECT_EQ(GameLauncher::getInstance().bonusStage(), nullptr);
    EXPECT_EQ(flow.bag()->askedVOs().size(), asked + 1);
}

TEST(MixedBag, TheSpeedUpIsSharedWithTheNextChildren) {
    MixedBagFlow flow;
    flow.startMixedBag();
    flow.untilKeypadChild();
    flow.data().resetRoundScore("Mixed_Bag", 150);
    flow.typeChildAnswer();
    flow.advance(3000);
    EXPECT_EQ(flow.bag()->faster()->count, 1);
    flow.untilChildRuns();
    auto* indicator = dynamic_cast<engine::Image*>(flow.child()->getChildByName("fasterIndicator"));
    ASSERT_NE(indicator, nullptr);
    EXPECT_EQ(indicator->texture(),
              flow.bag()->assetLoader().assets().getTexture("faster_indicator_1.png"));
    // 7900 ms in, the question still runs, and at 8100 it is lost: one speed-up brings 10 s down
    // to 8 s.
    flow.advance(7900);
    EXPECT_TRUE(flow.childRuns());
    flow.advance(200);
    EXPECT_EQ(flow.bag()->lifeCount(), 2) << "the child's question lasts 8 s";
}

TEST(MixedBag, DecliningToQuitInAChildRestartsTheMixedBagWithAFreshPick) {
    MixedBagFlow flow;
    flow.startMixedBag();
    flow.advance(3000);
    // Holding the old pick keeps it alive, so a fresh one cannot land at the same address and pass
    // for it.
    std::shared_ptr<MixedBagVO> interrupted = flow.bag()->nowVO();
    ASSERT_TRUE(flow.tap("backButton"));
    ASSERT_TRUE(flow.tap("no"));
    flow.untilChildRuns();
    EXPECT_NE(flow.bag()->nowVO(), interrupted);
    EXPECT_EQ(flow.bag()->askedVOs().size(), 2u);
    EXPECT_EQ(flow.bag()->lifeCount(), 3);
    EXPECT_EQ(flow.textOf("pointsCounter"), "100");

    ASSERT_TRUE(flow.tap("backButton"));
    ASSERT_TRUE(flow.tap("yes"));
    flow.advance(100);
    EXPECT_EQ(GameLauncher::getInstance().gameView(), nullptr) << "the whole Mixed Bag ends";
}

TEST(MixedBag, AResumeRestartsAQuestionInAChildButNothingBetweenQuestions) {
    MixedBagFlow flow;
    flow.startMixedBag();
    flow.advance(2000);
    std::shared_ptr<MixedBagVO> interrupted = flow.bag()->nowVO();
    flow.game->root().pauseApp();
    // Twice the length of a question, so time that ran on during the pause would cost a life.
    flow.advance(20000);
    flow.game->root().resumeApp();
    flow.untilChildRuns();
    EXPECT_NE(flow.bag()->nowVO(), interrupted);
    EXPECT_EQ(flow.bag()->lifeCount(), 3) << "paused time costs nothing";
    EXPECT_EQ(flow.bag()->askedVOs().size(), 2u);

    // The second half: with the feedback showing there is no question to restart, so the resume
    // must leave the next child to come by itself.
    flow.advance(10050);
    ASSERT_EQ(flow.bag()->feedbackPanel()->x(), 0) << "the time-out's feedback shows";
    flow.game->root().pauseApp();
    flow.game->root().resumeApp();
    flow.advance(3000);
    EXPECT_EQ(flow.bag()->askedVOs().size(), 3u) << "one next child, not two";
    int screens = 0;
    for (int i = 0; i < flow.bag()->numChildren(); ++i) {
        screens += flow.bag()->getChildAt(i)->name() == "gameView";
    }
    EXPECT_EQ(screens, 1);
}

// A pick stays the game in progress until its answer is told: a resume while a right answer is
// held starts the bag over, and the held answer never scores.
TEST(MixedBag, AResumeWhileARightAnswerIsHeldStartsTheBagOverWithoutScoring) {
    MixedBagFlow flow;
    flow.startMixedBag();
    flow.untilKeypadChild();
    const std::int64_t score = flow.bagScore();
    const std::size_t asked = flow.bag()->askedVOs().size();
    flow.typeChildAnswer();
    // 100 ms into the 300 ms hold: the bar has stopped but the answer is not yet told. The 1000 ms
    // after the resume would be ample for a surviving hold to end and score.
    flow.advance(100);
    ASSERT_FALSE(flow.childRuns()) << "the answer is held";
    flow.game->root().pauseApp();
    flow.game->root().resumeApp();
    flow.advance(1000);
    EXPECT_EQ(flow.bagScore(), score);
    EXPECT_EQ(flow.bag()->askedVOs().size(), asked + 1);
    EXPECT_EQ(flow.bag()->lifeCount(), 3);
    EXPECT_NE(flow.bag()->feedbackPanel()->x(), 0) << "no feedback for the held answer";
}

TEST(MixedBag, ABatteryAfterTheLastLifeGoesOnWithTheNextChild) {
    MixedBagFlow flow;
    // Leaves one of the three batteries, for the single rescue below.
    flow.data().addBonus(-2, UserDataModel::BONUS_BATTERIES);
    flow.startMixedBag();
    // Two time-outs with a child after each; the third stands outside the loop because no child
    // follows it until the battery is used.
    for (int life = 3; life > 1; --life) {
        flow.advance(10050);
        flow.untilChildRuns();
    }
    flow.advance(10050);
    EXPECT_EQ(flow.bag()->lifeCount(), 0);
    flow.advance(6000);
    ASSERT_NE(flow.bag()->gameEndView(), nullptr);
    ASSERT_NE(flow.bag()->saveMeAlert(), nullptr);
    ASSERT_TRUE(flow.tap(SaveMeAlertView::YES));
    flow.untilChildRuns();
    EXPECT_EQ(flow.bag()->lifeCount(), 1);
    EXPECT_EQ(flow.bag()->gameEndView(), nullptr);
    EXPECT_EQ(flow.bag()->askedVOs().size(), 4u);
    EXPECT_EQ(flow.data().getBonus(UserDataModel::BONUS_BATTERIES), 0);
}

}  // namespace
