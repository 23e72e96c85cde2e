// The home screen's "get 50": on Android and iOS, a full-screen advertisement watched to its end
// adds 50 coins. The music stops at the tap; half a second later "please wait..." covers the
// screen while the advertisement is asked for. A dismissed advertisement restarts the music,
// adds the coins and has the counter count up; none to be had shows "you seem to be offline"
// for two seconds and leaves the music off. Without an advertising service the home screen does
// not offer it.
#pragma once

#include <functional>
#include <string>

#include "controls/NetworkConnection.h"
#include "engine/runtime/Handle.h"
#include "engine/runtime/Lifetime.h"
#include "engine/runtime/Ref.h"

class FreeCoinsOffer {
public:
    static constexpr int REWARD = 50;
    static constexpr double REQUEST_DELAY_MS = 500;
    static constexpr double MUSIC_DELAY_MS = 500;
    static constexpr double OFFLINE_NOTICE_MS = 2000;
    static constexpr const char* OFFLINE = "you seem to be offline";
    static constexpr const char* ANALYTICS_EVENT = "AdmobFullScreenAd";

    // `coinsAdded` refreshes the coin counter after the reward.
    explicit FreeCoinsOffer(std::function<void()> coinsAdded);
    ~FreeCoinsOffer();
    FreeCoinsOffer(const FreeCoinsOffer&) = delete;
    FreeCoinsOffer& operator=(const FreeCoinsOffer&) = delete;

    // The tap on "get 50". While a request is under way (from the tap until the advertisement is
    // dismissed or fails) further taps are ignored, so one tap makes at most one request.
    void start();
    bool isUnderWay() const { return _underWay; }

private:
    void request();
    void onAdEvent(const std::string& type);
    void rewarded();
    void failed();

    std::function<void()> _coinsAdded;
    bool _underWay = false;
    engine::Ref<NetworkConnection> _notice, _offlineNotice;
    engine::Handle _requestDelay, _musicDelay, _offlineDelay;
    engine::Lifetime _lifetime;
};
