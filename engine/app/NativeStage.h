// The window or phone screen the app lives on: its native size, and the notifications of the
// device (keys, focus, resize) as events. Key-downs also reach the display stage (Application).
#pragma once

#include "engine/events/EventDispatcher.h"

namespace engine {

inline constexpr const char* kEventKeyDown = "keyDown";
inline constexpr const char* kEventResize = "resize";
inline constexpr const char* kEventDeactivate = "deactivate";  // focus lost / to background
inline constexpr const char* kEventActivate = "activate";      // focus regained

// The phone's back key (Escape on desktop).
inline constexpr int kKeyBack = 16777238;
// Keys that type a character arrive as that character ('0' to '9', '.'), whichever part of the
// keyboard they are on; Backspace as kKeyBackspace.
inline constexpr int kKeyBackspace = 8;

class KeyboardEvent : public Event {
public:
    explicit KeyboardEvent(int keyCode) : Event(kEventKeyDown), keyCode_(keyCode) {}
    int keyCode() const { return keyCode_; }
    // Keeps the device from its own handling of the key (leaving the app on a back key).
    void preventDefault() { defaultPrevented_ = true; }
    bool isDefaultPrevented() const { return defaultPrevented_; }

private:
    int keyCode_;
    bool defaultPrevented_ = false;
};

class NativeStage : public EventDispatcher {
public:
    NativeStage(int width, int height) : width_(width), height_(height) {}

    int width() const { return width_; }
    int height() const { return height_; }

    // Called by the backend.
    void resize(int width, int height);
    void setFocus(bool focused);
    // True when nobody prevented the default handling.
    bool keyDown(int keyCode);

    bool hasFocus() const { return focused_; }
    // Asks the backend to end the process with `status` after the current frame.
    void requestExit(int status) { exitRequested_ = true, exitStatus_ = status; }
    bool exitRequested() const { return exitRequested_; }
    int exitStatus() const { return exitStatus_; }

private:
    int width_, height_;
    bool focused_ = true;
    bool exitRequested_ = false;
    int exitStatus_ = 0;
};

}  // namespace engine
