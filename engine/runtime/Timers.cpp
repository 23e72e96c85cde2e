#include "engine/runtime/Timers.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "engine/runtime/Clock.h"
#include "engine/runtime/UncaughtErrors.h"

namespace engine {

namespace {
struct Key {
    double dueMs;
    std::uint64_t id;
    bool operator<(const Key& other) const {
        return dueMs != other.dueMs ? dueMs < other.dueMs : id < other.id;
    }
};
struct Entry {
    double intervalMs;
    // Shared so that a firing timer runs its own copy while its entry moves or goes away.
    std::shared_ptr<std::function<void()>> fn;
};
}  // namespace

struct Timers::State {
    std::map<Key, Entry> queue;
    std::map<std::uint64_t, double> dueById;
    std::uint64_t nextId = 1;

    void cancel(std::uint64_t id) {
        auto found = dueById.find(id);
        if (found == dueById.end()) return;
        queue.erase(Key{found->second, id});
        dueById.erase(found);
    }
};

Timers::Timers(const Clock& clock) : clock_(clock), state_(std::make_shared<State>()) {}

Timers::~Timers() = default;

double Timers::nowMs() const { return clock_.nowMs(); }

Handle Timers::after(double delayMs, std::function<void()> fn) {
    return schedule(delayMs, 0, std::move(fn));
}

Handle Timers::every(double intervalMs, std::function<void()> fn) {
    return schedule(intervalMs, std::max(intervalMs, 1.0), std::move(fn));
}

Handle Timers::schedule(double delayMs, double intervalMs, std::function<void()> fn) {
    std::uint64_t id = state_->nextId++;
    double due = clock_.nowMs() + std::max(delayMs, 0.0);
    state_->queue.emplace(
        Key{due, id}, Entry{intervalMs, std::make_shared<std::function<void()>>(std::move(fn))});
    state_->dueById.emplace(id, due);
    std::weak_ptr<State> weak = state_;
    return Handle([weak, id] {
        if (auto state = weak.lock()) state->cancel(id);
    });
}

void Timers::runDue(double nowMs) {
    // Keep the state alive even if a callback destroys this Timers object.
    std::shared_ptr<State> state = state_;
    while (!state->queue.empty() && state->queue.begin()->first.dueMs <= nowMs) {
        auto node = state->queue.extract(state->queue.begin());
        std::shared_ptr<std::function<void()>> fn = node.mapped().fn;
        double interval = node.mapped().intervalMs;
        if (interval > 0) {
            // Re-inserting the same node allocates nothing. A timer that fell several intervals
            // behind (the process was suspended) fires once more for all of them, in phase.
            double due = node.key().dueMs + interval;
            if (due < nowMs) due += std::floor((nowMs - due) / interval) * interval;
            node.key().dueMs = due;
            state->dueById[node.key().id] = due;
            state->queue.insert(std::move(node));
        } else {
            state->dueById.erase(node.key().id);
        }
        guarded(*fn);
    }
}

void Timers::cancelAll() {
    state_->queue.clear();
    state_->dueById.clear();
}

std::optional<double> Timers::nextDueMs() const {
    if (state_->queue.empty()) return std::nullopt;
    return state_->queue.begin()->first.dueMs;
}

std::size_t Timers::pendingCount() const { return state_->queue.size(); }

}  // namespace engine
