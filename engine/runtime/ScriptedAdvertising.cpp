/*
 * Plays a script of events in place of a network: an accepted request copies the script into a
 * queue, and each update() sends one event from it. init() must come first, and a request made
 * while events are queued is refused.
 */
#include "engine/runtime/ScriptedAdvertising.h"

namespace engine {

ScriptedAdvertising::ScriptedAdvertising(bool supported)
    : supported_(supported),
      script_{{kReceivedAd, ""}, {kScreenPresented, ""}, {kScreenDismissed, ""}} {}

void ScriptedAdvertising::init(const std::string& unitId) {
    if (!supported_) return;
    unitId_ = unitId;
    initialised_ = true;
}

bool ScriptedAdvertising::loadAndShow() {
    if (!supported_ || !initialised_) return false;
    ++requests_;
    if (refusals_ > 0 || !pending_.empty()) {
        refusals_ = refusals_ > 0 ? refusals_ - 1 : 0;
        return false;
    }
    pending_.assign(script_.begin(), script_.end());
    return true;
}

bool ScriptedAdvertising::setVisible(bool) { return loaded_; }

void ScriptedAdvertising::update() {
    if (pending_.empty()) return;
    AdEvent event = pending_.front();
    // Removed before emit(), so that a listener handling the last event can already make a new
    // request.
    pending_.pop_front();
    if (event.type == kReceivedAd) loaded_ = true;
    if (event.type == kScreenDismissed || event.type == kFailedToReceiveAd) loaded_ = false;
    emit(event);
}

}  // namespace engine
