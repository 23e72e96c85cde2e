/*
 * Takes a play from intro to game screen and back. launchView stores the view id, parent, subject
 * and hook; launchIntro, introCompleted and launchGame then follow one another, with the intro's
 * countdown between the first two. From there the game screen's events steer: the launched event
 * swaps the intro for the game, an end event leads to endGame, and a new try runs endGame and
 * starts again at the intro from the same stored values. Bonus stages run beside this chain on a
 * kept container, with one stored callback.
 */
#include "views/gameView/GameLauncher.h"

#include "GameContext.h"
#include "engine/animation/LocalClock.h"
#include "engine/display/Sprite.h"
#include "events/AppViewEvents.h"
#include "models/GameTable.h"
#include "models/LevelConfig.h"
#include "models/SettingsManager.h"
#include "models/SubjectVO.h"
#include "models/UserDataModel.h"
#include "utils/Analytics.h"
#include "utils/SoundManager.h"
#include "views/gameView/GameViewBase.h"

namespace {
SoundManager& sound() { return SoundManager::getInstance(); }
}  // namespace

GameLauncher::GameLauncher() {
    // The container is kept for the launcher's whole life, so one pair of listeners serves every
    // stage. Each passes on its own event name as the result.
    BonusGames& bonus = _bonus.get();
    _bonusListeners.push_back(bonus.addEventListener(
        AppViewEvents::BONUS_GAME_VIEW_END,
        [this](engine::Event&) { bonusEnded(AppViewEvents::BONUS_GAME_VIEW_END); }));
    _bonusListeners.push_back(bonus.addEventListener(
        AppViewEvents::GAME_VIEW_END,
        [this](engine::Event&) { bonusEnded(AppViewEvents::GAME_VIEW_END); }));
}

GameLauncher::~GameLauncher() = default;

GameLauncher& GameLauncher::getInstance() { return GameContext::current().launcher(); }

const LevelConfig& GameLauncher::getLevelConfig() { return LevelConfig::getLevelConfig(); }

bool GameLauncher::launchView(const std::string& viewname, engine::Sprite* parent,
                              const SubjectVO& subjectVO, Hooks methodObj) {
    // The check comes before anything is stored, so a refused call leaves the previous launch as
    // it was. Later steps dereference the table row for _viewId without asking again.
    if (GameTable::forView(viewname) == nullptr || parent == nullptr) return false;
    _viewId = viewname;
    _parent = parent;
    // Only the address is kept, and each new try reads the name through it, so the caller's
    // subject must outlive the tries.
    _subject = &subjectVO;
    _hooks = std::move(methodObj);
    launchIntro();
    return true;
}

BonusGames* GameLauncher::bonusStage() { return _bonus.isShown() ? &_bonus.get() : nullptr; }

void GameLauncher::launchBonusGame(int gameLevel,
                                   std::function<void(const std::string&)> callback) {
    // Without an earlier successful launchView there is no parent, and the callback is not run.
    if (_parent == nullptr) return;
    _bonusCallback = std::move(callback);
    _bonus.showOn(*_parent).playBonusStage(gameLevel);
}

void GameLauncher::bonusEnded(const std::string& result) {
    _bonus.hide();
    // The member is emptied before the call, so the callback may start another stage and store its
    // own callback without losing it.
    if (auto callback = std::exchange(_bonusCallback, nullptr)) callback(result);
}

void GameLauncher::launchIntro() {
    dropIntro();
    sound().stopSoundloop();
    const GameTable::Row& game = *GameTable::forView(_viewId);
    UserDataModel& userData = UserDataModel::getInstance();
    std::string level = userData.getPlayingLevel(game.subjectId);
    userData.resetRoundScore(game.subjectId,
                             static_cast<std::int64_t>(getLevelConfig().find(level)->startScore));
    GameIntroView& intro = _intro.replace(
        *_parent, std::make_unique<GameIntroView>(game.subjectId, _subject->name, game.color));
    intro.startCountDown(COUNTDOWN_STEPS, [this] { introCompleted(); });
    _intro.listen(GameIntroView::REMOVE_INTRO, [this](engine::Event&) { removeIntro(); });
}

void GameLauncher::introCompleted() {
    // The level is read again instead of being kept from launchIntro, so a level changed while the
    // intro was up decides the start score.
    const std::string& gameId = _intro->gameId();
    UserDataModel& userData = UserDataModel::getInstance();
    std::string level = userData.getPlayingLevel(gameId);
    userData.resetRoundScore(gameId,
                             static_cast<std::int64_t>(getLevelConfig().find(level)->startScore));
    launchGame();
}

void GameLauncher::launchGame() {
    std::unique_ptr<GameViewBase> screen = GameTable::forView(_viewId)->makeScreen();
    // The screen is built hidden while the intro still covers the parent; gameLaunched shows it
    // once it reports that it is ready.
    screen->setVisible(false);
    GameViewBase& game = _game.replace(*_parent, std::move(screen));
    auto listen = [this](const char* type, void (GameLauncher::*handler)()) {
        _game.listen(type, [this, handler](engine::Event&) { (this->*handler)(); });
    };
    listen(AppViewEvents::GAME_VIEW_LAUNCHED, &GameLauncher::gameLaunched);
    listen(AppViewEvents::GAME_VIEW_END, &GameLauncher::endGame);
    listen(AppViewEvents::GAME_VIEW_CLOSED, &GameLauncher::endGame);
    listen(AppViewEvents::GAME_VIEW_TRY_AGAIN, &GameLauncher::tryAgain);
    // The handle lets endGame cancel the switch during these 800 ms.
    _musicSwitch = GameContext::current().clock().after(MUSIC_SWITCH_MS, [this] {
        _musicSwitch.reset();
        sound().stopSoundloop();
        sound().playSoundByIdInLoop("GamePlayLoop");
    });
    Analytics::send("GAME_START", {{"gameName", game.viewId()}});
}

void GameLauncher::gameLaunched() {
    dropIntro();
    if (GameViewBase* game = gameView()) game->setVisible(true);
}

void GameLauncher::endGame() {
    // A game left before its music started must not start it on the home screen.
    _musicSwitch.reset();
    if (GameViewBase* game = gameView()) {
        Analytics::send("GAME_END", {{"gameName", game->viewId()}});
        _game.clear();
    }
    // The hook runs after the game screen is gone, and also when there was none to remove.
    if (_hooks.onGameEnd) _hooks.onGameEnd();
    sound().stopSoundloop();
    sound().playSoundByIdInLoop("MenuLoop");
}

void GameLauncher::tryAgain() {
    // This also calls the root view's hook and starts the menu loop. launchIntro stops that loop
    // again; at the daily limit it plays on and no intro appears.
    endGame();
    // Past the grown-ups' daily limit the game in progress was the last one today.
    if (SettingsManager::getInstance().isDailyLimitReached()) return;
    launchIntro();
}

void GameLauncher::removeIntro() { dropIntro(); }

void GameLauncher::dropIntro() { _intro.clear(); }
