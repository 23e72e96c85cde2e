// Counts the events of one name raised on a dispatcher while it lives.
#pragma once

#include <string>

#include "engine/events/EventDispatcher.h"
#include "engine/runtime/Handle.h"

class EventCounter {
public:
    EventCounter(engine::EventDispatcher& target, const std::string& type)
        : handle_(target.addEventListener(type, [this](engine::Event&) { ++count; })) {}
    int count = 0;

private:
    engine::Handle handle_;
};
