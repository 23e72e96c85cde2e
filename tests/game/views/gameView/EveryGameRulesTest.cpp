// The rules every game keeps the same way, played once over the table of games: a bonus stage
// after every fifth question, a wrong input's grey flash, and a time-out that costs a life. Each
// game gives only its moves: how the child answers it right and how the child gets it wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "PickGameFlow.h"
#include "models/GameTable.h"
#include "views/gameView/CountQuestionBoard.h"
#include "views/gameView/FeedbackPanel.h"
#include "views/gameView/KeypadQuestionBoard.h"
#include "views/gameView/MixedBagView.h"
#include "views/gameView/NumberSearchQuestionBoard.h"

namespace {

// A child playing any game from its tile; in the Mixed Bag, the board asking is that of the game
// picked, on a face of its own.
struct EveryGameFlow : PickGameFlow {
    GameViewBase* game() const { return GameLauncher::getInstance().gameView(); }
    template <class Board>
    Board& asking() const {
        return dynamic_cast<Board&>(*game()->boardShown());
    }
    engine::Sprite* face() const {
        auto* bag = dynamic_cast<MixedBagView*>(game());
        return bag ? bag->gameShown() : game();
    }
    std::uint32_t askingColor() const {
        return GameTable::forSubject(game()->boardGameId())->color;
    }
    bool questionTimed() const {
        return face() && face()->visible() && game()->timerBar() && game()->timerBar()->isRunning();
    }
    bool untilQuestionTimed() {
        for (int ms = 0; ms < 25000 && !questionTimed(); ++ms) advance(1);
        return questionTimed();
    }
    void start(const std::string& subjectId) {
        choose(subjectId);
        tap("playButton");
        advance(COUNTDOWN_MS);
        untilQuestionTimed();
    }
    std::uint32_t askingBackground() const { return backgroundColorOf(*face()); }
};

// How a child answers the question of one game, right or wrong. A wrong input is one the game
// refuses with its flash.
struct Moves {
    std::function<void(EveryGameFlow&)> answerRight;
    std::function<void(EveryGameFlow&)> inputWrong;
};

void typeKeys(EveryGameFlow& flow, const std::string& keys) {
    for (char key : keys) flow.tap(std::string("key_") + key);
}

const Moves kKeypad = {
    [](EveryGameFlow& flow) { typeKeys(flow, flow.asking<KeypadQuestionBoard>().nowVO()->ans()); },
    [](EveryGameFlow& flow) {
        std::string answer = flow.asking<KeypadQuestionBoard>().nowVO()->ans();
        char wrong = '0';
        while (answer.find(wrong) != std::string::npos) ++wrong;
        typeKeys(flow, std::string(1, wrong));
    },
};

// Taps the answer button labelled `label` on the counting screen.
void pressCount(EveryGameFlow& flow, const CountQuestionBoard& view, const std::string& label) {
    Keypad* keypad = view.keypad();
    for (int i = 0; i < keypad->maxButtons(); ++i) {
        if (keypad->labels()[i] == label) flow.tap(keypad->key(i)->name());
    }
}

const Moves kCounting = {
    [](EveryGameFlow& flow) {
        auto& view = flow.asking<CountQuestionBoard>();
        if (!view.isTapMode()) {
            pressCount(flow, view, view.nowVO()->ans());
            return;
        }
        for (int i = 0, targets = view.board()->targetCount(); i < targets; ++i) {
            flow.tapTarget(i);
        }
    },
    [](EveryGameFlow& flow) {
        auto& view = flow.asking<CountQuestionBoard>();
        if (view.isTapMode()) {
            flow.tap("decoy_0");
            return;
        }
        for (const std::string& label : view.keypad()->labels()) {
            if (label != view.nowVO()->ans()) return pressCount(flow, view, label);
        }
    },
};

// Every answer of the number search question, in board order.
std::vector<std::string> answersOf(const NumberSearchVO& vo) {
    std::vector<std::string> answers;
    std::string number;
    for (char c : vo.ans() + ",") {
        if (c != ',') {
            number += c;
        } else if (!number.empty()) {
            answers.push_back(std::exchange(number, {}));
        }
    }
    return answers;
}

// The first `maxAns` answers, or that many numbers with the last one not an answer.
std::vector<std::string> numberSet(const NumberSearchVO& vo, bool right) {
    std::vector<std::string> answers = answersOf(vo);
    std::vector<std::string> set(answers.begin(), answers.begin() + vo.maxAns());
    if (right) return set;
    for (int number : vo.valueArr()) {
        std::string text = std::to_string(number);
        if (std::find(answers.begin(), answers.end(), text) != answers.end()) continue;
        set.back() = text;
        break;
    }
    return set;
}

const Moves kNumberSearch = {
    [](EveryGameFlow& flow) {
        flow.select(numberSet(*flow.asking<NumberSearchQuestionBoard>().nowVO(), true));
    },
    // A full set with one number that is not an answer: the set is refused.
    [](EveryGameFlow& flow) {
        flow.select(numberSet(*flow.asking<NumberSearchQuestionBoard>().nowVO(), false));
    },
};

const std::map<std::string, const Moves*>& movesByGame() {
    static const std::map<std::string, const Moves*> moves = {
        {"Addition", &kKeypad},
        {"Subtraction", &kKeypad},
        {"Multiplication", &kKeypad},
        {"Division", &kKeypad},
        {"Percentage", &kKeypad},
        {"Counting", &kCounting},
        {"Number_Search", &kNumberSearch},
    };
    return moves;
}

// The moves of the game asking now: in the Mixed Bag, those of the game picked.
const Moves& movesNow(EveryGameFlow& flow) { return *movesByGame().at(flow.game()->boardGameId()); }

class EveryGame : public ::testing::TestWithParam<const GameTable::Row*> {
protected:
    void SetUp() override {
        flow.start(GetParam()->subjectId);
        ASSERT_TRUE(flow.questionTimed());
    }
    EveryGameFlow flow;
};

TEST_P(EveryGame, EveryFifthQuestionAskedIsFollowedByABonusStage) {
    for (std::size_t asked = 1; asked <= 5; ++asked) {
        ASSERT_EQ(flow.game()->askedVOs().size(), asked);
        movesNow(flow).answerRight(flow);
        // The feedback, a "faster" banner on it included, is gone within 4 s.
        for (int ms = 0; ms < 4000 && !GameLauncher::getInstance().bonusStage(); ms += 10) {
            flow.advance(10);
            if (asked < 5 && flow.questionTimed()) break;
        }
        EXPECT_EQ(GameLauncher::getInstance().bonusStage() != nullptr, asked == 5) << asked;
        if (asked < 5) {
            ASSERT_TRUE(flow.untilQuestionTimed());
        }
    }
    EXPECT_FALSE(flow.questionTimed()) << "the game waits for the stage";
    ASSERT_TRUE(flow.untilQuestionTimed()) << "the stage, left to run out, gives the game back";
    EXPECT_EQ(GameLauncher::getInstance().bonusStage(), nullptr);
    EXPECT_EQ(flow.game()->askedVOs().size(), 6u);
}

TEST_P(EveryGame, AWrongInputFlashesTheScreenGreyForHalfASecond) {
    const std::uint32_t color = flow.askingColor();
    ASSERT_EQ(flow.askingBackground(), color);
    movesNow(flow).inputWrong(flow);
    // Number Search refuses a full set a moment after its last press.
    for (int ms = 0; ms < 300 && flow.askingBackground() != GameViewBase::FLASH_COLOR; ++ms) {
        flow.advance(1);
    }
    ASSERT_EQ(flow.askingBackground(), GameViewBase::FLASH_COLOR);
    flow.advance(499);
    EXPECT_EQ(flow.askingBackground(), GameViewBase::FLASH_COLOR);
    flow.advance(2);
    EXPECT_EQ(flow.askingBackground(), color);
}

TEST_P(EveryGame, ATimeOutCostsALifeAfterTheQuestionsTenSeconds) {
    const GameBaseVO* asked = flow.game()->askedVOs().back().get();
    flow.advance(9950);
    EXPECT_EQ(flow.game()->lifeCount(), 3);
    EXPECT_TRUE(flow.questionTimed());
    flow.advance(100);
    EXPECT_EQ(flow.game()->lifeCount(), 2);
    EXPECT_FALSE(asked->isAnsCorrect());
    EXPECT_EQ(flow.game()->feedbackPanel()->x(), 0) << "the feedback shows the lost life";
    ASSERT_TRUE(flow.untilQuestionTimed());
    EXPECT_EQ(flow.game()->askedVOs().size(), 2u);
}

// A game added to the table needs its moves here before these rules can be played on it.
TEST(EveryGameTable, EveryGameTheMixedBagDrawsHasItsMoves) {
    for (const GameTable::Row* row : GameTable::ROWS) {
        if (row->inMixedBag) {
            EXPECT_EQ(movesByGame().count(row->subjectId), 1u) << row->subjectId;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(GameTable, EveryGame, ::testing::ValuesIn(GameTable::ROWS),
                         [](const ::testing::TestParamInfo<const GameTable::Row*>& info) {
                             return std::string(info.param->subjectId);
                         });

}  // namespace
