/*
 * Maps SDL key codes to the codes the native stage expects, through one stateless switch.
 */
#include "engine/backends/sdl/SdlKeys.h"

#include "engine/app/NativeStage.h"

namespace engine {

int nativeKeyCode(SDL_Keycode key) {
    switch (key) {
        case SDLK_AC_BACK:
        case SDLK_ESCAPE:
            return kKeyBack;
        case SDLK_BACKSPACE:
        case SDLK_KP_BACKSPACE:
            return kKeyBackspace;
        case SDLK_KP_PERIOD:
        case SDLK_KP_DECIMAL:
            return '.';
        // Zero has its own case because SDL numbers it after pad 9, so the offset below would give
        // ':'.
        case SDLK_KP_0:
            return '0';
        case SDLK_KP_1:
        case SDLK_KP_2:
        case SDLK_KP_3:
        case SDLK_KP_4:
        case SDLK_KP_5:
        case SDLK_KP_6:
        case SDLK_KP_7:
        case SDLK_KP_8:
        case SDLK_KP_9:
            // SDL numbers the pad's keys 1 to 9 in a row.
            return '1' + (key - SDLK_KP_1);
        default:
            // Printable keys pass as their character: SDLK_a is 97, 'a'.
            return key;
    }
}

}  // namespace engine
