#include "views/gameView/CountView.h"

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
#include "models/SubjectVO.h"
#include "models/UserDataModel.h"
#include "services/QuestionService.h"
#include "utils/AssetLoader.h"
#include "utils/Fonts.h"
#include "utils/GameStyle.h"
#include "utils/MathRandom.h"
#include "utils/QuestionGenerator.h"
#include "utils/SoundManager.h"
#include "utils/ViewHelper.h"
#include "views/gameView/FeedbackPanel.h"
#include "views/gameView/QuestionTimerBar.h"

namespace {
constexpr int kAnswerButtons = 3;
constexpr float kAnswerTop = 0.715f;   // of the stage height
constexpr float kModeTextTop = 0.23f;  // of the stage height
constexpr float kKindPicture = 0.29f;  // of the stage width
constexpr float kPictureGap = 0.03f;   // of the stage height, under the mode word
constexpr float kCountLeftSize = 16;
constexpr float kModeTextSize = 40;

SoundManager& sound() { return SoundManager::getInstance(); }

float fontScale() { return static_cast<float>(AssetLoader::getInstance().fontScaleFactor()); }
}  // namespace

const std::vector<CountBoard::Kind>& CountView::shapeKinds() {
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

CountView::CountView(std::shared_ptr<GameBaseVO> mixedBagVO)
    : GameViewBase(SubjectVO::SUB_123, VIEW_COLOR, std::move(mixedBagVO)) {}

void CountView::build() {
    _bg = addBackground();
    addButtons();
    addProgressBar();
    addAnswerButtons();
    addCountLeftLabel();
    addQuestionLabel();
    addFeedback();
    init();
}

void CountView::addAnswerButtons() {
    auto keypad = std::make_unique<Keypad>(kAnswerButtons, 1, kAnswerButtons);
    keypad->hideLabel();
    keypad->setVisible(false);
    // Under the timer bar, whose frame the keys' lower edge reaches.
    _keypad = addChildAt(std::move(keypad), getChildIndex(timerBar()));
    // The pad keeps the room of its hidden entry line above the keys.
    const engine::Stage& stage = *this->stage();
    float keysTop = _keypad->key(0) ? _keypad->key(0)->y() : 0;
    _keypad->setY(stage.stageHeight() * kAnswerTop - keysTop);
    _keypadListener = _keypad->addEventListener(AppEvent::KEYPAD_CHANGE, [this](engine::Event& e) {
        const std::string* text = e.dataAs<std::string>();
        onKeypadKeyHandler(text ? *text : std::string());
    });
}

void CountView::addCountLeftLabel() {
    const engine::Stage& stage = *this->stage();
    float rowHeight = stage.stageHeight() / 8;
    auto label =
        ViewHelper::getPreFormattedLabel(Fonts::myriadProBold, kCountLeftSize * fontScale(), {},
                                         0xFFFFFF, "center", stage.stageWidth());
    label->setName("countLeft");
    label->setTouchable(false);
    label->setVisible(false);
    label->setText("0" + std::string(LEFT_SUFFIX));
    label->setY(stage.stageHeight() * kAnswerTop + (rowHeight - label->height()) / 2);
    _countLeft = addChild(std::move(label));
}

// ---- Start and the pre-question panel --------------------------------------------------------

void CountView::init() {
    stopQuestion();
    ++_askSerial;
    removeBoard();
    removePreQuestion();
    releaseTouches();
    if (timerBar()->hasRun()) pauseProgressBar();
    hideAnswerInputs();
    _keypad->resetButtonColor();
    if (_isMixedBagView) {
        _nowVO = std::dynamic_pointer_cast<CountingVO>(_mixedBagVO);
        assert(_nowVO && "a counting screen embeds a counting question");
    } else {
        _nowVO = QuestionGenerator::getCountingVO(round().level());
    }
    launchThen([this] { showPreQuestion(); });
}

void CountView::showPreQuestion() {
    _isTapMode = MathRandom::randRange(0, 1) == 0;
    _targetKind = static_cast<int>(
        QuestionService::randomRange(0, static_cast<double>(shapeKinds().size() - 1)));
    hideAnswerInputs();
    buildPreQuestion();
    pausableAfter(_panelHold, PANEL_MS, [this] { fadePreQuestion(); });
}

void CountView::buildPreQuestion() {
    removePreQuestion();
    const engine::Stage& stage = *this->stage();
    float width = stage.stageWidth(), height = stage.stageHeight();
    auto panel = std::make_unique<engine::Sprite>();
    panel->setName("preQuestion");
    panel->addChild(std::make_unique<engine::Quad>(width, height, _viewColor));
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
    if (picture->texture()) picture->setScale(width * kKindPicture / picture->width());
    picture->setPosition((width - picture->width()) / 2,
                         wordRaw->y() + wordRaw->height() + height * kPictureGap);
    panel->addChild(std::move(picture));
    // Below the feedback panel and the cover, so a level notification stays in sight.
    _preQuestion = addChildAt(std::move(panel), getChildIndex(feedbackPanel()));
}

void CountView::hideAnswerInputs() {
    _keypad->setVisible(false);
    _countLeft->setVisible(false);
}

void CountView::fadePreQuestion() {
    if (!_preQuestion) return;
    _fadeTween = std::make_shared<engine::Tween>(_preQuestion, PANEL_FADE_SECONDS);
    _fadeTween->fadeTo(0).onComplete({lifeToken(), [this] {
                                          // The tween runs this; it must outlive the call.
                                          std::shared_ptr<engine::Tween> running = _fadeTween;
                                          removePreQuestion();
                                          shuffleAnswerLabels();
                                          ask();
                                      }});
    _fade = clock().juggler().add(_fadeTween, _preQuestion->lifeToken());
}

void CountView::removePreQuestion() {
    _panelHold.reset();
    _fade.reset();
    _fadeTween.reset();
    if (_preQuestion) engine::disposeLater(_preQuestion->removeFromParent());
    _preQuestion = nullptr;
}

void CountView::shuffleAnswerLabels() {
    const std::vector<int>& values = _nowVO->valueArr();
    _answerLabels.clear();
    for (int at : MathRandom::getUniqueRandNums(0, kAnswerButtons - 1, kAnswerButtons)) {
        _answerLabels.push_back(std::to_string(values[static_cast<std::size_t>(at)]));
    }
}

// ---- Asking ----------------------------------------------------------------------------------

void CountView::ask() {
    round().asked(_nowVO);
    ++_askSerial;
    buildBoard();
    _leftToTap = _nowVO->valueArr()[0];
    showCountLeft();
    _countLeft->setVisible(_isTapMode);
    _keypad->setVisible(!_isTapMode);
    _keypad->setLabels(_answerLabels);
    _questionRuns = true;
    startTimedQuestion();
}

void CountView::buildBoard() {
    removeBoard();
    const engine::Stage& stage = *this->stage();
    engine::DisplayObject* back = getChildByName("backButton");
    float top = back ? back->y() + back->height() : 0;
    float bottom = stage.stageHeight() * kAnswerTop;
    std::vector<CountBoard::Kind> decoyKinds = shapeKinds();
    decoyKinds.erase(decoyKinds.begin() + _targetKind);
    const std::vector<int>& values = _nowVO->valueArr();
    auto board = std::make_unique<CountBoard>(stage.stageWidth(), bottom - top,
                                              shapeKinds()[static_cast<std::size_t>(_targetKind)],
                                              values[0], decoyKinds, values[1]);
    board->setY(top);
    board->setTouchable(_isTapMode);
    board->setTouchHandlers([this](int index) { onTargetTapped(index); },
                            [this] { onDecoyTouched(); });
    _board = addChildAt(std::move(board), getChildIndex(_keypad));
}

void CountView::removeBoard() {
    if (_board) engine::disposeLater(_board->removeFromParent());
    _board = nullptr;
}

void CountView::stopQuestion() { _questionRuns = false; }

// ---- Tap mode --------------------------------------------------------------------------------

void CountView::onTargetTapped(int index) {
    if (!_questionRuns) return;
    sound().playSoundOnceById("CountTap");
    targetDone(index);
}

void CountView::onDecoyTouched() {
    if (!_questionRuns) return;
    noteWrongTry("a wrong shape");
    sound().playSoundOnceById("Wrong");
    incorrectAnsAnim(_bg);
}

void CountView::targetDone(int index) {
    bool fromPowerUp = std::exchange(_isAutoAns, false);
    if (!_board->markTapped(index)) return;
    --_leftToTap;
    showCountLeft();
    if (_leftToTap > 0) return;
    stopQuestion();
    _nowVO->setIsAnsCorrect(true);
    pauseProgressBar();
    if (fromPowerUp) {
        holdThenCorrect();
    } else {
        showFeedback(true);
    }
}

void CountView::showCountLeft() { _countLeft->setText(std::to_string(_leftToTap) + LEFT_SUFFIX); }

// ---- Count mode ------------------------------------------------------------------------------

void CountView::onKeypadKeyHandler(const std::string& text) {
    _keypad->setText("");
    if (_questionRuns && !_isTapMode) {
        stopQuestion();
        if (text == _nowVO->ans()) {
            _keypad->setButtonColorByTextValue(text, RIGHT_BUTTON_COLOR);
            acceptCount();
        } else {
            noteWrongTry(text);
            refuseCount();
        }
    }
    _isAutoAns = false;
}

void CountView::acceptCount() {
    _nowVO->setIsAnsCorrect(true);
    pauseProgressBar();
    if (_isAutoAns) {
        holdThenCorrect();
    } else {
        showFeedback(true);
    }
}

void CountView::refuseCount() {
    pauseProgressBar();
    int serial = _askSerial;
    incorrectAnsAnim(_bg, [this, serial] {
        if (serial == _askSerial && _nowVO && !_nowVO->isAnsCorrect()) showFeedback(false);
    });
}

// ---- Power-ups -------------------------------------------------------------------------------

void CountView::autoAnswerHandler() {
    // A skip spent between questions would buy nothing.
    if (!_questionRuns) return;
    GameViewBase::autoAnswerHandler();
    if (getAndRemoveABonus(UserDataModel::BONUS_SKIP) == 0) return;
    if (!_isTapMode) {
        onKeypadKeyHandler(_nowVO->ans());
        return;
    }
    for (int i = _board->firstUntapped(); i >= 0; i = _board->firstUntapped()) {
        _board->markTapped(i);
    }
    _leftToTap = 0;
    showCountLeft();
    endCorrect();
}

void CountView::hintHandler() {
    if (!_questionRuns) return;
    GameViewBase::hintHandler();
    if (getAndRemoveABonus(UserDataModel::BONUS_HINT) == 0) return;
    if (!_isTapMode) {
        onKeypadKeyHandler(_nowVO->ans());
        return;
    }
    targetDone(_board->firstUntapped());
}

void CountView::hourGlassHandler() {
    // Between questions the bar must stay still: a refilled bar would time out a finished one.
    if (!_questionRuns) return;
    GameViewBase::hourGlassHandler();
}

void CountView::endCorrect() {
    stopQuestion();
    _nowVO->setIsAnsCorrect(true);
    pauseProgressBar();
    holdThenCorrect();
    _isAutoAns = false;
}

void CountView::holdThenCorrect() {
    holdTouchesThen(AUTO_ANSWER_HOLD_MS, [this] { showFeedback(true); });
}

// ---- Feedback and the next question ----------------------------------------------------------

void CountView::showFeedback(bool isCorrect) {
    removeBoard();
    _nowVO->setIsAnsCorrect(isCorrect);
    answerFeedback(*_nowVO, isCorrect, ChallengeCheck::BeforeScore);
}

void CountView::progressBarCompleted() {
    GameViewBase::progressBarCompleted();
    stopQuestion();
    removeBoard();
    if (!_isMixedBagView) showFeedback(false);
}

std::shared_ptr<GameBaseVO> CountView::drawQuestion(const std::string& level) {
    return QuestionGenerator::getCountingVO(level);
}

void CountView::putNext(std::shared_ptr<GameBaseVO> next) {
    _nowVO = std::dynamic_pointer_cast<CountingVO>(std::move(next));
    assert(_nowVO && "a counting screen asks counting questions");
    shuffleAnswerLabels();
    _keypad->setLabels(_answerLabels);
    _keypad->resetButtonColor();
}

// One question in three, drawn at random, comes without the panel that names the mode.
void CountView::askNext(bool afterBonus) {
    if (!afterBonus && QuestionService::randomRange(1, 3) == 2) {
        ask();
        return;
    }
    showPreQuestion();
}

void CountView::dispose() {
    if (isDisposed()) return;
    stopQuestion();
    _keypadListener.reset();
    removePreQuestion();
    GameViewBase::dispose();
}
