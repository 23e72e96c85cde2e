/*
 * Checks what the desktop device reports about itself, first with its defaults and then with a
 * density and system name passed in, which come back unchanged.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/backends/sdl/SdlDevice.h"

namespace {
std::string lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for a negative value, which
    // a plain char may hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
}  // namespace

TEST(SdlDevice, ADesktopIsAPhoneScreenOf320DpiAndNoPhonePlatform) {
    engine::SdlDevice device;
    ASSERT_FALSE(device.isPhone());
    EXPECT_EQ(device.screenDpi(), 320);
    std::string os = lower(device.osDescription());
    // This is a bare substring search on the lowercased text, so "ip" anywhere in the description
    // fails the test, not just at its start.
    EXPECT_EQ(os.find("ip"), std::string::npos) << os;
    EXPECT_EQ(os.find("linux"), std::string::npos) << os;
    EXPECT_FALSE(device.makerDescription().empty());
    SDL_version linked{};
    SDL_GetVersion(&linked);
    EXPECT_EQ(device.runtimeVersion(), "SDL " + std::to_string(linked.major) + "." +
                                           std::to_string(linked.minor) + "." +
                                           std::to_string(linked.patch));
#ifdef MATHSAPP_DEBUG_BUILD
    EXPECT_TRUE(device.isDebugBuild());
#else
    EXPECT_FALSE(device.isDebugBuild());
#endif
}

TEST(SdlDevice, TheDriverMayChooseDensityAndSystem) {
    engine::SdlDevice device({.dpi = 160, .os = "iPhone OS 17.2"});
    EXPECT_EQ(device.screenDpi(), 160);
    EXPECT_EQ(device.osDescription(), "iPhone OS 17.2");
}
