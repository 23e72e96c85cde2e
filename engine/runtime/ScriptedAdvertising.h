// An advertising service for tests and the driver: each accepted loadAndShow() plays the scripted
// events, delivered one per update(); the test can also send any event itself.
#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/Advertising.h"

namespace engine {

class ScriptedAdvertising final : public Advertising {
public:
    // By default a request receives, presents and dismisses an advertisement.
    explicit ScriptedAdvertising(bool supported = true);

    bool isSupported() const override { return supported_; }
    void init(const std::string& unitId) override;
    bool loadAndShow() override;
    bool setVisible(bool visible) override;
    void update() override;

    // The events that each later request plays, in order.
    void setScript(std::vector<AdEvent> events) { script_ = std::move(events); }
    // The next `count` requests are refused.
    void refuseNext(int count) { refusals_ = count; }
    // Sends an event now, as the network would.
    void send(const AdEvent& event) { emit(event); }

    const std::string& unitId() const { return unitId_; }
    int requestCount() const { return requests_; }
    std::size_t pendingCount() const { return pending_.size(); }

private:
    bool supported_;
    bool initialised_ = false;
    std::string unitId_;
    std::vector<AdEvent> script_;
    std::deque<AdEvent> pending_;
    int refusals_ = 0;
    int requests_ = 0;
    bool loaded_ = false;
};

}  // namespace engine
