// Full-screen advertisements. Listeners hear the five event types below, on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/runtime/Handle.h"

namespace engine {

struct AdEvent {
    std::string type;   // one of the Advertising::k... texts
    std::string error;  // why, for FAILED_TO_RECEIVE_AD
};

class Advertising {
public:
    static constexpr const char* kReceivedAd = "RECEIVED_AD";
    static constexpr const char* kScreenPresented = "SCREEN_PRESENTED";
    static constexpr const char* kScreenDismissed = "SCREEN_DISMISSED";
    static constexpr const char* kLeaveApplication = "LEAVE_APPLICATION";
    static constexpr const char* kFailedToReceiveAd = "FAILED_TO_RECEIVE_AD";

    using Listener = std::function<void(const AdEvent&)>;

    Advertising();
    virtual ~Advertising();

    // Whether advertisements can be shown on this device at all.
    virtual bool isSupported() const = 0;
    // Starts the service with the unit identifier of this platform.
    virtual void init(const std::string& unitId) = 0;
    // Loads a full-screen advertisement and shows it as soon as it has loaded. False when the
    // request is refused (not supported, not initialised, or an advertisement still under way).
    virtual bool loadAndShow() = 0;
    // Shows or hides a loaded advertisement; false when there is none to change.
    virtual bool setVisible(bool visible) = 0;
    // Called once per frame on the main thread: delivers the events that arrived.
    virtual void update() = 0;

    // `listener` hears every event until the handle is reset or destroyed.
    [[nodiscard]] Handle addListener(Listener listener);

protected:
    // Sends an event to every listener; listeners added or removed meanwhile are honoured.
    void emit(const AdEvent& event);

private:
    struct Listeners;
    std::shared_ptr<Listeners> listeners_;
};

}  // namespace engine
