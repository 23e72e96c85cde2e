/*
 * Stores each new size or focus before raising its event, so listeners already read the new state;
 * setting the focus to what it is raises nothing.
 */
#include "engine/app/NativeStage.h"

#include "engine/runtime/UncaughtErrors.h"

namespace engine {

void NativeStage::resize(int width, int height) {
    width_ = width;
    height_ = height;
    guarded([&] { dispatchEventWith(kEventResize); });
}

void NativeStage::setFocus(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    guarded([&] { dispatchEventWith(focused ? kEventActivate : kEventDeactivate); });
}

bool NativeStage::keyDown(int keyCode) {
    KeyboardEvent event(keyCode);
    guarded([&] { dispatchEvent(event); });
    return !event.isDefaultPrevented();
}

}  // namespace engine
