/*
 * Runs one counting question at a time on a screen reached through BoardHost. addControls has to
 * come first, as the later steps use the keypad and label it creates. showPreQuestion draws the
 * mode and the target shape, its panel holds and fades, and ask then builds the shapes and starts
 * the timer. Taps arrive in targetDone and key presses in onKeypadKeyHandler, and both paths lead
 * to showFeedback. _questionRuns is true only from ask until an answer, a time-out, a restart or
 * disposal, and it gates input and power-ups.
 */
#include "views/gameView/CountQuestionBoard.h"

#include <cassert>
#include <utility>

#include "controls/Keypad.h"
#include "engine/animation/LocalClock.h"
#include "engine/animation/Tween.h"
#include "engine/assets/AssetStore.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "events/AppEvent.h"
#include "models/UserDataModel.h"
#include "services/QuestionService.h"
#include "utils/AssetLoader.h"
#include "utils/Fonts.h"
#include "utils/GameStyle.h"
#include "utils/MathRandom.h"
#include "utils/QuestionGenerator.h"
#include "utils/SoundManager.h"
#include "utils/ViewHelper.h"
#include "views/gameView/BoardHost.h"
#include "views/gameView/FeedbackPanel.h"
#include "views/gameView/QuestionTimerBar.h"

namespace {
constexpr int kAnswerButtons = 3;
// Also the lower edge of the shapes' area, so the board ends where the answer keys or the
// count-left label begin.
constexpr float kAnswerTop = 0.715f;   // of the stage height
constexpr float kModeTextTop = 0.23f;  // of the stage height
constexpr float kKindPicture = 0.29f;  // of the stage width
constexpr float kPictureGap = 0.03f;   // of the stage height, under the mode word
constexpr float kCountLeftSize = 16;
constexpr float kModeTextSize = 40;

SoundManager& sound() { return SoundManager::getInstance(); }

float fontScale() { return static_cast<float>(AssetLoader::getInstance().fontScaleFactor()); }
}  // namespace

// Built once, on the first call. _targetKind is an index into this list, grouped by shape: with
// six tints to a shape, index 7 is the pentagon in its second tint.
const std::vector<CountBoard::Kind>& CountQuestionBoard::shapeKinds() {
    static const std::vector<CountBoard::Kind> kinds = [] {
        const char* shapes[] = {"shape-square.png", "shape-pentagon.png", "shape-star.png",
                                "shape-diamond.png", "shape-circle.png"};
        std::vector<CountBoard::Kind> all;
        for (const char* shape : shapes) {
            for (std::uint32_t tint : GameStyle::SHAPE_TINTS) all.push_back({shape, tint});
        }
        return all;
    }();
    return kinds;
}

CountQuestionBoard::CountQuestionBoard(BoardHost& host) : _host(host) {}

void CountQuestionBoard::addControls() {
    addAnswerButtons();
    addCountLeftLabel();
}

void CountQuestionBoard::addAnswerButtons() {
    auto keypad = std::make_unique<Keypad>(kAnswerButtons, 1, kAnswerButtons);
    keypad->hideLabel();
    keypad->setVisible(false);
    // Under the timer bar, whose frame the keys' lower edge reaches.
    engine::Sprite& screen = _host.screen();
    _keypad = screen.addChildAt(std::move(keypad), screen.getChildIndex(_host.timerBar()));
    // The pad keeps the room of its hidden entry line above the keys.
    const engine::Stage& stage = *screen.stage();
    // The first key's offset inside the pad is subtracted so that the keys, not the pad's origin,
    // start at kAnswerTop. On a stage 1000 high with the key at 60, the pad goes to 655 and the
    // keys to 715.
    float keysTop = _keypad->key(0) ? _keypad->key(0)->y() : 0;
    _keypad->setY(stage.stageHeight() * kAnswerTop - keysTop);
    _keypadListener = _keypad->addEventListener(AppEvent::KEYPAD_CHANGE, [this](engine::Event& e) {
        const std::string* text = e.dataAs<std::string>();
        onKeypadKeyHandler(text ? *text : std::string());
    });
}

// Shares the strip of the answer keys; ask shows one or the other by mode. The text is set before
// the height is read for centring: on a stage 1000 high the row is 125, so a label 25 high sits at
// 765.
void CountQuestionBoard::addCountLeftLabel() {
    const engine::Stage& stage = *_host.screen().stage();
    float rowHeight = stage.stageHeight() / 8;
    auto label =
        ViewHelper::getPreFormattedLabel(Fonts::myriadProBold, kCountLeftSize * fontScale(), {},
                                         0xFFFFFF, "center", stage.stageWidth());
    label->setName("countLeft");
    label->setTouchable(false);
    label->setVisible(false);
    label->setText("0" + std::string(LEFT_SUFFIX));
    label->setY(stage.stageHeight() * kAnswerTop + (rowHeight - label->height()) / 2);
    _countLeft = _host.screen().addChild(std::move(label));
}

// ---- Start and the pre-question panel --------------------------------------------------------

void CountQuestionBoard::restart(std::shared_ptr<GameBaseVO> first) {
    stopQuestion();
    // Outdates a wrong-answer flash still playing, whose callback would otherwise show feedback on
    // the new question.
    ++_askSerial;
    removeBoard();
    removePreQuestion();
    _host.releaseTouches();
    if (_host.timerBar()->hasRun()) _host.pauseProgressBar();
    hideAnswerInputs();
    _keypad->resetButtonColor();
    // The caller must pass a CountingVO: the cast gives null for any other type, and the rest of
    // the class dereferences _nowVO.
    _nowVO = std::dynamic_pointer_cast<CountingVO>(std::move(first));
    assert(_nowVO && "a counting board asks counting questions");
}

// The mode and target kind drawn here stay in force until the next panel, so a question asked
// without one reuses both.
void CountQuestionBoard::showPreQuestion() {
    _isTapMode = MathRandom::randRange(0, 1) == 0;
    _targetKind = static_cast<int>(
        QuestionService::randomRange(0, static_cast<double>(shapeKinds().size() - 1)));
    hideAnswerInputs();
    buildPreQuestion();
    _host.pausableAfter(_panelHold, PANEL_MS, [this] { fadePreQuestion(); });
}

void CountQuestionBoard::buildPreQuestion() {
    removePreQuestion();
    const engine::Stage& stage = *_host.screen().stage();
    float width = stage.stageWidth(), height = stage.stageHeight();
    auto panel = std::make_unique<engine::Sprite>();
    panel->setName("preQuestion");
    panel->addChild(std::make_unique<engine::Quad>(width, height, _host.gameColor()));
    auto word = ViewHelper::getPreFormattedLabel(Fonts::myriadProBold, kModeTextSize * fontScale(),
                                                 {}, 0xFFFFFF, "center", width);
    word->setName("modeText");
    word->setText(_isTapMode ? TAP_WORD : COUNT_WORD);
    word->setY(height * kModeTextTop);
    engine::Label* wordRaw = panel->addChild(std::move(word));
    const CountBoard::Kind& kind = shapeKinds()[static_cast<std::size_t>(_targetKind)];
    auto picture = std::make_unique<engine::Image>(
        AssetLoader::getInstance().assets().getTexture(kind.texture));
    picture->setName("modePicture");
    picture->setColor(kind.tint);
    // Dividing by the picture's width needs a loaded texture. On a stage 1000 wide a picture 145
    // wide is scaled by 2 to 290. This comes before the centring, which reads the width again.
    if (picture->texture()) picture->setScale(width * kKindPicture / picture->width());
    picture->setPosition((width - picture->width()) / 2,
                         wordRaw->y() + wordRaw->height() + height * kPictureGap);
    panel->addChild(std::move(picture));
    // Under the feedback panel, so a level notification stays in sight.
    _preQuestion = _host.addOverQuestion(std::move(panel));
}

void CountQuestionBoard::hideAnswerInputs() {
    _keypad->setVisible(false);
    _countLeft->setVisible(false);
}

// The completion removes the panel, then shuffles the labels before ask, which puts them on the
// keys.
void CountQuestionBoard::fadePreQuestion() {
    if (!_preQuestion) return;
    _fadeTween = std::make_shared<engine::Tween>(_preQuestion, PANEL_FADE_SECONDS);
    _fadeTween->fadeTo(0).onComplete({_host.screen().lifeToken(), [this] {
                                          // The tween runs this; it must outlive the call.
                                          std::shared_ptr<engine::Tween> running = _fadeTween;
                                          removePreQuestion();
                                          shuffleAnswerLabels();
                                          ask();
                                      }});
    _fade = _host.screen().clock().juggler().add(_fadeTween, _preQuestion->lifeToken());
}

// Drops the hold and the fade along with the panel, so neither can act on a panel already gone.
// The panel goes to disposeLater because this also runs inside the completion of the tween fading
// it.
void CountQuestionBoard::removePreQuestion() {
    _panelHold.reset();
    _fade.reset();
    _fadeTween.reset();
    if (_preQuestion) engine::disposeLater(_preQuestion->removeFromParent());
    _preQuestion = nullptr;
}

// Draws the indexes 0 to 2 in random order, so the question needs at least three values. With
// values 4, 6, 3 and the draw 2, 0, 1 the keys read "3", "4", "6".
void CountQuestionBoard::shuffleAnswerLabels() {
    const std::vector<int>& values = _nowVO->valueArr();
    _answerLabels.clear();
    for (int at : MathRandom::getUniqueRandNums(0, kAnswerButtons - 1, kAnswerButtons)) {
        _answerLabels.push_back(std::to_string(values[static_cast<std::size_t>(at)]));
    }
}

// ---- Asking ----------------------------------------------------------------------------------

void CountQuestionBoard::ask() {
    _host.asked(_nowVO);
    // A flash begun under an earlier question now finds another serial and does nothing.
    ++_askSerial;
    buildBoard();
    _leftToTap = _nowVO->valueArr()[0];
    showCountLeft();
    _countLeft->setVisible(_isTapMode);
    _keypad->setVisible(!_isTapMode);
    _keypad->setLabels(_answerLabels);
    // Input opens only once the shapes, the counter and the keys are in place.
    _questionRuns = true;
    _host.startTimedQuestion();
}

void CountQuestionBoard::buildBoard() {
    removeBoard();
    engine::Sprite& screen = _host.screen();
    const engine::Stage& stage = *screen.stage();
    // The shapes start below the back button, or at the top of the stage when there is none.
    engine::DisplayObject* back = screen.getChildByName("backButton");
    float top = back ? back->y() + back->height() : 0;
    float bottom = stage.stageHeight() * kAnswerTop;
    std::vector<CountBoard::Kind> decoyKinds = shapeKinds();
    // Without the target's kind in the list no decoy can look like a target; 30 kinds leave 29.
    decoyKinds.erase(decoyKinds.begin() + _targetKind);
    const std::vector<int>& values = _nowVO->valueArr();
    auto board = std::make_unique<CountBoard>(stage.stageWidth(), bottom - top,
                                              shapeKinds()[static_cast<std::size_t>(_targetKind)],
                                              values[0], decoyKinds, values[1]);
    board->setY(top);
    // In count mode the shapes are only looked at, so touches on them are off.
    board->setTouchable(_isTapMode);
    board->setTouchHandlers([this](int index) { onTargetTapped(index); },
                            [this] { onDecoyTouched(); });
    // Taking the keypad's index puts the board beneath the keypad.
    _board = screen.addChildAt(std::move(board), screen.getChildIndex(_keypad));
}

// Disposal is deferred because the last tap gets here from the board's own touch handler.
void CountQuestionBoard::removeBoard() {
    if (_board) engine::disposeLater(_board->removeFromParent());
    _board = nullptr;
}

void CountQuestionBoard::stopQuestion() { _questionRuns = false; }

// ---- Tap mode --------------------------------------------------------------------------------

void CountQuestionBoard::onTargetTapped(int index) {
    if (!_questionRuns) return;
    sound().playSoundOnceById("CountTap");
    targetDone(index);
}

// A wrong shape leaves the question open: the timer runs on and no target is lost.
void CountQuestionBoard::onDecoyTouched() {
    if (!_questionRuns) return;
    noteWrongTry("a wrong shape");
    sound().playSoundOnceById("Wrong");
    _host.flashWrong({});
}

void CountQuestionBoard::targetDone(int index) {
    // Reads and clears the flag in one step, before the early returns, so a later tap by the child
    // is not taken for a power-up.
    bool fromPowerUp = std::exchange(_isAutoAns, false);
    // A target already tapped must not lower the count twice.
    if (!_board->markTapped(index)) return;
    --_leftToTap;
    showCountLeft();
    if (_leftToTap > 0) return;
    stopQuestion();
    _nowVO->setIsAnsCorrect(true);
    _host.pauseProgressBar();
    if (fromPowerUp) {
        holdThenCorrect();
    } else {
        showFeedback(true);
    }
}

void CountQuestionBoard::showCountLeft() {
    _countLeft->setText(std::to_string(_leftToTap) + LEFT_SUFFIX);
}

// ---- Count mode ------------------------------------------------------------------------------

void CountQuestionBoard::onKeypadKeyHandler(const std::string& text) {
    _keypad->setText("");
    if (_questionRuns && !_isTapMode) {
        // Closed before the comparison, so one press decides the question.
        stopQuestion();
        if (text == _nowVO->ans()) {
            _keypad->setButtonColorByTextValue(text, RIGHT_BUTTON_COLOR);
            acceptCount();
        } else {
            noteWrongTry(text);
            refuseCount();
        }
    }
    // Cleared after acceptCount has read it, and also when the press was ignored.
    _isAutoAns = false;
}

void CountQuestionBoard::acceptCount() {
    _nowVO->setIsAnsCorrect(true);
    _host.pauseProgressBar();
    if (_isAutoAns) {
        holdThenCorrect();
    } else {
        showFeedback(true);
    }
}

// Feedback waits for the flash. If a restart raises the serial from 5 to 6 meanwhile, the callback
// still holds 5 and leaves the new question alone.
void CountQuestionBoard::refuseCount() {
    _host.pauseProgressBar();
    int serial = _askSerial;
    _host.flashWrong([this, serial] {
        if (serial == _askSerial && _nowVO && !_nowVO->isAnsCorrect()) showFeedback(false);
    });
}

// ---- Power-ups -------------------------------------------------------------------------------

void CountQuestionBoard::skip() {
    // A skip spent between questions would buy nothing.
    if (!_questionRuns) return;
    noteSkip();
    // The call returns the count before the removal, so 0 means there was none to spend.
    if (_host.getAndRemoveABonus(UserDataModel::BONUS_SKIP) == 0) return;
    if (!_isTapMode) {
        // In count mode the answer is a single press, so the right one goes through the normal key
        // path.
        onKeypadKeyHandler(_nowVO->ans());
        return;
    }
    // Marks the targets directly, not through targetDone, so the question is ended once, by
    // endCorrect. The loop stops when firstUntapped gives -1.
    for (int i = _board->firstUntapped(); i >= 0; i = _board->firstUntapped()) {
        _board->markTapped(i);
    }
    _leftToTap = 0;
    showCountLeft();
    endCorrect();
}

void CountQuestionBoard::hint() {
    if (!_questionRuns) return;
    noteHint();
    if (_host.getAndRemoveABonus(UserDataModel::BONUS_HINT) == 0) return;
    if (!_isTapMode) {
        onKeypadKeyHandler(_nowVO->ans());
        return;
    }
    // Takes one target only. As tapping the last one stops the question, a running question with
    // targets still has one to give.
    targetDone(_board->firstUntapped());
}

void CountQuestionBoard::endCorrect() {
    stopQuestion();
    _nowVO->setIsAnsCorrect(true);
    _host.pauseProgressBar();
    holdThenCorrect();
    _isAutoAns = false;
}

// Keeps the dimmed shapes or the coloured key in sight for a moment, with touches blocked, before
// showFeedback removes the board.
void CountQuestionBoard::holdThenCorrect() {
    _host.holdTouchesThen(AUTO_ANSWER_HOLD_MS, [this] { showFeedback(true); });
}

// ---- Feedback and the next question ----------------------------------------------------------

void CountQuestionBoard::showFeedback(bool isCorrect) {
    removeBoard();
    // Set here too because giveUp comes straight to this method.
    _nowVO->setIsAnsCorrect(isCorrect);
    _host.answerFeedback(*_nowVO, isCorrect, BoardHost::ChallengeCheck::BeforeScore);
}

void CountQuestionBoard::timedOut() {
    stopQuestion();
    removeBoard();
}

std::shared_ptr<GameBaseVO> CountQuestionBoard::drawQuestion(const std::string& level) {
    return QuestionGenerator::getCountingVO(level);
}

// Only prepares the question; askNext starts it. The shuffle here serves a question without a
// panel, since the panel's fade shuffles again.
void CountQuestionBoard::putNext(std::shared_ptr<GameBaseVO> next) {
    _nowVO = std::dynamic_pointer_cast<CountingVO>(std::move(next));
    assert(_nowVO && "a counting board asks counting questions");
    shuffleAnswerLabels();
    _keypad->setLabels(_answerLabels);
    _keypad->resetButtonColor();
}

// One question in three, drawn at random, comes without the panel that names the mode.
void CountQuestionBoard::askNext(bool afterBonus) {
    // After a bonus the panel is always shown.
    if (!afterBonus && QuestionService::randomRange(1, 3) == 2) {
        ask();
        return;
    }
    showPreQuestion();
}

// Drops the key listener and any pending panel hold or fade, whose callbacks use this board.
void CountQuestionBoard::dispose() {
    stopQuestion();
    _keypadListener.reset();
    removePreQuestion();
}
