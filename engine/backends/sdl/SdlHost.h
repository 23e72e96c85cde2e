// The app on a real device: an SDL window (full screen on phones, a resizable window of phone
// shape on desktop) with a GPU renderer, the system clock, and the main loop that feeds the
// Application input, time and frames. Frames draw what changed into a kept picture, which one
// copy puts on the window. Where the only OpenGL is a software rasteriser (a machine without a
// GPU driver), SDL's software renderer draws into the window's own surface instead, and only
// the changed rectangles go to the screen. On desktop the native stage stays 720 by 1280 whatever
// the window: the picture keeps its shape between bars, F11 toggles full screen and the mouse's
// left button is one finger. In a web page the window is the page's canvas: the native stage is
// its pixels as the page starts (at most 3:4 wide), later sizes keep it between bars, and one
// finger at a time touches.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "engine/runtime/SystemClock.h"

namespace engine {

class SdlRenderer;

class SdlHost {
public:
    // Opens the window; throws std::runtime_error with a sentence when there is no display.
    // Registers the renderer as the process's texture factory while it lives.
    explicit SdlHost(const char* title);
    ~SdlHost();
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    Application& app() { return *app_; }
    SdlRenderer& renderer() { return *renderer_; }

    // Runs the main loop until the window closes or NativeStage::requestExit; returns the status.
    // While focus is lost (or the display layer is stopped) it draws nothing and sleeps until
    // an event comes or a timer is due. With focus it draws a frame only when the picture
    // changes, and sleeps while nothing moves.
    int run();
    // One turn of the main loop that never waits, for a loop the browser runs: every waiting
    // event, then a frame, or only the due timers while idle. Answers in how many milliseconds
    // the next turn is needed (0 while something moves), nothing while only input can change
    // the picture. After a spell without turns, call app().wake() first.
    std::optional<double> turn();

private:
    void openWindow(const char* title);
    bool idle() const;
    void restUntilChange(std::uint64_t frameStartTicks);
    // Sleeps until an event comes or the clock reaches `untilMs` (for ever without it); true
    // with the event that came.
    bool waitForEvent(std::optional<double> untilMs, SDL_Event& event);
    void pollEvents();
    void handleEvent(const SDL_Event& event);
    void handleWindowEvent(const SDL_WindowEvent& event);
    void handleFinger(const SDL_TouchFingerEvent& event);
    bool takesFinger(const SDL_TouchFingerEvent& event) const;
    void handleMouse(const SDL_Event& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void toggleFullScreen();
    void goToBackground();
    void resizeToOutput();
    void drawFrame();
    // The picture the frames draw into, of the native stage's size, made again when that size
    // changes; nullptr where the renderer cannot draw into a texture. `made` tells a new one.
    SDL_Texture* keptFrame(bool& made);
    void dropKeptFrame();
    // Draws the frame into the window's surface and sends the screen what changed.
    void drawOnSurface();
    void pace(std::uint64_t frameStartTicks);
    int fingerId(SDL_TouchID touch, SDL_FingerID finger, bool releasing);

    SystemClock clock_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    SDL_Texture* kept_ = nullptr;
    bool onSurface_ = false;
    std::vector<SDL_Rect> sent_;
    std::unique_ptr<Application> app_;
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;
    int nextFinger_ = 0;
    bool mouseDown_ = false;
    int refreshRate_ = 60;
    bool quit_ = false;
};

}  // namespace engine
