/*
 * Keeps one bonus stage at a time as a child of a longer-lived container. playBonusStage() drops
 * any previous stage, draws a puzzle at random and listens for its GAME_VIEW_END. stageEnded()
 * then drops the stage before it dispatches the container's own event, chosen by the `event` name
 * in the result.
 */
#include "views/gameView/bonusView/BonusGames.h"

#include <memory>

#include "events/AppViewEvents.h"
#include "utils/MathRandom.h"
#include "utils/SoundManager.h"
#include "views/gameView/bonusView/BonusNumberOrder.h"
#include "views/gameView/bonusView/BonusShapeMatch.h"

BonusGames::BonusGames() { setName("bonus"); }

void BonusGames::playBonusStage(int gameLevel) {
    dropStage();
    std::unique_ptr<BaseBonusGame> stage;
    if (MathRandom::randRange(0, 1) == 0) {
        stage = std::make_unique<BonusShapeMatch>(gameLevel);
    } else {
        stage = std::make_unique<BonusNumberOrder>(gameLevel);
    }
    _stage = addChild(std::move(stage));
    SoundManager::getInstance().playSoundOnceById("BonusStage");
    _stageEnd = _stage->addEventListener(AppViewEvents::GAME_VIEW_END,
                                         [this](engine::Event& event) { stageEnded(event); });
}

void BonusGames::stageEnded(const engine::Event& event) {
    const auto* result = event.dataAs<AppViewEvents::Result>();
    // The name is copied before dropStage() disposes of the stage that sent it. An event with no
    // result matches neither branch below, so it removes the stage without dispatching anything.
    const std::string ended = result ? result->event : std::string{};
    dropStage();
    if (ended == BaseBonusGame::BONUS_VIEW_END) {
        dispatchEventWith(AppViewEvents::BONUS_GAME_VIEW_END);
    } else if (ended == BaseBonusGame::BACK_BUTTON_CLICK) {
        dispatchEventWith(AppViewEvents::GAME_VIEW_END);
    }
}

void BonusGames::dropStage() {
    _stageEnd.reset();
    if (!_stage) return;
    _stage->dispose();
    _stage = nullptr;
}
