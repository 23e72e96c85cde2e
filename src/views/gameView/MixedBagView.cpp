/*
 * Plays each pick as a small game of its own inside the bag's screen. launchGame builds a hidden
 * face and the picked game's board, gameLaunched shows it after a delay, and the board's answer
 * comes back through answerFeedback, since this view is also the inner board's host. giveFeedback
 * then scores the bag's question, and the base's question loop calls Questions to take the next
 * pick and launch it. _shown is null between faces, and dropGame relies on that.
 */
#include "views/gameView/MixedBagView.h"

#include <cassert>
#include <utility>

#include "GameContext.h"
#include "engine/display/Quad.h"
#include "models/PracticeRecord.h"
#include "models/UserDataModel.h"
#include "utils/Analytics.h"
#include "utils/CustomTools.h"
#include "utils/QuestionGenerator.h"
#include "utils/SoundManager.h"
#include "views/gameView/FeedbackPanel.h"
#include "views/gameView/GameFurniture.h"
#include "views/gameView/QuestionTimerBar.h"

namespace {
UserDataModel& userData() { return UserDataModel::getInstance(); }
}  // namespace

// The bag's questions: each is a pick of a game, asked on that game's board.
class MixedBagView::Questions : public QuestionBoard {
public:
    explicit Questions(MixedBagView& bag) : _bag(bag) {}

    const GameBaseVO& question() const override { return *_bag._nowVO; }
    std::shared_ptr<GameBaseVO> drawQuestion(const std::string& level) override {
        return QuestionGenerator::getMixedBagVO(level);
    }
    void restart(std::shared_ptr<GameBaseVO> first) override {
        _bag.dropGame();
        _bag.take(std::move(first));
    }
    void askFirst() override { _bag.launchGame(); }
    // The old face goes here, while the new one waits for askNext to build it.
    void putNext(std::shared_ptr<GameBaseVO> next) override {
        _bag.take(std::move(next));
        _bag.dropGame();
    }
    void askNext(bool) override { _bag.launchGame(); }
    void timedOut() override {
        if (QuestionBoard* game = _bag.boardShown()) game->timedOut();
    }
    void giveUp() override { _bag.giveFeedback(false, *_bag._nowVO->gameVo()); }
    // Power-ups go to the inner board, which takes the bonus itself; between questions nothing is
    // spent.
    void skip() override {
        if (QuestionBoard* game = _bag.boardShown()) game->skip();
    }
    void hint() override {
        if (QuestionBoard* game = _bag.boardShown()) game->hint();
    }
    bool takesHourGlass() const override {
        const QuestionBoard* game = _bag.boardShown();
        return game && game->takesHourGlass();
    }
    void dispose() override { _bag.dropGame(); }

private:
    MixedBagView& _bag;
};

MixedBagView::MixedBagView() : GameViewBase(MixedBagVO::ID, VIEW_COLOR) {
    setName("mixedBagView");
    useBoard(std::make_unique<Questions>(*this));
}

void MixedBagView::build() {
    _background = GameFurniture::addBackground(*this, VIEW_COLOR);
    addFeedback();
    init();
}

void MixedBagView::take(std::shared_ptr<GameBaseVO> question) {
    _nowVO = std::dynamic_pointer_cast<MixedBagVO>(std::move(question));
    assert(_nowVO && "the Mixed Bag asks Mixed Bag questions");
}

void MixedBagView::launchGame() {
    dropGame();
    // Called on the base by name because the override here does nothing, which keeps the inner
    // board's own ask from counting the pick twice.
    GameViewBase::asked(_nowVO);
    const GameTable::Row* row = GameTable::forView(_nowVO->ans());
    assert(row && row->makeBoard && "every game the Mixed Bag picks has a board");
    addHiddenFace();
    _game = row->makeBoard(host());
    // The bar's points follow the player's level in the picked game, not the bag's level. The face
    // comes before restart, because a board's restart may touch its controls, as the keypad
    // board's does.
    buildFace(*_shown, *_game,
              {row->color, row->subjectId, userData().getPlayingLevel(row->subjectId)});
    _game->restart(_nowVO->gameVo());
    // Timed on the face's clock, so a face dropped before its launch never asks its question.
    _gameLaunch = _gameClock->after(LAUNCH_MS, [this] { gameLaunched(); });
}

void MixedBagView::addHiddenFace() {
    _gameClock = std::make_unique<engine::LocalClock>(GameContext::current().clock());
    auto face = std::make_unique<engine::Sprite>();
    face->setName("gameView");
    face->setVisible(false);
    face->setClock(_gameClock.get());
    // Just above the background: the panel and a level notification still showing stay on top.
    _shown = addChildAt(std::move(face), getChildIndex(_background) + 1);
}

void MixedBagView::gameLaunched() {
    _gameLaunch.reset();
    showLevel();
    _shown->setVisible(true);
    _game->askFirst();
}

void MixedBagView::answerFeedback(const GameBaseVO& vo, bool isCorrect, ChallengeCheck) {
    // Copied, because the face holding the id may be gone by the time the event is sent.
    const std::string game = boardGameId();
    // The game's own "Right", as on its own screen, then the bag's.
    if (isCorrect) SoundManager::getInstance().playSoundOnceById("Right");
    if (CustomTools::currentGameInprogress() == this) CustomTools::removeCurrentGameInprogress();
    giveFeedback(isCorrect, vo);
    Analytics::send("GAME_QUESTION_ATTEMPTED", {{"gameName", game}});
}

void MixedBagView::resetProgressBar() {
    if (timerBar()) timerBar()->reset();
}

void MixedBagView::pauseProgressBar() {
    if (timerBar()) timerBar()->pause();
}

// Two questions are involved: the practice record gets the inner question's answer, while the mark
// and the score go on the bag's pick. Without a bar, both time and points count as 0.
void MixedBagView::giveFeedback(bool isCorrect, const GameBaseVO& answered) {
    round().answerStarts();
    const QuestionTimerBar* bar = timerBar();
    const double seconds = bar ? bar->elapsedSeconds() : 0;
    // The bar was paused as the answer was accepted: its counter holds what it earns.
    const std::int64_t points = bar ? bar->points() : 0;
    PracticeRecord::getInstance().questionDone(isCorrect, answered.ans(), seconds);
    // Brings the panel above the face.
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

// Does nothing when no face is up, so restart and launchGame can both call it. The launch is
// cancelled and the board disposed before the face is dropped, and the clock is paused so that
// nothing left on it runs on.
void MixedBagView::dropGame() {
    if (!_shown) return;
    _gameLaunch.reset();
    _game->dispose();
    dropFace();
    _gameClock->pause();
    engine::disposeLater(_shown->removeFromParent());
    _shown = nullptr;
    // Moving into these slots frees the game dropped before this one, so at most one dropped game
    // is kept.
    _clockGone = std::move(_gameClock);
    _gameGone = std::move(_game);
}
