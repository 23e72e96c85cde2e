// Which kind of device the SDL build runs on.
#pragma once

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace engine {

// True on Android and iOS: full screen, finger input, background and foreground events.
constexpr bool runsOnPhone() {
#if defined(__ANDROID__) || (defined(__APPLE__) && TARGET_OS_IPHONE)
    return true;
#else
    return false;
#endif
}

// True in a web page: a canvas that follows the browser's window, input from the page.
constexpr bool runsInBrowser() {
#if defined(__EMSCRIPTEN__)
    return true;
#else
    return false;
#endif
}

}  // namespace engine
