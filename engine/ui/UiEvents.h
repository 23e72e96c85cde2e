// Names of the events the toolkit's controls raise.
#pragma once

namespace engine {

// A button was tapped: a touch that began on it ended on it.
inline constexpr const char* kEventTriggered = "triggered";
// A selection changed (toggle button, toggle group).
inline constexpr const char* kEventChange = "change";
// A scroll container's position changed.
inline constexpr const char* kEventScroll = "scroll";
// A scroll container came to rest after a drag or an animated scroll.
inline constexpr const char* kEventScrollComplete = "scrollComplete";

}  // namespace engine
