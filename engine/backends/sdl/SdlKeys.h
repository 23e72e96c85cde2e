// SDL's key codes as the native stage takes them: the back key and Escape as kKeyBack, the
// number pad's digits and decimal point as the characters the main keys type, Backspace as
// kKeyBackspace, every other key as SDL names it.
#pragma once

#include <SDL.h>

namespace engine {

int nativeKeyCode(SDL_Keycode key);

}  // namespace engine
