// Full-screen advertisements on Android and iOS, over the platform's advertising service
// (engine::services().advertising). One request at a time: the callback of the last request
// hears every advertising event that follows, until a later request replaces it.
#pragma once

#include <string>

#include "engine/runtime/Callback.h"
#include "engine/runtime/Handle.h"

namespace engine {
struct AdEvent;
}

class AdView {
public:
    static constexpr const char* NOT_SUPPORTED = "AdMob won't work on this platform!";
    static constexpr const char* LOADING = "Loading interstitial..";
    static constexpr const char* REFUSED =
        "Can't load right now- did you wait for the old interstitial to finish?";
    static constexpr const char* WAITING = "Waiting for interstitial to auto-show.";
    static constexpr const char* VISIBILITY_REFUSED =
        "cant change visibility - do you have an ad loaded?";

    using AdCallback = engine::Callback<void(const std::string&)>;

    // The operating system's description, in lower case, contains "ip" (iOS) or "linux" (Android).
    static bool isIOS();
    static bool isAndroid();
    // Whether the platform has an advertising service that can show advertisements at all.
    static bool hasService();

    static AdView& getInstance();
    AdView(const AdView&) = delete;
    AdView& operator=(const AdView&) = delete;

    // Picks the unit identifier of the platform and starts the service, or logs NOT_SUPPORTED.
    void init();
    // Asks for an advertisement that shows itself once loaded. `callback` then hears the type of
    // each advertising event, while its owner lives. False when the service refused the request,
    // which then brings no event.
    bool showFullScreenAd(AdCallback callback);
    // Sends the analytics event "Logging" with `text`.
    static void log(const std::string& text);

    bool isInitialised() const { return _initialised; }

private:
    friend class GameContext;
    AdView() = default;
    void onAdEvent(const engine::AdEvent& event);

    std::string _unitId;
    bool _visible = false;
    bool _initialised = false;
    AdCallback _callback;
    engine::Handle _listener;
};
