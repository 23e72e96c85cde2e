// Wakes the SDL main loop, asleep while nothing moves, from another thread (the audio thread,
// SDL's timer thread), so that its next frame takes what that thread left for it.
#pragma once

namespace engine {

void wakeMainLoop();
// The same `ms` milliseconds from now.
void wakeMainLoopAfter(double ms);

}  // namespace engine
