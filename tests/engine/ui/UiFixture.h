// A stage of 320 by 480 units (640 by 960 pixels) on a virtual clock, with touches made by hand
// in stage units and frames advanced at 60 Hz, for tests of the UI toolkit.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/display/Quad.h"
#include "engine/events/TouchEvent.h"
#include "engine/runtime/Services.h"
#include "engine/runtime/VirtualClock.h"

class UiFixture : public testing::Test {
protected:
    UiFixture() { engine::services().clock = &clock; }
    ~UiFixture() override { engine::services().clock = nullptr; }

    engine::Stage& stage() { return app.stage(); }

    void touch(engine::TouchPhase phase, float x, float y, int finger = 1) {
        stage().handleTouch(finger, phase, {x * 2, y * 2});
    }
    void begin(float x, float y) { touch(engine::TouchPhase::Began, x, y); }
    void move(float x, float y) { touch(engine::TouchPhase::Moved, x, y); }
    void end(float x, float y) { touch(engine::TouchPhase::Ended, x, y); }
    void tap(float x, float y) {
        begin(x, y);
        end(x, y);
    }

    // Runs frames for `ms` of virtual time.
    void advance(double ms) {
        double target = clock.nowMs() + ms;
        while (clock.nowMs() + 1000.0 / 60 <= target + 1e-9) {
            clock.setNow(clock.nowMs() + 1000.0 / 60);
            app.frame();
        }
        clock.setNow(target);
    }
    // A drag from (x1, y) to (x2, y) over `ms`, one move a frame; the finger stays down.
    void dragTo(float x1, float x2, float y, double ms) {
        int steps = std::max(1, static_cast<int>(ms / (1000.0 / 60)));
        for (int i = 1; i <= steps; ++i) {
            advance(ms / steps);
            move(x1 + (x2 - x1) * static_cast<float>(i) / static_cast<float>(steps), y);
        }
    }

    // Counts events of `type` raised on `target`.
    int& count(engine::EventDispatcher& target, const std::string& type) {
        counters.push_back(std::make_unique<int>(0));
        int* counter = counters.back().get();
        handles.push_back(target.addEventListener(type, [counter](engine::Event&) { ++*counter; }));
        return *counter;
    }

    engine::VirtualClock clock;
    engine::Application app{clock, 640, 960};
    std::vector<std::unique_ptr<int>> counters;
    std::vector<engine::Handle> handles;
};
