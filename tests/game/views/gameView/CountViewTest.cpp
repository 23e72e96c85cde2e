/*
 * Plays counting questions through a simulated game and checks the board, the score, the lives and
 * the power-ups. PickGameFlow stands in for the child: it opens the game, moves time on with
 * advance() and taps objects by name, while the assertions read the view's state. Questions come
 * in a tap mode or a count mode, so tests that depend on one call untilMode() first. Two tests put
 * a CountingVO of their own on a OneQuestionScreen instead. Delays are tested by advancing to just
 * before and just after them, and sounds() hands over what has played since its last call, so a
 * bare call discards earlier sounds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "OneQuestionScreen.h"
#include "PickGameFlow.h"
#include "engine/assets/AssetStore.h"
#include "engine/display/Image.h"
#include "events/AppViewEvents.h"
#include "utils/AssetLoader.h"
#include "utils/CustomTools.h"
#include "views/gameView/FeedbackPanel.h"

namespace {

// Time for the pre-question panel to show and fade out, with 50 ms to spare. The fade constant is
// in seconds, hence the factor of 1000.
constexpr double kPanelMs = CountView::PANEL_MS + CountView::PANEL_FADE_SECONDS * 1000 + 50;

// Sorts a copy, so the keypad keeps its order. The order is that of text, not of numbers: 9, 10,
// 11 would come out as "10", "11", "9", so expected labels must be written that way.
std::vector<std::string> sortedLabels(const Keypad& keypad) {
    std::vector<std::string> labels = keypad.labels();
    std::sort(labels.begin(), labels.end());
    return labels;
}

// The picture of a shape on the board.
const engine::Image* pictureOf(engine::DisplayObject* shape) {
    // A missing child or one that is not a button ends as nullptr, so callers must rule out null
    // before they read a picture.
    auto* button = dynamic_cast<engine::Button*>(shape);
    return button ? dynamic_cast<const engine::Image*>(button->icon()) : nullptr;
}

// Both tint and texture must match, because a decoy may share one of them with the target. A null
// picture is of no kind.
bool isKind(const engine::Image* picture, const CountBoard::Kind& kind) {
    return picture && picture->color() == kind.tint &&
           picture->texture() == AssetLoader::getInstance().assets().getTexture(kind.texture);
}

// The sampled indices fix the layout as shape times 6 plus tint: 14 is 2 * 6 + 2, the third shape
// in the third tint, and 29 is 4 * 6 + 5, the last shape in the last tint.
TEST(CountView, ThirtyKindsShapeByShapeInTheWrittenTints) {
    const std::vector<CountBoard::Kind>& kinds = CountView::shapeKinds();
    ASSERT_EQ(kinds.size(), 30u);
    EXPECT_EQ(kinds[0].texture, "shape-square.png");
    EXPECT_EQ(kinds[0].tint, 0xFAD424u);
    EXPECT_EQ(kinds[5].tint, 0x99FF99u);
    EXPECT_EQ(kinds[6].texture, "shape-pentagon.png");
    EXPECT_EQ(kinds[6].tint, 0xFAD424u);
    EXPECT_EQ(kinds[14].texture, "shape-star.png");
    EXPECT_EQ(kinds[14].tint, 0xFFCCFFu);
    EXPECT_EQ(kinds[29].texture, "shape-circle.png");
    EXPECT_EQ(kinds[29].tint, 0x99FF99u);
}

TEST(CountView, EachShapeOnACellOfItsOwnAndTheButtonsReadTheThreeNumbers) {
    // The first value is the number of targets and the right answer, the second the number of
    // decoys, and the third only fills the remaining button.
    struct Case {
        std::vector<int> values;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {{4, 5, 7}, {"4", "5", "7"}},
        {{12, 11, 13}, {"11", "12", "13"}},
        {{3, 5, 8}, {"3", "5", "8"}},
    };
    PickGameFlow flow;
    for (const Case& c : cases) {
        auto vo = std::make_shared<CountingVO>(c.values, "1");
        auto* screen = flow.game->root().addChild(
            std::make_unique<OneQuestionScreen>(GameTable::COUNTING, vo));
        CountQuestionBoard* view = &screen->board<CountQuestionBoard>();
        // The board exists only once the screen has opened and its pre-question panel has gone.
        flow.advance(200 + kPanelMs);
        ASSERT_NE(view->board(), nullptr);
        const CountBoard& board = *view->board();
        EXPECT_EQ(board.targetCount(), c.values[0]);
        EXPECT_EQ(board.decoyCells().size(), static_cast<std::size_t>(c.values[1]));
        std::set<int> cells(board.targetCells().begin(), board.targetCells().end());
        cells.insert(board.decoyCells().begin(), board.decoyCells().end());
        // A set drops duplicates, so a cell used twice would make it smaller than the sum. For 12
        // targets and 11 decoys it must hold 23 different cells.
        EXPECT_EQ(cells.size(), static_cast<std::size_t>(c.values[0] + c.values[1]));
        // The set is ordered, so its last element is the highest cell; the board has cells 0 to
        // 24.
        EXPECT_LT(*cells.rbegin(), 25);
        EXPECT_EQ(sortedLabels(*view->keypad()), c.labels);

        const CountBoard::Kind& kind = CountView::shapeKinds()[view->targetKind()];
        for (int i = 0; i < c.values[0]; ++i) {
            EXPECT_TRUE(
                isKind(pictureOf(board.getChildByName("target_" + std::to_string(i))), kind));
        }
        for (int i = 0; i < c.values[1]; ++i) {
            const engine::Image* decoy =
                pictureOf(board.getChildByName("decoy_" + std::to_string(i)));
            // Without this check a missing decoy would pass the next line, as isKind() is false
            // for null.
            ASSERT_NE(decoy, nullptr);
            EXPECT_FALSE(isKind(decoy, kind)) << "decoy " << i;
        }
        // Cells span the stage width in fives; pictures are their cell less 25 points.
        float cellWidth = flow.host.stage().stageWidth() / 5;
        // On a stage 360 wide this is 72 - 25 = 47.
        EXPECT_NEAR(pictureOf(board.getChildByName("target_0"))->width(), cellWidth - 25, 0.01);
        screen->dispose();
        flow.advance(100);
    }
}

TEST(CountView, BoardLiesBetweenTheBackButtonAndTheAnswerButtons) {
    PickGameFlow flow;
    flow.open("Counting");
    ASSERT_TRUE(flow.untilMode(false));
    engine::Stage& stage = flow.host.stage();
    engine::Rect board = flow.count()->board()->getBounds(&stage);
    engine::Rect back = flow.host.find("backButton")->getBounds(&stage);
    engine::Rect firstKey = flow.count()->keypad()->key(0)->getBounds(&stage);
    EXPECT_GE(board.y, back.y + back.height - 0.01);
    // The answer buttons start at 0.715 of the stage height, which is therefore the lowest edge
    // the board may reach. The 0.01 absorbs float rounding.
    EXPECT_LE(board.y + board.height, stage.stageHeight() * 0.715f + 0.01);
    EXPECT_NEAR(firstKey.y, stage.stageHeight() * 0.715f, 3);
    EXPECT_FALSE(flow.count()->board()->touchable()) << "count mode ignores touches on shapes";
}

TEST(CountView, TapModeDecoysFlashWithoutALifeAndATappedTargetCountsOnce) {
    PickGameFlow flow;
    flow.open("Counting");
    ASSERT_TRUE(flow.untilMode(true));
    CountView& view = *flow.count();
    // Read now, because the board is gone once the last target is tapped.
    int targets = view.board()->targetCount();
    EXPECT_EQ(flow.labelText("countLeft"), std::to_string(targets) + " left");
    flow.sounds();

    ASSERT_TRUE(flow.tap("decoy_0"));
    EXPECT_EQ(flow.sounds(), std::vector<std::string>{"Wrong"});
    EXPECT_EQ(flow.backgroundColor(), GameViewBase::FLASH_COLOR);
    // The flash lasts half a second; 520 ms is just past its end.
    flow.advance(520);
    EXPECT_EQ(flow.backgroundColor(), CountView::VIEW_COLOR);
    EXPECT_TRUE(flow.timed()) << "the question goes on";
    for (int i = 0; i < 3; ++i) flow.tap("decoy_0");
    EXPECT_EQ(view.lifeCount(), 3);

    flow.tapTarget(0);
    // The first "Wrong" was already taken by the earlier call, so only the three later decoy taps
    // and the target's own sound remain.
    EXPECT_EQ(flow.sounds(), (std::vector<std::string>{"Wrong", "Wrong", "Wrong", "CountTap"}));
    EXPECT_EQ(flow.labelText("countLeft"), std::to_string(targets - 1) + " left");
    EXPECT_FLOAT_EQ(view.board()->getChildByName("target_0")->alpha(), 0.2f);
    // A second tap on the same target must neither sound nor lower the count.
    flow.tapTarget(0);
    EXPECT_TRUE(flow.sounds().empty());
    EXPECT_EQ(view.leftToTap(), targets - 1);

    // Held before the last tap, so the check below judges this question whatever nowVO() returns
    // once it is over.
    std::shared_ptr<CountingVO> asked = view.nowVO();
    for (int i = 1; i < targets; ++i) flow.tapTarget(i);
    EXPECT_TRUE(asked->isAnsCorrect());
    EXPECT_EQ(view.board(), nullptr) << "the board goes with the feedback";
    EXPECT_GT(flow.data().getRoundScore("Counting"), 0);
    EXPECT_EQ(view.lifeCount(), 3);
}

TEST(CountView, AHintTapsTheFirstUntappedTargetAndOnTheLastOneEndsTheQuestion) {
    PickGameFlow flow;
    flow.open("Counting");
    ASSERT_TRUE(flow.untilMode(true));
    CountView& view = *flow.count();
    int targets = view.board()->targetCount();
    flow.sounds();
    ASSERT_TRUE(flow.tap("hint"));
    EXPECT_EQ(flow.sounds(), std::vector<std::string>{"Hint"}) << "no CountTap for a hint";
    EXPECT_TRUE(view.board()->isTapped(0));
    EXPECT_EQ(view.leftToTap(), targets - 1);
    flow.tapTarget(0);
    EXPECT_EQ(view.leftToTap(), targets - 1) << "a hinted target is not counted again";

    // Leaves exactly one target. With 5 targets the hint took 0 and this loop taps 1, 2 and 3, so
    // the next hint must find 4.
    for (int i = 1; i < targets - 1; ++i) flow.tapTarget(i);
    EXPECT_EQ(view.leftToTap(), 1);
    ASSERT_TRUE(flow.tap("hint"));
    EXPECT_EQ(flow.labelText("countLeft"), "0 left");
    EXPECT_TRUE(view.nowVO()->isAnsCorrect());
    EXPECT_FALSE(flow.timed());
    // The game starts with 3 hints and two were used.
    EXPECT_EQ(flow.data().getBonus(UserDataModel::BONUS_HINT), 1);
    // 990 ms and then 20 more straddle the one-second hold, so both a shorter and a longer delay
    // would fail.
    flow.advance(990);
    EXPECT_NE(view.board(), nullptr) << "an answer a power-up completes is held for a second";
    flow.advance(20);
    EXPECT_EQ(view.board(), nullptr);
    EXPECT_EQ(view.feedbackPanel()->x(), 0);
}

// The press stops the timer at once, but the life goes only when the flash ends half a second
// later. In between the question is already decided, so even the right answer must change nothing.
TEST(CountView, CountModeOneWrongPressCostsALifeAndEndsTheQuestion) {
    PickGameFlow flow;
    flow.open("Counting");
    ASSERT_TRUE(flow.untilMode(false));
    CountView& view = *flow.count();
    std::int64_t score = flow.data().getRoundScore("Counting");
    std::string wrong = flow.wrongCount();
    ASSERT_TRUE(flow.pressCount(wrong));
    EXPECT_FALSE(flow.timed()) << "the bar stops at the wrong press";
    EXPECT_EQ(flow.backgroundColor(), GameViewBase::FLASH_COLOR);
    EXPECT_TRUE(flow.pressCount(view.nowVO()->ans()));
    EXPECT_FALSE(view.nowVO()->isAnsCorrect()) << "presses after the end are ignored";
    EXPECT_EQ(view.lifeCount(), 3);
    flow.advance(510);
    EXPECT_EQ(view.lifeCount(), 2);
    // Lives are indexed from 0, so falling from 3 to 2 greys index 2.
    EXPECT_TRUE(view.feedbackPanel()->isGrey(2));
    EXPECT_EQ(flow.data().getRoundScore("Counting"), score);
}

TEST(CountView, CountModeTheRightPressScoresTheBarsPointsAtOnce) {
    PickGameFlow flow;
    flow.open("Counting");
    ASSERT_TRUE(flow.untilMode(false));
    CountView& view = *flow.count();
    std::int64_t score = flow.data().getRoundScore("Counting");
    flow.advance(3200);
    ASSERT_TRUE(flow.pressCount(view.nowVO()->ans()));
    // The bar starts at 100 points and runs for ten seconds, losing 10 a second: after 3.2 s it
    // stands at 100 - 32 = 68.
    EXPECT_EQ(flow.data().getRoundScore("Counting"), score + 68);
    EXPECT_EQ(view.feedbackPanel()->x(), 0) << "feedback at once";
}

// The last skip answers after a second, with its cheer; then the bulb does nothing.
void skipAnswers(bool tapMode) {
    PickGameFlow flow;
    // Leaves one of the 3 skips the game starts with, so a single tap on the bulb uses the last.
    flow.data().addBonus(-2, UserDataModel::BONUS_SKIP);
    flow.open("Counting");
    ASSERT_TRUE(flow.untilMode(tapMode));
    CountView& view = *flow.count();
    flow.sounds();
    ASSERT_TRUE(flow.tap("bulb"));
    EXPECT_EQ(flow.sounds(), std::vector<std::string>{"Eureka"});
    EXPECT_EQ(flow.data().getBonus(UserDataModel::BONUS_SKIP), 0);
    EXPECT_TRUE(view.nowVO()->isAnsCorrect());
    if (tapMode) {
        EXPECT_EQ(flow.labelText("countLeft"), "0 left");
        for (int i = 0; i < view.board()->targetCount(); ++i)
            EXPECT_TRUE(view.board()->isTapped(i));
    } else {
        const std::vector<std::string>& labels = view.keypad()->labels();
        // Position of the right answer among the three labels; the loop expects that key coloured
        // and the other two white.
        auto at = std::find(labels.begin(), labels.end(), view.nowVO()->ans()) - labels.begin();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(view.keypad()->keyColor(i),
                      i == at ? CountView::RIGHT_BUTTON_COLOR : 0xFFFFFFu);
        }
    }
    flow.advance(990);
    EXPECT_TRUE(flow.shows("touchBlocker"));
    // 360 is the panel's parked place off the right edge; 0 is in view.
    EXPECT_EQ(view.feedbackPanel()->x(), 360);
    flow.advance(20);
    EXPECT_FALSE(flow.shows("touchBlocker"));
    EXPECT_EQ(view.feedbackPanel()->x(), 0);

    ASSERT_TRUE(flow.untilTimed());
    ASSERT_TRUE(flow.tap("bulb"));
    std::vector<std::string> sounds = flow.sounds();
    // Counts only the cheer, since other sounds may have played while the next question was coming
    // up.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Eureka"), 0);
    EXPECT_TRUE(flow.timed()) << "no skip left: nothing happens";
}

TEST(CountView, TheLastSkipTapsEveryTargetAfterASecondWithItsCheer) { skipAnswers(true); }

TEST(CountView, TheLastSkipPressesAndColoursTheRightCountAfterASecondWithItsCheer) {
    skipAnswers(false);
}

TEST(CountView, ATimeOutCostsALife) {
    PickGameFlow flow;
    flow.open("Counting");
    CountView& view = *flow.count();
    // Ten seconds for the question and 50 ms to let the time-out take effect.
    flow.advance(10050);
    EXPECT_EQ(view.lifeCount(), 2);
    EXPECT_EQ(view.board(), nullptr);
    EXPECT_FALSE(view.nowVO()->isAnsCorrect());
}

// Between a wrong count and its feedback the power-up bar is still in reach.
TEST(CountView, PowerUpsPressedAfterAWrongCountAreNotSpentAndTheLifeGoesOnce) {
    PickGameFlow flow;
    flow.open("Counting");
    ASSERT_TRUE(flow.untilMode(false));
    CountView& view = *flow.count();
    ASSERT_TRUE(flow.pressCount(flow.wrongCount()));
    // The taps do reach the buttons, so the unchanged stocks below show that the game refused
    // them, not that they were out of reach.
    for (const char* powerUp : {"bulb", "hint", "hourglass"}) EXPECT_TRUE(flow.tap(powerUp));
    EXPECT_EQ(flow.data().getBonus(UserDataModel::BONUS_SKIP), 3);
    EXPECT_EQ(flow.data().getBonus(UserDataModel::BONUS_HINT), 3);
    EXPECT_EQ(flow.data().getBonus(UserDataModel::BONUS_HOUR_GLASS), 3);
    EXPECT_FALSE(flow.timed()) << "the hour-glass must not start a finished question again";
    flow.advance(510);
    EXPECT_EQ(view.lifeCount(), 2);
    // Going on to the next question shows that the refused power-ups do not cost a second life
    // later.
    ASSERT_TRUE(flow.untilTimed());
    EXPECT_EQ(view.lifeCount(), 2);
}

TEST(CountView, TheFifthQuestionIsFollowedByABonusStageThenAPreQuestionPanel) {
    PickGameFlow flow;
    flow.open("Counting");
    for (int i = 0; i < 4; ++i) {
        flow.answerCount();
        ASSERT_TRUE(flow.untilTimed());
    }
    flow.answerCount();
    // Steps in 10 ms so the loop stops soon after the stage appears, before it can run out unseen.
    // The 5 s limit keeps a missing stage from hanging the test.
    for (int ms = 0; ms < 5000 && !GameLauncher::getInstance().bonusStage(); ms += 10) {
        flow.advance(10);
    }
    ASSERT_NE(GameLauncher::getInstance().bonusStage(), nullptr);
    EXPECT_EQ(flow.count()->preQuestion(), nullptr);
    EXPECT_FALSE(flow.timed());
    while (GameLauncher::getInstance().bonusStage()) flow.advance(10);
    EXPECT_NE(flow.count()->preQuestion(), nullptr) << "a pre-question panel after the stage";
    EXPECT_FALSE(flow.timed()) << "no timer while the panel shows";
}

// After a question that is not followed by a bonus stage, the next one starts at once with the
// same mode and kind about one time in three.
TEST(CountView, AboutOneNextQuestionInThreeStartsAtOnceWithTheSameModeAndKind) {
    PickGameFlow flow;
    flow.open("Counting");
    int eligible = 0, atOnce = 0;
    for (int question = 1; question <= 60; ++question) {
        // Mode and kind must be read before answering, as the next question replaces them.
        bool tapMode = flow.count()->isTapMode();
        int kind = flow.count()->targetKind();
        flow.answerCount();
        bool panel = false;
        for (int ms = 0; ms < 25000 && !flow.timed(); ++ms) {
            // Looked at before each millisecond step and remembered, because the panel has gone
            // again by the time the question is timed.
            panel |= flow.count()->preQuestion() != nullptr;
            flow.advance(1);
        }
        ASSERT_TRUE(flow.timed());
        if (question % 5 == 0) {
            EXPECT_TRUE(panel) << "after the bonus stage of question " << question;
            // Questions before a bonus stage always lead to a panel, so they are left out of the
            // one-in-three count.
            continue;
        }
        ++eligible;
        if (panel) continue;
        ++atOnce;
        EXPECT_EQ(flow.count()->isTapMode(), tapMode);
        EXPECT_EQ(flow.count()->targetKind(), kind);
    }
    // 60 questions less the 12 that are multiples of five. A third of 48 is 16, and the bounds
    // allow 8 either way for chance.
    EXPECT_EQ(eligible, 48);
    EXPECT_GE(atOnce, 8);
    EXPECT_LE(atOnce, 24);
}

TEST(CountView, TheBoardAsksTheQuestionItIsGivenAndTellsTheScreenItsRightAnswerOnce) {
    PickGameFlow flow;
    auto vo = std::make_shared<CountingVO>(std::vector<int>{4, 5, 7}, "1");
    auto* screen =
        flow.game->root().addChild(std::make_unique<OneQuestionScreen>(GameTable::COUNTING, vo));
    std::vector<std::string> seen;
    engine::Handle launched = screen->addEventListener(
        AppViewEvents::GAME_VIEW_LAUNCHED, [&seen](engine::Event&) { seen.push_back("launched"); });
    flow.advance(200 + kPanelMs);
    EXPECT_EQ(seen, std::vector<std::string>{"launched"});
    const CountQuestionBoard& board = screen->board<CountQuestionBoard>();
    // Compares pointers: the board must ask the very object it was given, not an equal one.
    EXPECT_EQ(board.nowVO(), vo);
    if (board.isTapMode()) {
        for (int i = 0; i < 4; ++i) flow.tapTarget(i);
    } else {
        flow.pressCount("4");
    }
    // Exactly one entry, so an answer reported twice fails as well as a wrong one.
    EXPECT_EQ(screen->answers(), std::vector<bool>{true});
    screen->dispose();
}

TEST(CountView, DecliningToQuitDropsTheBoardAndStartsAgainWithAPanel) {
    PickGameFlow flow;
    flow.open("Counting");
    CountView& view = *flow.count();
    // Holding the old question keeps its memory from being reused, so the pointer comparison below
    // cannot match a new question by accident.
    std::shared_ptr<CountingVO> interrupted = view.nowVO();
    ASSERT_TRUE(flow.tap("backButton"));
    ASSERT_TRUE(flow.tap("no"));
    flow.advance(450);
    EXPECT_EQ(view.board(), nullptr);
    EXPECT_NE(view.preQuestion(), nullptr);
    EXPECT_NE(view.nowVO(), interrupted);
    ASSERT_TRUE(flow.untilTimed());
    EXPECT_EQ(view.askedVOs().size(), 2u);
    // The fresh question offers the full 100 points, with nothing lost to the time spent on the
    // interrupted one.
    EXPECT_EQ(flow.textOf("pointsCounter"), "100");
}

}  // namespace

namespace {

// The wrong press's flash ends after the restart; it must not judge the fresh question.
TEST(CountView, DecliningToQuitDuringAWrongCountsFlashDropsThatQuestion) {
    PickGameFlow flow;
    flow.open("Counting");
    ASSERT_TRUE(flow.untilMode(false));
    CountView& view = *flow.count();
    ASSERT_TRUE(flow.pressCount(flow.wrongCount()));
    ASSERT_TRUE(flow.tap("backButton"));
    ASSERT_TRUE(flow.tap("no"));
    // Longer than the half-second flash, so the moment at which a wrong press would normally take
    // a life has passed.
    flow.advance(600);
    EXPECT_EQ(view.lifeCount(), 3);
    // The panel still waits off the right edge, so no feedback was shown for the dropped question.
    EXPECT_EQ(view.feedbackPanel()->x(), flow.host.stage().stageWidth());
    ASSERT_TRUE(flow.untilTimed());
    EXPECT_FALSE(view.nowVO()->isAnsCorrect());
    EXPECT_EQ(view.lifeCount(), 3);
}

}  // namespace
