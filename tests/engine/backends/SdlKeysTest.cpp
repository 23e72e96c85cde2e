/*
 * Checks in one table that nativeKeyCode folds equivalent SDL keys into one engine code, while the
 * letter and function key in it come through unchanged.
 */
#include <gtest/gtest.h>

#include "engine/app/NativeStage.h"
#include "engine/backends/sdl/SdlKeys.h"

namespace {

TEST(SdlKeys, BothDigitRowsTypeTheSameCharactersAndBackKeysAreBack) {
    const struct {
        SDL_Keycode sdl;
        int native;
    } cases[] = {
        {SDLK_0, '0'},
        {SDLK_7, '7'},
        {SDLK_9, '9'},
        {SDLK_KP_0, '0'},
        {SDLK_KP_1, '1'},
        {SDLK_KP_5, '5'},
        {SDLK_KP_9, '9'},
        {SDLK_PERIOD, '.'},
        {SDLK_KP_PERIOD, '.'},
        {SDLK_KP_DECIMAL, '.'},
        {SDLK_BACKSPACE, engine::kKeyBackspace},
        {SDLK_KP_BACKSPACE, engine::kKeyBackspace},
        {SDLK_ESCAPE, engine::kKeyBack},
        {SDLK_AC_BACK, engine::kKeyBack},
        {SDLK_a, 'a'},
        {SDLK_F11, SDLK_F11},
    };
    for (const auto& c : cases) {
        // The key name is printed on failure, because the loop reports the same source line for
        // each row.
        EXPECT_EQ(engine::nativeKeyCode(c.sdl), c.native) << SDL_GetKeyName(c.sdl);
    }
}

}  // namespace
