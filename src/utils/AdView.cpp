/*
 * Runs full-screen advertisements through the platform's service and reports each step as a log
 * event. init() must succeed first: it subscribes to the service's events and sets the flag that
 * showFullScreenAd() checks. Events then arrive at onAdEvent(), which logs them and hands their
 * type to the callback kept from the latest request.
 */
#include "utils/AdView.h"

#include <algorithm>
#include <cctype>

#include "GameContext.h"
#include "engine/runtime/Advertising.h"
#include "engine/runtime/DeploymentSettings.h"
#include "engine/runtime/Device.h"
#include "engine/runtime/Services.h"
#include "utils/Analytics.h"

namespace {

// `text` must be in lower case, because only the description is lowered. Without a device both
// platform tests answer false.
bool osContains(const char* text) {
    const engine::Device* device = engine::services().device;
    if (!device) return false;
    std::string os = device->osDescription();
    std::transform(os.begin(), os.end(), os.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return os.find(text) != std::string::npos;
}

}  // namespace

bool AdView::isIOS() { return osContains("ip"); }

bool AdView::isAndroid() { return osContains("linux"); }

bool AdView::hasService() {
    const engine::Advertising* service = engine::services().advertising;
    return service && service->isSupported();
}

AdView& AdView::getInstance() { return GameContext::current().ads(); }

void AdView::init() {
    // Whatever is not iOS takes the Android identifier, an unknown system included.
    _unitId = isIOS() ? engine::deployment::kAdUnitIos : engine::deployment::kAdUnitAndroid;
    if (!hasService()) {
        log(NOT_SUPPORTED);
        return;
    }
    engine::Advertising* service = engine::services().advertising;
    service->init(_unitId);
    // The handler captures this object, and the handle is kept in a member beside it.
    _listener = service->addListener([this](const engine::AdEvent& event) { onAdEvent(event); });
    _initialised = true;
}

void AdView::onAdEvent(const engine::AdEvent& event) {
    if (event.type == engine::Advertising::kFailedToReceiveAd) {
        log("[AdMobErrorEvent] " + event.type + " " + event.error);
    } else {
        log("[AdMobEvent] " + event.type);
    }
    // A copy: the callback may make a new request, which replaces the kept one.
    AdCallback callback = _callback;
    callback(event.type);
}

bool AdView::showFullScreenAd(AdCallback callback) {
    log(LOADING);
    // Stored before the request, so an event raised inside loadAndShow() already reaches the new
    // callback. A refused request has replaced the old one too.
    _callback = std::move(callback);
    engine::Advertising* service = engine::services().advertising;
    if (!_initialised || !service || !service->loadAndShow()) {
        log(REFUSED);
        return false;
    }
    log(WAITING);
    // A refusal here is only logged; the request itself was accepted, so the result stays true.
    if (!service->setVisible(_visible)) log(VISIBILITY_REFUSED);
    return true;
}

void AdView::log(const std::string& text) { Analytics::send("Logging", text); }
