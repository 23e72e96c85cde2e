/*
 * Runs what follows a finished game: the end screen goes on the game's screen, the game-over sound
 * loops and, if a battery is left, the offer is laid on top. Both views report through the two
 * callbacks in _choices, and the end screen stays up until remove() or the next show().
 */
#include "views/gameView/EndOfPlay.h"

#include <memory>
#include <utility>

#include "engine/display/Sprite.h"
#include "engine/ui/PopUpManager.h"
#include "events/AppEvent.h"
#include "models/UserDataModel.h"
#include "utils/SoundManager.h"
#include "views/SaveMeAlertView.h"
#include "views/gameView/GameEndView.h"

EndOfPlay::EndOfPlay(engine::Sprite& screen, std::uint32_t color, Choices choices)
    : _screen(screen), _color(color), _choices(std::move(choices)) {}

EndOfPlay::~EndOfPlay() = default;

void EndOfPlay::show(const std::string& viewId, std::int64_t lastHighScore) {
    std::int64_t batteries = UserDataModel::getInstance().getBonus(UserDataModel::BONUS_BATTERIES);
    // A repeated show() replaces the earlier end screen instead of stacking a second one on it.
    remove();
    _endView = _screen.addChild(std::make_unique<GameEndView>(_color));
    _endListeners.push_back(
        _endView->addEventListener(AppEvent::GAME_END_SCREEN_DISPLAY_COMPLETE,
                                   [this](engine::Event&) { _choices.closed(false); }));
    _endListeners.push_back(_endView->addEventListener(
        AppEvent::TRY_AGAIN_EVENT, [this](engine::Event&) { _choices.closed(true); }));
    _endView->display(viewId, lastHighScore);
    _endView->startViewCloseTimer(GameEndView::CLOSE_MS);
    SoundManager& sound = SoundManager::getInstance();
    sound.stopSoundloop();
    sound.playSoundByIdInLoop("GameOverLoop");
    if (batteries < 1) return;
    // With 1 battery or more the timer just started is stopped, so the end screen cannot time out
    // under the offer; closeLater() starts it again.
    _endView->stopViewCloseTimer();
    offerSaveMe();
}

void EndOfPlay::offerSaveMe() {
    auto offer = std::make_unique<SaveMeAlertView>(_color, "save me ?", 1);
    _saveMeListener = offer->addEventListener(AppEvent::SAVE_ME_TIME_OUT, [this](engine::Event& e) {
        const std::string* result = e.dataAs<std::string>();
        // An event without a string counts as the offer let go.
        _choices.saveMe(result != nullptr && *result == SaveMeAlertView::YES);
    });
    _saveMe = engine::PopUpManager::addPopUp(std::move(offer), true, true);
}

void EndOfPlay::closeLater(int ms) {
    if (_endView) _endView->startViewCloseTimer(ms);
}

void EndOfPlay::closeSaveMe() {
    _saveMeListener.reset();
    if (_saveMe && engine::PopUpManager::isPopUp(_saveMe)) {
        engine::disposeLater(engine::PopUpManager::removePopUp(_saveMe));
    }
    _saveMe = nullptr;
}

void EndOfPlay::remove() {
    // The listeners go first, so taking the view down cannot report a choice.
    _endListeners.clear();
    if (!_endView) return;
    _endView->stopViewCloseTimer();
    _endView->dispose();
    _endView = nullptr;
}
