/*
 * Runs one typed question at a time: ask() has the host show and time it, and each pad change goes
 * through onKeypadKeyHandler until the text equals the answer. Skip and hint feed their text
 * through the same handler, so a given answer ends the question as a typed one does. restart and
 * putNext set the question before it is asked.
 */
#include "views/gameView/KeypadQuestionBoard.h"

#include <utility>

#include "controls/Keypad.h"
#include "engine/display/Stage.h"
#include "events/AppEvent.h"
#include "models/UserDataModel.h"
#include "utils/SoundManager.h"
#include "views/gameView/BoardHost.h"
#include "views/gameView/QuestionTimerBar.h"

namespace {
constexpr float kKeypadGap = 0.01f;  // of the stage height, above the timer bar
}  // namespace

KeypadQuestionBoard::KeypadQuestionBoard(BoardHost& host, GameTable::QuestionFactory source)
    : _host(host), _source(source) {}

std::shared_ptr<GameBaseVO> KeypadQuestionBoard::drawQuestion(const std::string& level) {
    return _source(level, false);
}

void KeypadQuestionBoard::addControls() {
    engine::Sprite& screen = _host.screen();
    auto keypad = std::make_unique<Keypad>();
    keypad->setName("keypad");
    _keypad = screen.addChild(std::move(keypad));
    // The timer bar must already be laid out: with a stage 1000 high and the bar at 900, the pad's
    // bottom edge is at 890.
    float bottom = _host.timerBar()->y() - screen.stage()->stageHeight() * kKeypadGap;
    _keypad->setY(bottom - _keypad->height());
    _keypadListener = _keypad->addEventListener(AppEvent::KEYPAD_CHANGE, [this](engine::Event& e) {
        const std::string* text = e.dataAs<std::string>();
        onKeypadKeyHandler(text ? *text : std::string());
    });
}

void KeypadQuestionBoard::restart(std::shared_ptr<GameBaseVO> first) {
    _host.resetProgressBar();
    _keypad->setText("");
    _nowVO = std::move(first);
}

void KeypadQuestionBoard::ask() {
    _host.asked(_nowVO);
    _host.showQuestion(_nowVO->queText());
    _host.startTimedQuestion();
}

void KeypadQuestionBoard::onKeypadKeyHandler(const std::string& text) {
    if (!_nowVO) return;
    const std::string& answer = _nowVO->ans();
    // Pad changes after the answer was accepted only put it back in view.
    if (_nowVO->isAnsCorrect()) {
        _keypad->setText(answer);
        return;
    }
    // Wrong means not found in the answer: for 42, "4" waits for more and "5" flashes. An emptied
    // pad is not wrong, since an empty text is always found.
    if (answer.find(text) == std::string::npos) {
        noteWrongTry(text);
        SoundManager::getInstance().playSoundOnceById("Wrong");
        _host.flashWrong([this] { _keypad->setText(""); });
    } else if (text == answer) {
        acceptAnswer();
    }
    // Cleared last, as acceptAnswer reads it to choose the hold.
    _isAutoAns = false;
}

void KeypadQuestionBoard::acceptAnswer() {
    _nowVO->setIsAnsCorrect(true);
    _keypad->setText(_nowVO->ans());
    _host.pauseProgressBar();
    _host.holdTouchesThen(_isAutoAns ? AUTO_ANSWER_HOLD_MS : HOLD_MS,
                          [this] { showFeedback(true); });
}

void KeypadQuestionBoard::showFeedback(bool isCorrect) {
    _host.answerFeedback(*_nowVO, isCorrect, BoardHost::ChallengeCheck::AfterFeedback);
}

void KeypadQuestionBoard::putNext(std::shared_ptr<GameBaseVO> next) {
    _keypad->setText("");
    _nowVO = std::move(next);
    _host.showQuestion(_nowVO->queText());
}

void KeypadQuestionBoard::skip() {
    if (_host.getAndRemoveABonus(UserDataModel::BONUS_SKIP) == 0) return;
    noteSkip();
    onKeypadKeyHandler(_nowVO->ans());
}

void KeypadQuestionBoard::hint() {
    if (_host.getAndRemoveABonus(UserDataModel::BONUS_HINT) == 0) return;
    noteHint();
    // The first hint starts again from an empty pad; later ones build on its text.
    if (!_hintUsed) _keypad->setText("");
    _hintUsed = true;
    std::string hint = hintText(_nowVO->ans(), _keypad->text());
    _keypad->setText(hint);
    onKeypadKeyHandler(hint);
}

// For answer 125, typed 13 gives 12 and typed 12 gives 125: the loop stops after the first
// character that is missing or differs.
std::string KeypadQuestionBoard::hintText(const std::string& answer, const std::string& typed) {
    std::string hint;
    for (std::size_t i = 0; i < answer.size(); ++i) {
        hint += answer[i];
        if (i >= typed.size() || typed[i] != answer[i]) break;
    }
    return hint;
}

void KeypadQuestionBoard::dispose() { _keypadListener.reset(); }
