// The Mixed Bag game: every question is one question of another game, picked at random and asked
// on that game's board, in a face of that game's colour laid over the Mixed Bag's background. The
// Mixed Bag keeps the lives, the running score, the level, the speed-up and the bonus rhythm.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/animation/LocalClock.h"
#include "engine/runtime/Handle.h"
#include "models/GameTable.h"
#include "models/vo/MixedBagVO.h"
#include "views/gameView/GameViewBase.h"

class MixedBagView : public GameViewBase {
public:
    static constexpr std::uint32_t VIEW_COLOR = GameTable::MIXED_BAG.color;

    MixedBagView();

    // The face of the game picked, named like a game screen ("gameView"); null between
    // questions.
    engine::Sprite* gameShown() const { return _shown; }
    const std::shared_ptr<MixedBagVO>& nowVO() const { return _nowVO; }

private:
    class Questions;

    // Only the background and the feedback panel: each question brings its own face.
    void build() override;
    // A pick counts as asked when it is made, not again when its game shows it.
    void asked(std::shared_ptr<GameBaseVO>) override {}
    void answerFeedback(const GameBaseVO& vo, bool isCorrect, ChallengeCheck check) override;
    // A pick stays the game in progress until its answer is told, so a resume before then starts
    // the bag over with a fresh pick: these only move the bar.
    void resetProgressBar() override;
    void pauseProgressBar() override;
    void take(std::shared_ptr<GameBaseVO> question);
    void launchGame();
    // The sprite of the next face, on a clock of its own, hidden until its launch.
    void addHiddenFace();
    void gameLaunched();
    void giveFeedback(bool isCorrect, const GameBaseVO& answered);
    void dropGame();

    std::shared_ptr<MixedBagVO> _nowVO;
    engine::Quad* _background = nullptr;
    engine::Sprite* _shown = nullptr;
    // The face's own clock, so that dropping a face stops whatever it still had running.
    std::unique_ptr<engine::LocalClock> _gameClock;
    std::unique_ptr<QuestionBoard> _game;
    // The game dropped last: the call that dropped it may still be running in its board.
    std::unique_ptr<engine::LocalClock> _clockGone;
    std::unique_ptr<QuestionBoard> _gameGone;
    engine::Handle _gameLaunch;
};
