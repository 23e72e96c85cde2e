#include "views/gameView/NumberSearchView.h"

#include <algorithm>
#include <cassert>
#include <sstream>
#include <utility>

#include "engine/animation/LocalClock.h"
#include "engine/display/Stage.h"
#include "models/SubjectVO.h"
#include "models/UserDataModel.h"
#include "utils/AssetLoader.h"
#include "utils/QuestionGenerator.h"
#include "utils/SoundManager.h"
#include "views/gameView/QuestionTimerBar.h"

namespace {
constexpr float kBoardSideMargin = 65;  // stage units, across the board's area
constexpr float kBoardMargin = 20;      // stage units, off the area's height
constexpr float kButtonGap = 0.0242f;   // of the stage width

SoundManager& sound() { return SoundManager::getInstance(); }

bool listHas(const std::vector<std::string>& list, const std::string& text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

void erase(std::vector<std::string>& list, const std::string& text) {
    list.erase(std::remove(list.begin(), list.end(), text), list.end());
}
}  // namespace

NumberSearchView::NumberSearchView(std::shared_ptr<GameBaseVO> mixedBagVO)
    : GameViewBase(SubjectVO::SUB_ODDEVEN, VIEW_COLOR, std::move(mixedBagVO)) {}

void NumberSearchView::build() {
    _bg = addBackground();
    addButtons();
    addProgressBar();
    addQuestionLabel(INSTRUCTION_SIZE);
    addTextToQuestionLabel(" ");
    addFeedback();
    init();
}

void NumberSearchView::init() {
    _questionRuns = false;
    removeBoard();
    releaseTouches();
    if (_isMixedBagView) {
        _nowVO = std::dynamic_pointer_cast<NumberSearchVO>(_mixedBagVO);
        assert(_nowVO && "a number search screen embeds a number search question");
    } else {
        _nowVO = QuestionGenerator::getNumberSearchVO(round().level());
    }
    launchThen([this] { ask(); });
}

// ---- Asking ----------------------------------------------------------------------------------

void NumberSearchView::ask() {
    round().asked(_nowVO);
    addTextToQuestionLabel(_nowVO->queText());
    resetProgressBar();
    buildBoard();
    _questionRuns = true;
    startTimedQuestion();
}

void NumberSearchView::buildBoard() {
    removeBoard();
    clearSelections();
    const engine::Stage& stage = *this->stage();
    float width = stage.stageWidth();
    engine::DisplayObject* back = getChildByName("backButton");
    engine::DisplayObject* label = getChildByName("questionLabel");
    float top = (back ? back->y() + back->height() : 0) + (label ? label->height() : 0);
    float areaHeight = timerBar()->y() - top - kBoardMargin;
    float f = static_cast<float>(AssetLoader::getInstance().fontScaleFactor());
    auto board =
        std::make_unique<NumberSearchBoard>(_nowVO->valueArr(), width - kBoardSideMargin,
                                            areaHeight, width * kButtonGap, NUMBER_SIZE * f);
    board->setPosition(kBoardSideMargin / 2, top + kBoardMargin / 2);
    board->setPressHandler([this](const std::string& number) { pressNumber(number); });
    _board = addChildAt(std::move(board), getChildIndex(timerBar()));
}

void NumberSearchView::removeBoard() {
    _rejections.clear();
    if (_board) engine::disposeLater(_board->removeFromParent());
    _board = nullptr;
}

// ---- Pressing --------------------------------------------------------------------------------

void NumberSearchView::pressNumber(const std::string& number) {
    if (!_questionRuns || !_board) return;
    sound().playSoundOnceById("Click");
    if (listHas(_wrongSelections, number) || listHas(_rightSelections, number)) {
        erase(_wrongSelections, number);
        erase(_rightSelections, number);
        _board->setLook(number, NumberSearchBoard::Look::Plain);
        return;
    }
    if (isAnswer(number)) {
        _rightSelections.push_back(number);
    } else {
        _wrongSelections.push_back(number);
    }
    if (static_cast<int>(_rightSelections.size()) >= _nowVO->maxAns()) solve();
    // Solved without a hold, the board has gone with the feedback.
    if (!_board) return;
    _board->setLook(number, NumberSearchBoard::Look::Selected);
    if (static_cast<int>(_wrongSelections.size() + _rightSelections.size()) == _nowVO->maxAns()) {
        rejectLater(std::exchange(_wrongSelections, {}));
    }
}

bool NumberSearchView::isAnswer(const std::string& number) const {
    return listHas(answerNumbers(), number);
}

std::vector<std::string> NumberSearchView::answerNumbers() const {
    std::vector<std::string> numbers;
    std::istringstream list(_nowVO->ans());
    for (std::string number; std::getline(list, number, ',');) numbers.push_back(number);
    return numbers;
}

void NumberSearchView::solve() {
    _questionRuns = false;
    _nowVO->setIsAnsCorrect(true);
    clearSelections();
    pauseProgressBar();
    if (std::exchange(_isAutoAns, false)) {
        holdThenCorrect();
    } else {
        showFeedback(true);
    }
}

void NumberSearchView::rejectLater(std::vector<std::string> numbers) {
    std::string tried;
    for (const std::string& number : numbers) tried += (tried.empty() ? "" : ", ") + number;
    noteWrongTry(tried);
    _rejections.push_back(clock().after(REJECT_MS, [this, numbers] {
        for (const std::string& number : numbers) {
            _board->setLook(number, NumberSearchBoard::Look::Rejected);
        }
        sound().playSoundOnceById("Wrong");
        incorrectAnsAnim(_bg);
    }));
}

void NumberSearchView::clearSelections() {
    _rightSelections.clear();
    _wrongSelections.clear();
}

// ---- Power-ups -------------------------------------------------------------------------------

void NumberSearchView::autoAnswerHandler() {
    // Between questions there is no board to press: a skip spent then would buy nothing.
    if (!_questionRuns) return;
    if (getAndRemoveABonus(UserDataModel::BONUS_SKIP) == 0) return;
    GameViewBase::autoAnswerHandler();
    pauseProgressBar();
    _board->setAllLooks(NumberSearchBoard::Look::Rejected);
    clearSelections();
    std::vector<std::string> answers = answerNumbers();
    auto count = static_cast<std::size_t>(std::max(0, _nowVO->maxAns()));
    for (std::size_t i = 0; i < answers.size() && i < count; ++i) pressNumber(answers[i]);
}

void NumberSearchView::hintHandler() {
    if (!_questionRuns) return;
    if (getAndRemoveABonus(UserDataModel::BONUS_HINT) == 0) return;
    GameViewBase::hintHandler();
    _board->setAllLooks(NumberSearchBoard::Look::Rejected);
    _wrongSelections.clear();
    std::vector<std::string> kept = std::exchange(_rightSelections, {});
    for (const std::string& number : kept) pressNumber(number);
    for (const std::string& number : answerNumbers()) {
        if (listHas(kept, number)) continue;
        pressNumber(number);
        return;
    }
}

void NumberSearchView::hourGlassHandler() {
    // A solved question's bar must stay still: a refilled bar would time out a finished one.
    if (!_questionRuns) return;
    GameViewBase::hourGlassHandler();
}

void NumberSearchView::holdThenCorrect() {
    holdTouchesThen(AUTO_ANSWER_HOLD_MS, [this] { showFeedback(true); });
}

// ---- Feedback and the next question ----------------------------------------------------------

void NumberSearchView::showFeedback(bool isCorrect) {
    clearSelections();
    removeBoard();
    answerFeedback(*_nowVO, isCorrect);
}

void NumberSearchView::progressBarCompleted() {
    GameViewBase::progressBarCompleted();
    _questionRuns = false;
    removeBoard();
    if (!_isMixedBagView) showFeedback(false);
}

std::shared_ptr<GameBaseVO> NumberSearchView::drawQuestion(const std::string& level) {
    return QuestionGenerator::getNumberSearchVO(level);
}

void NumberSearchView::putNext(std::shared_ptr<GameBaseVO> next) {
    _nowVO = std::dynamic_pointer_cast<NumberSearchVO>(std::move(next));
    assert(_nowVO && "a number search screen asks number search questions");
    addTextToQuestionLabel(_nowVO->queText());
}

void NumberSearchView::askNext(bool) { ask(); }

void NumberSearchView::dispose() {
    if (isDisposed()) return;
    _questionRuns = false;
    removeBoard();
    GameViewBase::dispose();
}
