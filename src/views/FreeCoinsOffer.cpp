#include "views/FreeCoinsOffer.h"

#include <memory>
#include <utility>

#include "engine/runtime/Advertising.h"
#include "engine/runtime/Services.h"
#include "engine/runtime/Timers.h"
#include "engine/ui/PopUpManager.h"
#include "models/UserDataModel.h"
#include "models/UserModel.h"
#include "utils/AdView.h"
#include "utils/Analytics.h"
#include "utils/SoundManager.h"

namespace {

bool onPhone() { return AdView::isAndroid() || AdView::isIOS(); }

// Takes `notice` off the pop-up layer, if it is still there, and lets it go.
void dismiss(engine::Ref<NetworkConnection>& notice) {
    if (NetworkConnection* shown = notice.get(); shown && engine::PopUpManager::isPopUp(shown)) {
        engine::disposeLater(engine::PopUpManager::removePopUp(shown));
    }
    notice.reset();
}

}  // namespace

FreeCoinsOffer::FreeCoinsOffer(std::function<void()> coinsAdded)
    : _coinsAdded(std::move(coinsAdded)) {}

FreeCoinsOffer::~FreeCoinsOffer() {
    dismiss(_notice);
    dismiss(_offlineNotice);
}

void FreeCoinsOffer::start() {
    if (!onPhone() || _underWay) return;
    _underWay = true;
    SoundManager::getInstance().stopSoundloop();
    _requestDelay = engine::services().timers->after(REQUEST_DELAY_MS, [this] { request(); });
}

void FreeCoinsOffer::request() {
    SoundManager::getInstance().stopSoundloop();
    dismiss(_notice);
    _notice = engine::PopUpManager::addPopUp(std::make_unique<NetworkConnection>());
    bool asked = AdView::getInstance().showFullScreenAd(
        {_lifetime.token(), [this](const std::string& type) { onAdEvent(type); }});
    // A refused request brings no event at all: without this the wait panel would stay up.
    if (!asked) failed();
}

void FreeCoinsOffer::onAdEvent(const std::string& type) {
    // The advertising view keeps this callback after the request is over: a late or repeated
    // event of a finished request pays nothing and shows nothing.
    if (!_underWay) return;
    if (type == engine::Advertising::kScreenDismissed) {
        rewarded();
    } else if (type == engine::Advertising::kFailedToReceiveAd) {
        failed();
    }
}

void FreeCoinsOffer::rewarded() {
    _underWay = false;
    _musicDelay = engine::services().timers->after(
        MUSIC_DELAY_MS, [] { SoundManager::getInstance().playSoundByIdInLoop("MenuLoop"); });
    dismiss(_notice);
    UserDataModel::getInstance().addCoins(REWARD);
    if (_coinsAdded) _coinsAdded();
    UserModel::getInstance().updateFreeCoinsEarnedStatus();
    Analytics::send(ANALYTICS_EVENT);
}

void FreeCoinsOffer::failed() {
    _underWay = false;
    dismiss(_notice);
    dismiss(_offlineNotice);
    auto notice = std::make_unique<NetworkConnection>();
    notice->changeText(OFFLINE);
    _offlineNotice = engine::PopUpManager::addPopUp(std::move(notice));
    _offlineDelay =
        engine::services().timers->after(OFFLINE_NOTICE_MS, [this] { dismiss(_offlineNotice); });
}
