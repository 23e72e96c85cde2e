// One finger's touch, delivered to the topmost visible, touchable object under it and bubbling
// up through its parents. The mouse is one finger on desktop.
#pragma once

#include "engine/display/Geometry.h"
#include "engine/events/Event.h"

namespace engine {

class DisplayObject;

inline constexpr const char* kEventTouch = "touch";

// Cancelled: the touch was taken over (by a scroll container) or the app went to the background;
// a control must not act on it.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Point global;          // stage units
    Point previousGlobal;  // where the previous event of this touch was
    Point beganGlobal;     // where the finger went down
    DisplayObject* target = nullptr;

    // The touch's position in `space`'s local coordinates.
    Point getLocation(const DisplayObject* space) const;
    Point getPreviousLocation(const DisplayObject* space) const;
};

class TouchEvent : public Event {
public:
    explicit TouchEvent(const Touch& touch) : Event(kEventTouch, {}, true), touch_(touch) {}
    const Touch& touch() const { return touch_; }

private:
    Touch touch_;
};

}  // namespace engine
