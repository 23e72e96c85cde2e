// The advertising service of devices without one (the desktop): unsupported, refuses everything.
#pragma once

#include "engine/runtime/Advertising.h"

namespace engine {

class NoAdvertising final : public Advertising {
public:
    bool isSupported() const override { return false; }
    void init(const std::string&) override {}
    bool loadAndShow() override { return false; }
    bool setVisible(bool) override { return false; }
    void update() override {}
};

}  // namespace engine
