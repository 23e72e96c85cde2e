#include "views/gameView/MathGameView.h"

#include <utility>

#include "controls/Keypad.h"
#include "engine/display/Stage.h"
#include "events/AppEvent.h"
#include "models/UserDataModel.h"
#include "utils/SoundManager.h"
#include "views/gameView/QuestionTimerBar.h"

namespace {
constexpr float kKeypadGap = 0.01f;  // of the stage height, above the timer bar
}  // namespace

MathGameView::MathGameView(const GameTable::Row& row, std::shared_ptr<GameBaseVO> mixedBagVO)
    : GameViewBase(row.subjectId, row.color, std::move(mixedBagVO)), _source(row.makeQuestion) {}

std::shared_ptr<GameBaseVO> MathGameView::drawQuestion(const std::string& level) {
    return _source(level, false);
}

void MathGameView::build() {
    _bg = addBackground();
    addButtons();
    addProgressBar();
    addkeypad();
    addQuestionLabel();
    addFeedback();
    init();
}

void MathGameView::addkeypad() {
    auto keypad = std::make_unique<Keypad>();
    keypad->setName("keypad");
    _keypad = addChild(std::move(keypad));
    const engine::Stage& stage = *this->stage();
    float bottom = timerBar()->y() - stage.stageHeight() * kKeypadGap;
    _keypad->setY(bottom - _keypad->height());
    _keypadListener = _keypad->addEventListener(AppEvent::KEYPAD_CHANGE, [this](engine::Event& e) {
        const std::string* text = e.dataAs<std::string>();
        onKeypadKeyHandler(text ? *text : std::string());
    });
}

void MathGameView::init() {
    resetProgressBar();
    _keypad->setText("");
    _nowVO = _isMixedBagView ? _mixedBagVO : drawQuestion(round().level());
    launchThen([this] { ask(); });
}

void MathGameView::ask() {
    round().asked(_nowVO);
    addTextToQuestionLabel(_nowVO->queText());
    startTimedQuestion();
}

void MathGameView::onKeypadKeyHandler(const std::string& text) {
    if (!_nowVO) return;
    const std::string& answer = _nowVO->ans();
    if (_nowVO->isAnsCorrect()) {
        _keypad->setText(answer);
        return;
    }
    if (answer.find(text) == std::string::npos) {
        noteWrongTry(text);
        SoundManager::getInstance().playSoundOnceById("Wrong");
        incorrectAnsAnim(_bg, [this] { _keypad->setText(""); });
    } else if (text == answer) {
        acceptAnswer();
    }
    _isAutoAns = false;
}

void MathGameView::acceptAnswer() {
    _nowVO->setIsAnsCorrect(true);
    _keypad->setText(_nowVO->ans());
    pauseProgressBar();
    holdTouchesThen(_isAutoAns ? AUTO_ANSWER_HOLD_MS : HOLD_MS, [this] { showFeedback(true); });
}

void MathGameView::showFeedback(bool isCorrect) { answerFeedback(*_nowVO, isCorrect); }

void MathGameView::progressBarCompleted() {
    GameViewBase::progressBarCompleted();
    if (!_isMixedBagView) showFeedback(false);
}

void MathGameView::putNext(std::shared_ptr<GameBaseVO> next) {
    _keypad->setText("");
    _nowVO = std::move(next);
    addTextToQuestionLabel(_nowVO->queText());
}

void MathGameView::askNext(bool) { ask(); }

void MathGameView::autoAnswerHandler() {
    if (getAndRemoveABonus(UserDataModel::BONUS_SKIP) == 0) return;
    GameViewBase::autoAnswerHandler();
    onKeypadKeyHandler(_nowVO->ans());
}

void MathGameView::hintHandler() {
    if (getAndRemoveABonus(UserDataModel::BONUS_HINT) == 0) return;
    GameViewBase::hintHandler();
    if (!_hintUsed) _keypad->setText("");
    _hintUsed = true;
    std::string hint = hintText(_nowVO->ans(), _keypad->text());
    _keypad->setText(hint);
    onKeypadKeyHandler(hint);
}

std::string MathGameView::hintText(const std::string& answer, const std::string& typed) {
    std::string hint;
    for (std::size_t i = 0; i < answer.size(); ++i) {
        hint += answer[i];
        if (i >= typed.size() || typed[i] != answer[i]) break;
    }
    return hint;
}

void MathGameView::dispose() {
    if (isDisposed()) return;
    _keypadListener.reset();
    GameViewBase::dispose();
}
