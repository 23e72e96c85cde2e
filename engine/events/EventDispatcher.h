// Listeners by event type. Safe against change during a dispatch: a listener added then is not
// called by it, a listener removed then is never called again, and a dispatcher destroyed by
// one of its own listeners stops dispatching at once.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/events/Event.h"
#include "engine/runtime/Handle.h"

namespace engine {

using Listener = std::function<void(Event&)>;

class EventDispatcher {
public:
    EventDispatcher();
    virtual ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // Calls `listener` for every event of `type` until the handle is reset or destroyed.
    [[nodiscard]] Handle addEventListener(const std::string& type, Listener listener);
    // Removes every listener of `type` (their handles become inert).
    void removeEventListeners(const std::string& type);
    bool hasEventListener(const std::string& type) const;

    // Calls the listeners of this object, then, for a bubbling event, those of each parent.
    void dispatchEvent(Event& event);
    void dispatchEventWith(const std::string& type, std::any data = {}, bool bubbles = false);

protected:
    // The next object up for bubbling; display objects answer their parent.
    virtual EventDispatcher* bubbleParent() const { return nullptr; }

private:
    struct Table;
    // Returns false when this dispatcher was destroyed by a listener.
    bool invokeListeners(Event& event);

    std::shared_ptr<Table> table_;
};

}  // namespace engine
