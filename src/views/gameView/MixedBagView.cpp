#include "views/gameView/MixedBagView.h"

#include <cassert>
#include <utility>

#include "engine/display/Quad.h"
#include "models/PracticeRecord.h"
#include "models/UserDataModel.h"
#include "utils/Analytics.h"
#include "utils/CustomTools.h"
#include "utils/QuestionGenerator.h"
#include "utils/SoundManager.h"
#include "views/gameView/FeedbackPanel.h"
#include "views/gameView/QuestionTimerBar.h"

namespace {
UserDataModel& userData() { return UserDataModel::getInstance(); }
}  // namespace

// The bag's questions: each is asked through the embedded child screen of its game.
class MixedBagView::Questions : public QuestionBoard {
public:
    explicit Questions(MixedBagView& bag) : _bag(bag) {}

    const GameBaseVO& question() const override { return *_bag._nowVO; }
    std::shared_ptr<GameBaseVO> drawQuestion(const std::string& level) override {
        return QuestionGenerator::getMixedBagVO(level);
    }
    void restart(std::shared_ptr<GameBaseVO> first) override {
        _bag.disposeChild();
        _bag.take(std::move(first));
    }
    void askFirst() override { _bag.launchChild(); }
    void putNext(std::shared_ptr<GameBaseVO> next) override {
        _bag.take(std::move(next));
        _bag.disposeChild();
    }
    void askNext(bool) override { _bag.launchChild(); }
    // The bag has no timer bar of its own: its child's time-out comes as an event.
    void giveUp() override {}
    void dispose() override { _bag.disposeChild(); }

private:
    MixedBagView& _bag;
};

MixedBagView::MixedBagView() : GameViewBase(MixedBagVO::ID, VIEW_COLOR, nullptr) {
    setName("mixedBagView");
    useBoard(std::make_unique<Questions>(*this));
}

std::unique_ptr<GameViewBase> MixedBagView::makeChild(const std::string& viewName,
                                                      std::shared_ptr<GameBaseVO> vo) {
    const GameTable::Row* row = GameTable::forView(viewName);
    if (row == nullptr || !row->inMixedBag) return nullptr;
    return row->makeScreen(std::move(vo));
}

void MixedBagView::build() {
    addBackground();
    addFeedback();
    init();
}

void MixedBagView::take(std::shared_ptr<GameBaseVO> question) {
    _nowVO = std::dynamic_pointer_cast<MixedBagVO>(std::move(question));
    assert(_nowVO && "the Mixed Bag asks Mixed Bag questions");
}

void MixedBagView::launchChild() {
    disposeChild();
    round().asked(_nowVO);
    PracticeRecord::getInstance().questionAsked(viewId(), *_nowVO);
    std::unique_ptr<GameViewBase> screen = makeChild(_nowVO->ans(), _nowVO->gameVo());
    assert(screen && "every game the Mixed Bag picks has a screen");
    screen->embedIn(*this, faster());
    screen->setVisible(false);
    _child.replace(*this, std::move(screen));
    // Just above the background: the panel and a level notification still showing stay on top.
    setChildIndex(_child.get(), getChildIndex(background()) + 1);
    listenToChild();
    _child->updateFasterIndicatorForMoxBag(faster());
}

void MixedBagView::listenToChild() {
    _child.listen(AppViewEvents::GAME_VIEW_LAUNCHED, [this](engine::Event&) { childLaunched(); });
    _child.listen(SET_CURRENT_GAME_IN_PROGRESS,
                  [this](engine::Event&) { CustomTools::setCurrentGameInprogress(this); });
    _child.listen(AppViewEvents::GAME_VIEW_END, [this](engine::Event& event) {
        if (const auto* result = event.dataAs<AppViewEvents::Result>()) childEnded(*result);
    });
}

void MixedBagView::childLaunched() {
    if (!_child) return;
    _child->updateLevelIndicatorForMoxBag(*_nowVO);
    _child->setVisible(true);
}

void MixedBagView::childEnded(const AppViewEvents::Result& result) {
    // The child's question is no longer timed, so a resume from now on restarts nothing.
    if (CustomTools::currentGameInprogress() == this) CustomTools::removeCurrentGameInprogress();
    if (result.event == DISPLAY_FEEDBACK) {
        giveFeedback(result.isAnsCorrect);
    } else if (result.event == PROGRESS_BAR_COMPLETED) {
        giveFeedback(false);
    } else if (result.event == BACK_BUTTON_CLICK) {
        sendGameViewEnd(BACK_BUTTON_CLICK);
    }
}

void MixedBagView::giveFeedback(bool isCorrect) {
    round().answerStarts();
    const QuestionTimerBar* bar = _child ? _child->timerBar() : nullptr;
    const double seconds = bar ? bar->elapsedSeconds() : 0;
    // The child's bar was paused as the answer was accepted: its counter holds what it earns.
    const std::int64_t points = bar ? bar->points() : 0;
    PracticeRecord::getInstance().questionDone(isCorrect, _nowVO->gameVo()->ans(), seconds);
    setChildIndex(feedbackPanel(), numChildren() - 1);
    checkDailyChallengeComplete(isCorrect);
    _nowVO->setIsAnsCorrect(isCorrect);
    if (isCorrect) {
        userData().setScore(*_nowVO, points);
        SoundManager::getInstance().playSoundOnceById("Right");
    }
    displayFeedback(*_nowVO, [this, isCorrect] {
        if (isCorrect) {
            addCorrectFeedback();
        } else {
            addIncorrectFeedback();
        }
    });
    Analytics::send("GAME_QUESTION_ATTEMPTED", {{"gameName", viewId()}});
}

void MixedBagView::disposeChild() { _child.clear(); }
