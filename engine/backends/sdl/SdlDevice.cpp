/*
 * Answers questions about the device from SDL, the system's own records and fixed fallbacks. The
 * platform name is read once at construction and steers the later answers; density and system
 * description first yield to the values given in the options. A lookup that fails comes back as an
 * empty string or a default, not as an error.
 */
#include "engine/backends/sdl/SdlDevice.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <fstream>
#include <utility>

#ifdef __ANDROID__
#include <sys/system_properties.h>
#endif
#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#endif

namespace engine {

namespace {

constexpr double kDesktopDpi = 320;
// A page's pixel ratio counts device pixels per CSS pixel, which browsers take at 160 per inch.
constexpr double kCssPixelDpi = 160;

std::string kernelRelease() {
    utsname names{};
    return uname(&names) == 0 ? names.release : "";
}

// A file that cannot be opened leaves the line empty, so callers test for that alone.
std::string firstLineOf(const char* file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    return line;
}

std::string androidProperty([[maybe_unused]] const char* name) {
#ifdef __ANDROID__
    // PROP_VALUE_MAX counts the terminating zero; a length of 0 means the property is missing or
    // empty.
    char value[PROP_VALUE_MAX] = {};
    if (__system_property_get(name, value) > 0) return value;
#endif
    return "";
}

}  // namespace

SdlDevice::SdlDevice(Options options)
    : options_(std::move(options)), platform_(SDL_GetPlatform()) {}

bool SdlDevice::isPhone() const { return platform_ == "Android" || platform_ == "iOS"; }

double SdlDevice::screenDpi() const {
    if (options_.dpi) return *options_.dpi;
#ifdef __EMSCRIPTEN__
    // A ratio of 2 gives 160 * 2 = 320, the same as the desktop value.
    return kCssPixelDpi * emscripten_get_device_pixel_ratio();
#endif
    float dpi = 0;
    // A phone whose density query fails, or reports 0, falls through to the desktop value.
    if (isPhone() && SDL_GetDisplayDPI(options_.displayIndex, &dpi, nullptr, nullptr) == 0 &&
        dpi > 0) {
        return dpi;
    }
    return kDesktopDpi;
}

std::string SdlDevice::osDescription() const {
    if (options_.os) return *options_.os;
    if (platform_ == "Android") {
        return "Linux " + kernelRelease() + " (Android " +
               androidProperty("ro.build.version.release") + ")";
    }
    if (platform_ == "iOS") return SDL_IsTablet() ? "iPad OS" : "iPhone OS";
    // The plain platform name would match the "linux" phone test.
    if (platform_ == "Linux") return "Desktop PC";
    return platform_;
}

std::string SdlDevice::makerDescription() const {
    if (platform_ == "iOS" || platform_ == "Mac OS X") return "Apple";
    std::string maker = androidProperty("ro.product.manufacturer");
    // Outside Android the property is always empty, so the firmware's vendor file is tried next.
    if (maker.empty()) maker = firstLineOf("/sys/class/dmi/id/sys_vendor");
    return maker.empty() ? "Unknown maker" : maker;
}

std::string SdlDevice::runtimeVersion() const {
    SDL_version linked{};
    // Asks the library loaded at run time, which can differ from the headers compiled against.
    SDL_GetVersion(&linked);
    return "SDL " + std::to_string(linked.major) + "." + std::to_string(linked.minor) + "." +
           std::to_string(linked.patch);
}

bool SdlDevice::isDebugBuild() const {
#ifdef MATHSAPP_DEBUG_BUILD
    return true;
#else
    return false;
#endif
}

}  // namespace engine
