/*
 * Runs a number search question from asking to feedback. restart or putNext sets the question, ask
 * shows it, builds a fresh board and starts the time, and presses then fill the lists of right and
 * wrong selections. Enough right ones lead through solve to the feedback, at once or after a hold
 * if a power-up was used. Skips and hints go through pressNumber too, so they are counted like the
 * child's touches. The host supplies the screen, the timer bar and the feedback.
 */
#include "views/gameView/NumberSearchQuestionBoard.h"

#include <algorithm>
#include <cassert>
#include <sstream>
#include <utility>

#include "engine/animation/LocalClock.h"
#include "engine/display/Stage.h"
#include "models/UserDataModel.h"
#include "utils/AssetLoader.h"
#include "utils/QuestionGenerator.h"
#include "utils/SoundManager.h"
#include "views/gameView/BoardHost.h"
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

NumberSearchQuestionBoard::NumberSearchQuestionBoard(BoardHost& host) : _host(host) {}

void NumberSearchQuestionBoard::restart(std::shared_ptr<GameBaseVO> first) {
    _questionRuns = false;
    removeBoard();
    _host.releaseTouches();
    // A question of another type gives null here and trips the assert.
    _nowVO = std::dynamic_pointer_cast<NumberSearchVO>(std::move(first));
    assert(_nowVO && "a number search board asks number search questions");
}

// ---- Asking ----------------------------------------------------------------------------------

void NumberSearchQuestionBoard::ask() {
    _host.asked(_nowVO);
    _host.showQuestion(_nowVO->queText());
    _host.resetProgressBar();
    buildBoard();
    // Set once the board is up, as skip and hint use the board without a null check while this
    // holds.
    _questionRuns = true;
    _host.startTimedQuestion();
}

void NumberSearchQuestionBoard::buildBoard() {
    removeBoard();
    clearSelections();
    engine::Sprite& screen = _host.screen();
    float width = screen.stage()->stageWidth();
    engine::DisplayObject* back = screen.getChildByName("backButton");
    engine::DisplayObject* label = screen.getChildByName("questionLabel");
    // A missing button or label counts as 0. With the button ending at 40, a label 30 high and the
    // bar at 400, top is 70, the area is 400 - 70 - 20 = 310 high and the board starts at 80.
    float top = (back ? back->y() + back->height() : 0) + (label ? label->height() : 0);
    float areaHeight = _host.timerBar()->y() - top - kBoardMargin;
    float f = static_cast<float>(AssetLoader::getInstance().fontScaleFactor());
    auto board =
        std::make_unique<NumberSearchBoard>(_nowVO->valueArr(), width - kBoardSideMargin,
                                            areaHeight, width * kButtonGap, NUMBER_SIZE * f);
    board->setPosition(kBoardSideMargin / 2, top + kBoardMargin / 2);
    board->setPressHandler([this](const std::string& number) { pressNumber(number); });
    // Taking the timer bar's index puts the board just beneath the bar in drawing order.
    _board = screen.addChildAt(std::move(board), screen.getChildIndex(_host.timerBar()));
}

void NumberSearchQuestionBoard::removeBoard() {
    // Waiting rejections use _board unchecked, so they are dropped before it goes.
    _rejections.clear();
    // A solving touch gets here from inside a button's own event, so the button must outlive the
    // call.
    if (_board) engine::disposeLater(_board->removeFromParent());
    _board = nullptr;
}

// ---- Pressing --------------------------------------------------------------------------------

void NumberSearchQuestionBoard::pressNumber(const std::string& number) {
    if (!_questionRuns || !_board) return;
    sound().playSoundOnceById("Click");
    // A second press takes a selection back. A rejected number is in neither list, so it can be
    // tried again.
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
    // With 3 to find, 2 right and 1 wrong make a full set: the wrong one is handed over and its
    // list emptied, while the 2 right ones stay selected.
    if (static_cast<int>(_wrongSelections.size() + _rightSelections.size()) == _nowVO->maxAns()) {
        rejectLater(std::exchange(_wrongSelections, {}));
    }
}

bool NumberSearchQuestionBoard::isAnswer(const std::string& number) const {
    return listHas(answerNumbers(), number);
}

std::vector<std::string> NumberSearchQuestionBoard::answerNumbers() const {
    std::vector<std::string> numbers;
    // "3,7,11" becomes three texts. Spaces are not trimmed, so each part must match a button's
    // text exactly.
    std::istringstream list(_nowVO->ans());
    for (std::string number; std::getline(list, number, ',');) numbers.push_back(number);
    return numbers;
}

void NumberSearchQuestionBoard::solve() {
    // Closes the question first, so presses during a hold do nothing.
    _questionRuns = false;
    _nowVO->setIsAnsCorrect(true);
    clearSelections();
    _host.pauseProgressBar();
    if (std::exchange(_isAutoAns, false)) {
        holdThenCorrect();
    } else {
        showFeedback(true);
    }
}

void NumberSearchQuestionBoard::rejectLater(std::vector<std::string> numbers) {
    std::string tried;
    for (const std::string& number : numbers) tried += (tried.empty() ? "" : ", ") + number;
    noteWrongTry(tried);
    // The try is noted at once but the look changes REJECT_MS later, so the last number pressed is
    // first seen as selected.
    _rejections.push_back(_host.screen().clock().after(REJECT_MS, [this, numbers] {
        for (const std::string& number : numbers) {
            _board->setLook(number, NumberSearchBoard::Look::Rejected);
        }
        sound().playSoundOnceById("Wrong");
        _host.flashWrong({});
    }));
}

void NumberSearchQuestionBoard::clearSelections() {
    _rightSelections.clear();
    _wrongSelections.clear();
}

// ---- Power-ups -------------------------------------------------------------------------------

void NumberSearchQuestionBoard::skip() {
    // Between questions there is no board to press: a skip spent then would buy nothing.
    if (!_questionRuns) return;
    if (_host.getAndRemoveABonus(UserDataModel::BONUS_SKIP) == 0) return;
    noteSkip();
    _host.pauseProgressBar();
    _board->setAllLooks(NumberSearchBoard::Look::Rejected);
    // Without this, pressing an answer that is already selected would take it back.
    clearSelections();
    std::vector<std::string> answers = answerNumbers();
    // Clamped before the cast, as a negative count would turn into a huge one. The loop stops at
    // this count even if the answer list is longer.
    auto count = static_cast<std::size_t>(std::max(0, _nowVO->maxAns()));
    for (std::size_t i = 0; i < answers.size() && i < count; ++i) pressNumber(answers[i]);
}

void NumberSearchQuestionBoard::hint() {
    if (!_questionRuns) return;
    if (_host.getAndRemoveABonus(UserDataModel::BONUS_HINT) == 0) return;
    noteHint();
    _board->setAllLooks(NumberSearchBoard::Look::Rejected);
    _wrongSelections.clear();
    // Emptied before the presses, or pressing a kept number would deselect it. With answers 3, 7,
    // 11 and 7 kept, 7 is pressed again to restore its look, then 3 is pressed as the new one.
    std::vector<std::string> kept = std::exchange(_rightSelections, {});
    for (const std::string& number : kept) pressNumber(number);
    for (const std::string& number : answerNumbers()) {
        if (listHas(kept, number)) continue;
        pressNumber(number);
        return;
    }
}

void NumberSearchQuestionBoard::holdThenCorrect() {
    _host.holdTouchesThen(AUTO_ANSWER_HOLD_MS, [this] { showFeedback(true); });
}

// ---- Feedback and the next question ----------------------------------------------------------

void NumberSearchQuestionBoard::showFeedback(bool isCorrect) {
    clearSelections();
    removeBoard();
    _host.answerFeedback(*_nowVO, isCorrect, BoardHost::ChallengeCheck::AfterFeedback);
}

void NumberSearchQuestionBoard::timedOut() {
    _questionRuns = false;
    removeBoard();
}

std::shared_ptr<GameBaseVO> NumberSearchQuestionBoard::drawQuestion(const std::string& level) {
    return QuestionGenerator::getNumberSearchVO(level);
}

void NumberSearchQuestionBoard::putNext(std::shared_ptr<GameBaseVO> next) {
    _nowVO = std::dynamic_pointer_cast<NumberSearchVO>(std::move(next));
    assert(_nowVO && "a number search board asks number search questions");
    // Only the text changes here; the buttons come with askNext.
    _host.showQuestion(_nowVO->queText());
}

void NumberSearchQuestionBoard::dispose() {
    _questionRuns = false;
    removeBoard();
}
