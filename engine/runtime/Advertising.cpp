/*
 * Keeps listeners in a shared table ordered by id, so delivery follows the order of registration.
 * A handle holds the table only weakly and may outlive the Advertising object.
 */
#include "engine/runtime/Advertising.h"

#include <vector>

namespace engine {

struct Advertising::Listeners {
    std::map<std::uint64_t, Listener> byId;
    std::uint64_t nextId = 1;
};

Advertising::Advertising() : listeners_(std::make_shared<Listeners>()) {}

Advertising::~Advertising() = default;

Handle Advertising::addListener(Listener listener) {
    std::uint64_t id = listeners_->nextId++;
    listeners_->byId.emplace(id, std::move(listener));
    std::weak_ptr<Listeners> weak = listeners_;
    return Handle([weak, id] {
        if (auto listeners = weak.lock()) listeners->byId.erase(id);
    });
}

void Advertising::emit(const AdEvent& event) {
    // The ids are collected first, so a listener added during delivery waits for the next event,
    // and one removed is skipped by the lookup.
    std::vector<std::uint64_t> ids;
    for (const auto& [id, listener] : listeners_->byId) ids.push_back(id);
    auto keep = listeners_;
    for (std::uint64_t id : ids) {
        auto found = keep->byId.find(id);
        if (found == keep->byId.end()) continue;
        // Called through a copy, since a listener that resets its own handle erases the stored
        // function while it runs.
        Listener listener = found->second;
        listener(event);
    }
}

}  // namespace engine
