#include "engine/backends/sdl/SdlHost.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/backends/sdl/SdlKeys.h"
#include "engine/backends/sdl/SdlPlatform.h"
#include "engine/backends/sdl/SdlRenderer.h"
#include "engine/runtime/Services.h"

namespace engine {

namespace {
constexpr int kPhoneWidth = 720;
constexpr int kPhoneHeight = 1280;
// A page wider than a tablet held upright shows the picture at this shape between bars.
constexpr double kWidestPortrait = 3.0 / 4.0;

// The phone shape at full size, or scaled down to fit the screen's usable area.
SDL_Point desktopWindowSize() {
    SDL_Rect usable{0, 0, kPhoneWidth, kPhoneHeight};
    SDL_GetDisplayUsableBounds(0, &usable);
    // Leave room for the window's title bar and frame.
    double scale = std::min({1.0, usable.w * 0.95 / kPhoneWidth, usable.h * 0.9 / kPhoneHeight});
    return {static_cast<int>(kPhoneWidth * scale), static_cast<int>(kPhoneHeight * scale)};
}

// Whether the renderer draws through OpenGL on a software rasteriser: there each frame costs
// the whole window in copies, where SDL's own software renderer sends only what changed.
bool softwareOpenGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) {
        return false;
    }
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned kGlRenderer = 0x1F01;
    const auto* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
    if (!name) return false;
    for (const char* software : {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"}) {
        if (std::strstr(name, software)) return true;
    }
    return false;
}

bool environmentSays(const char* name, std::initializer_list<const char*> values) {
    const char* value = SDL_getenv(name);
    if (!value) return false;
    for (const char* wanted : values) {
        if (SDL_strcasecmp(value, wanted) == 0) return true;
    }
    return false;
}

// Whether this desktop can only have OpenGL on a software rasteriser, known without loading it:
// Mesa told so by its environment, or no graphics device to draw with. Loading OpenGL only to
// find that out would keep its rasteriser (some 30 MiB) in the process for nothing.
bool onlySoftwareOpenGl() {
    if (runsOnPhone() || runsInBrowser()) return false;
    if (environmentSays("LIBGL_ALWAYS_SOFTWARE", {"1", "true", "yes", "y"})) return true;
    if (environmentSays("GALLIUM_DRIVER", {"llvmpipe", "softpipe", "swr"})) return true;
#if defined(__linux__)
    std::error_code error;
    return !std::filesystem::exists("/dev/dri", error) &&
           !std::filesystem::exists("/dev/nvidia0", error);
#else
    return false;
#endif
}

void setInputHints() {
    // No copies of one kind of pointer event as the other: phones send fingers, and on desktop
    // the host makes the mouse one finger itself (SDL's copies would lose the bars' clicks).
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The back key reaches the app as a key instead of closing it.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
}
}  // namespace

SdlHost::SdlHost(const char* title) {
    setInputHints();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    }
    openWindow(title);
    renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_);
    int width = kPhoneWidth, height = kPhoneHeight;
    if (runsOnPhone()) {
        SDL_GetRendererOutputSize(sdlRenderer_, &width, &height);
    } else {
        // In a page the picture takes the canvas's pixels as the page starts, upright; later
        // sizes and turns of the page scale it between bars, as the desktop window does.
        if (runsInBrowser()) {
            SDL_GetRendererOutputSize(sdlRenderer_, &width, &height);
            width = std::min(width, static_cast<int>(height * kWidestPortrait));
        }
        // The game stays the phone it is laid out for, whatever the window's shape: SDL scales
        // it to fit and centres it between bars of the clear colour, and maps the mouse back.
        SDL_RenderSetLogicalSize(sdlRenderer_, width, height);
    }
    app_ = std::make_unique<Application>(clock_, width, height);
    services().textures = renderer_.get();
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0) {
        refreshRate_ = mode.refresh_rate;
    }
}

SdlHost::~SdlHost() {
    // The display tree holds texture pages: it goes before the renderer, the renderer before SDL's.
    app_.reset();
    if (services().textures == renderer_.get()) services().textures = nullptr;
    renderer_.reset();
    dropKeptFrame();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

void SdlHost::openWindow(const char* title) {
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Point size{0, 0};
    if (runsOnPhone()) {
        flags |= SDL_WINDOW_FULLSCREEN;
    } else if (runsInBrowser()) {
        // The page sizes the canvas; SDL follows it.
        flags |= SDL_WINDOW_RESIZABLE;
    } else {
        flags |= SDL_WINDOW_RESIZABLE;
        size = desktopWindowSize();
    }
    window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                               size.y, flags);
    if (!window_) {
        std::string reason = SDL_GetError();
        SDL_Quit();
        throw std::runtime_error("cannot open a window: " + reason);
    }
    bool software = onlySoftwareOpenGl();
    if (!software) {
        sdlRenderer_ =
            SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        software = sdlRenderer_ && softwareOpenGl(sdlRenderer_);
        if (software) SDL_DestroyRenderer(sdlRenderer_);
    }
    if (software) {
        // The window system's own surface (shared memory on X11), not one SDL would put on the
        // screen through OpenGL again.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        onSurface_ = sdlRenderer_ != nullptr;
    }
    if (!sdlRenderer_) {
        std::fprintf(stderr, "no accelerated renderer (%s); drawing in software\n", SDL_GetError());
        sdlRenderer_ = SDL_CreateRenderer(window_, -1, 0);
    }
    if (!sdlRenderer_) {
        std::string reason = SDL_GetError();
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        SDL_Quit();
        throw std::runtime_error("cannot draw in the window: " + reason);
    }
}

int SdlHost::run() {
    NativeStage& native = app_->nativeStage();
    while (!quit_ && !native.exitRequested()) {
        if (idle()) {
            SDL_Event event;
            if (waitForEvent(app_->timers().nextDueMs(), event)) handleEvent(event);
            pollEvents();
            app_->tickAsleep();
            continue;
        }
        std::uint64_t frameStart = SDL_GetTicks64();
        pollEvents();
        app_->frame();
        drawFrame();
        restUntilChange(frameStart);
    }
    return native.exitRequested() ? native.exitStatus() : 0;
}

std::optional<double> SdlHost::turn() {
    pollEvents();
    std::optional<double> next;
    if (idle()) {
        app_->tickAsleep();
        next = app_->timers().nextDueMs();
    } else {
        app_->frame();
        drawFrame();
        next = app_->nextChangeMs();
    }
    if (!next) return std::nullopt;
    return std::max(0.0, *next - clock_.nowMs());
}

bool SdlHost::idle() const { return !app_->nativeStage().hasFocus() || !app_->isRunning(); }

void SdlHost::restUntilChange(std::uint64_t frameStartTicks) {
    std::optional<double> next = app_->nextChangeMs();
    double frameMs = 1000.0 / refreshRate_;
    if (next && *next < clock_.nowMs() + frameMs) {
        pace(frameStartTicks);
        return;
    }
    // Nothing moves: no frame until a timer, a delayed animation step or input.
    SDL_Event event;
    bool got = waitForEvent(next, event);
    app_->wake();
    if (got) handleEvent(event);
}

bool SdlHost::waitForEvent(std::optional<double> untilMs, SDL_Event& event) {
    if (!untilMs) return SDL_WaitEvent(&event) != 0;
    double waitMs = std::ceil(*untilMs - clock_.nowMs());
    if (waitMs <= 0) return false;
    return SDL_WaitEventTimeout(&event, static_cast<int>(std::min(waitMs, 6e5))) != 0;
}

void SdlHost::pollEvents() {
    // Every event of the frame in order: a press and a release in one frame are both delivered.
    SDL_Event event;
    while (!quit_ && SDL_PollEvent(&event)) handleEvent(event);
}

void SdlHost::handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            quit_ = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            goToBackground();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            app_->redrawNeeded();
            app_->nativeStage().setFocus(true);
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event.window);
            break;
        case SDL_RENDER_DEVICE_RESET:
            // Every texture is gone with the device, the kept picture too.
            dropKeptFrame();
            renderer_->reloadTextures();
            app_->redrawNeeded();
            break;
        case SDL_RENDER_TARGETS_RESET:
            renderer_->reloadTextures();
            app_->redrawNeeded();
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            handleFinger(event.tfinger);
            break;
        case SDL_KEYDOWN:
            handleKey(event.key);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            handleMouse(event);
            break;
        default:
            break;
    }
}

void SdlHost::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (runsOnPhone()) resizeToOutput();
            app_->redrawNeeded();
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED:
            // The window system may have dropped what the window showed.
            app_->redrawNeeded();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Phones report their life cycle through the app events instead.
            if (!runsOnPhone()) goToBackground();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            app_->redrawNeeded();
            if (!runsOnPhone()) app_->nativeStage().setFocus(true);
            break;
        default:
            break;
    }
}

void SdlHost::handleFinger(const SDL_TouchFingerEvent& event) {
    if (!takesFinger(event)) return;
    TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                       : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                    : TouchPhase::Moved;
    int id = fingerId(event.touchId, event.fingerId, phase == TouchPhase::Ended);
    // SDL gives the finger as a fraction of the native stage's picture.
    const NativeStage& native = app_->nativeStage();
    app_->stage().handleTouch(id, phase,
                              Point{event.x * native.width(), event.y * native.height()});
}

bool SdlHost::takesFinger(const SDL_TouchFingerEvent& event) const {
    // A page answers one finger at a time: a second one on the glass is no second tap.
    if (!runsInBrowser()) return true;
    if (fingers_.count({event.touchId, event.fingerId}) > 0) return true;
    return event.type == SDL_FINGERDOWN && fingers_.empty();
}

void SdlHost::handleMouse(const SDL_Event& event) {
    // The left button is one finger; SDL gives its position in native pixels, outside them over
    // the bars.
    Point at = event.type == SDL_MOUSEMOTION
                   ? Point{static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}
                   : Point{static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
    const NativeStage& native = app_->nativeStage();
    bool onPicture = at.x >= 0 && at.y >= 0 && at.x < native.width() && at.y < native.height();
    bool leftButton = event.type == SDL_MOUSEMOTION ? (event.motion.state & SDL_BUTTON_LMASK) != 0
                                                    : event.button.button == SDL_BUTTON_LEFT;
    if (!leftButton) return;
    TouchPhase phase;
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        // A press on a bar touches nothing.
        if (!onPicture || mouseDown_) return;
        mouseDown_ = true;
        phase = TouchPhase::Began;
    } else if (!mouseDown_) {
        return;
    } else if (event.type == SDL_MOUSEBUTTONUP) {
        mouseDown_ = false;
        phase = TouchPhase::Ended;
    } else {
        phase = TouchPhase::Moved;
    }
    int id = fingerId(SDL_MOUSE_TOUCHID, 0, phase == TouchPhase::Ended);
    app_->stage().handleTouch(id, phase, at);
}

void SdlHost::handleKey(const SDL_KeyboardEvent& event) {
    if (event.repeat) return;
    if (event.keysym.sym == SDLK_F11 && !runsOnPhone()) {
        toggleFullScreen();
        return;
    }
    int key = nativeKeyCode(event.keysym.sym);
    bool back = key == kKeyBack;
    bool unhandled = app_->nativeStage().keyDown(key);
    // A phone's back key leaves the app unless the app keeps it for itself.
    if (back && unhandled && runsOnPhone()) quit_ = true;
}

void SdlHost::toggleFullScreen() {
    bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    app_->redrawNeeded();
}

void SdlHost::goToBackground() {
    // SDL has no cancel event: every finger still down ends as cancelled.
    app_->stage().cancelAllTouches();
    fingers_.clear();
    mouseDown_ = false;
    app_->nativeStage().setFocus(false);
}

void SdlHost::resizeToOutput() {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(sdlRenderer_, &width, &height);
    app_->nativeStage().resize(width, height);
}

void SdlHost::drawFrame() {
    if (!app_->collectChanges(*renderer_)) return;
    if (onSurface_) {
        drawOnSurface();
        return;
    }
    const std::uint32_t color = app_->stage().color();
    bool made = false;
    SDL_Texture* kept = keptFrame(made);
    if (kept) {
        SDL_SetRenderTarget(sdlRenderer_, kept);
        renderer_->draw(app_->batch(), color, made ? Damage{} : app_->damage());
        SDL_SetRenderTarget(sdlRenderer_, nullptr);
    }
    // The bars beside the picture take the clear colour.
    SDL_SetRenderDrawColor(sdlRenderer_, static_cast<Uint8>(color >> 16),
                           static_cast<Uint8>(color >> 8), static_cast<Uint8>(color), 255);
    SDL_RenderClear(sdlRenderer_);
    if (kept) {
        SDL_RenderCopy(sdlRenderer_, kept, nullptr, nullptr);
    } else {
        renderer_->draw(app_->batch(), color, Damage{});
    }
    SDL_RenderPresent(sdlRenderer_);
}

SDL_Texture* SdlHost::keptFrame(bool& made) {
    const NativeStage& native = app_->nativeStage();
    int width = 0, height = 0;
    if (kept_) SDL_QueryTexture(kept_, nullptr, nullptr, &width, &height);
    if (kept_ && width == native.width() && height == native.height()) return kept_;
    dropKeptFrame();
    if (!SDL_RenderTargetSupported(sdlRenderer_)) return nullptr;
    kept_ = SDL_CreateTexture(sdlRenderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                              native.width(), native.height());
    if (!kept_) return nullptr;
    // Copied as it is; scaled smoothly where the window is smaller than the native stage.
    SDL_SetTextureBlendMode(kept_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(kept_, SDL_ScaleModeLinear);
    made = true;
    return kept_;
}

void SdlHost::drawOnSurface() {
    // The window's surface keeps the picture between frames; SDL makes a new one, and the host
    // a whole frame, when the window's size changes.
    const Damage& damage = app_->damage();
    renderer_->draw(app_->batch(), app_->stage().color(), damage);
    SDL_RenderFlush(sdlRenderer_);
    if (damage.full) {
        SDL_UpdateWindowSurface(window_);
        return;
    }
    sent_.clear();
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return;
    // X11 refuses (and ends the program over) a rectangle that reaches outside the window.
    const SDL_Rect window{0, 0, surface->w, surface->h};
    for (const PixelRect& r : damage.rects) {
        int left = 0, top = 0, right = 0, bottom = 0;
        SDL_RenderLogicalToWindow(sdlRenderer_, static_cast<float>(r.x), static_cast<float>(r.y),
                                  &left, &top);
        SDL_RenderLogicalToWindow(sdlRenderer_, static_cast<float>(r.x + r.width),
                                  static_cast<float>(r.y + r.height), &right, &bottom);
        // A scaled edge may spill into the next window pixel.
        SDL_Rect rect{left - 1, top - 1, right - left + 2, bottom - top + 2};
        if (SDL_IntersectRect(&rect, &window, &rect)) sent_.push_back(rect);
    }
    if (sent_.empty()) return;
    SDL_UpdateWindowSurfaceRects(window_, sent_.data(), static_cast<int>(sent_.size()));
}

void SdlHost::dropKeptFrame() {
    if (kept_) SDL_DestroyTexture(kept_);
    kept_ = nullptr;
}

void SdlHost::pace(std::uint64_t frameStartTicks) {
    // Where vsync is not honoured (a virtual display), keep to the display's rate anyway.
    std::uint64_t frameMs = 1000 / static_cast<std::uint64_t>(refreshRate_);
    std::uint64_t spent = SDL_GetTicks64() - frameStartTicks;
    if (spent < frameMs) SDL_Delay(static_cast<Uint32>(frameMs - spent));
}

int SdlHost::fingerId(SDL_TouchID touch, SDL_FingerID finger, bool releasing) {
    auto key = std::make_pair(touch, finger);
    auto found = fingers_.find(key);
    if (found == fingers_.end()) found = fingers_.emplace(key, nextFinger_++).first;
    int id = found->second;
    if (releasing) fingers_.erase(found);
    return id;
}

}  // namespace engine
