/*
 * Keeps listeners in a table of entries, runs them in the order they were added, and follows
 * bubbleParent() upwards for bubbling events. Removing a listener only empties its entry; the
 * entry is erased once no dispatch on that table is running, so indices stay valid meanwhile. The
 * table is shared, so a running dispatch can still read it after a listener has destroyed the
 * dispatcher.
 */
#include "engine/events/EventDispatcher.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

struct EventDispatcher::Table {
    struct Entry {
        std::uint64_t id;
        std::string type;
        std::shared_ptr<Listener> listener;  // empty once removed
    };
    std::vector<Entry> entries;
    std::uint64_t nextId = 1;
    // A count and not a flag, because a listener may dispatch on the same object again.
    int dispatchDepth = 0;
    bool alive = true;

    void remove(std::uint64_t id) {
        for (auto& entry : entries) {
            if (entry.id == id) entry.listener = nullptr;
        }
        compactIfIdle();
    }
    void compactIfIdle() {
        if (dispatchDepth > 0) return;
        std::erase_if(entries, [](const Entry& entry) { return !entry.listener; });
    }
};

EventDispatcher::EventDispatcher() : table_(std::make_shared<Table>()) {}

// A dispatch still running holds the table itself and ends its loop when it sees this flag.
EventDispatcher::~EventDispatcher() { table_->alive = false; }

Handle EventDispatcher::addEventListener(const std::string& type, Listener listener) {
    std::uint64_t id = table_->nextId++;
    table_->entries.push_back({id, type, std::make_shared<Listener>(std::move(listener))});
    // Weak, so a handle that outlives the dispatcher does nothing and keeps no listeners in
    // memory.
    std::weak_ptr<Table> weak = table_;
    return Handle([weak, id] {
        if (auto table = weak.lock()) table->remove(id);
    });
}

void EventDispatcher::removeEventListeners(const std::string& type) {
    for (auto& entry : table_->entries) {
        if (entry.type == type) entry.listener = nullptr;
    }
    table_->compactIfIdle();
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    return std::any_of(table_->entries.begin(), table_->entries.end(),
                       [&](const auto& entry) { return entry.type == type && entry.listener; });
}

void EventDispatcher::dispatchEvent(Event& event) {
    event.target_ = this;
    // Cleared so that an event stopped in one dispatch can be dispatched again.
    event.stopped_ = false;
    EventDispatcher* current = this;
    while (current) {
        event.currentTarget_ = current;
        // On false, `current` has been destroyed and must not be asked for its parent.
        if (!current->invokeListeners(event) || event.stopped_) return;
        // Read after the listeners ran: one of them may have taken `current` off its parent.
        current = event.bubbles() ? current->bubbleParent() : nullptr;
    }
}

void EventDispatcher::dispatchEventWith(const std::string& type, std::any data, bool bubbles) {
    Event event(type, std::move(data), bubbles);
    dispatchEvent(event);
}

namespace {
// Leaves the dispatch depth right even when a listener throws.
struct DepthScope {
    explicit DepthScope(int& depth) : depth_(depth) { ++depth_; }
    ~DepthScope() { --depth_; }
    DepthScope(const DepthScope&) = delete;
    DepthScope& operator=(const DepthScope&) = delete;
    int& depth_;
};
}  // namespace

bool EventDispatcher::invokeListeners(Event& event) {
    // A listener may destroy this object and table_ with it, so from here on only the local
    // pointer is used.
    std::shared_ptr<Table> table = table_;
    {
        DepthScope scope(table->dispatchDepth);
        const std::size_t count = table->entries.size();
        // With 3 entries at the start, one added by a listener gets index 3 and waits for the next
        // dispatch. Propagation is not tested here: after stopPropagation() the remaining
        // listeners of this object still run.
        for (std::size_t i = 0; i < count && table->alive; ++i) {
            auto& entry = table->entries[i];
            if (!entry.listener || entry.type != event.type()) continue;
            // Held by a copy: the listener may remove itself, or add others and move the entries.
            std::shared_ptr<Listener> listener = entry.listener;
            (*listener)(event);
        }
    }
    bool alive = table->alive;
    // The block above has already lowered the depth, so the outermost dispatch finds zero and
    // erases the emptied entries.
    table->compactIfIdle();
    return alive;
}

}  // namespace engine
