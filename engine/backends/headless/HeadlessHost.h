// The app without a window: virtual time, software rendering into a surface, PNG shots, and
// input made up by the caller. The driver and the scenario tests run the app through it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/app/Application.h"
#include "engine/render/Bitmap.h"
#include "engine/runtime/VirtualClock.h"

// SDL's software surface and renderer, held by pointer only.
struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class Renderer;
class SdlRenderer;

// What one frame cost the main thread: its timers, animations and collecting, and its drawing
// when the picture changed.
struct FrameCost {
    double cpuMs = 0;
    bool drawn = false;
    int drawCalls = 0;
    // The pixels the frame's damage rasterised (the whole picture for a full frame).
    std::int64_t pixels = 0;
};

class HeadlessHost {
public:
    // `wallStartMs`: the virtual wall clock's start (milliseconds since 1970, UTC). Registers the
    // renderer as the process's texture factory while it lives.
    HeadlessHost(int nativeWidth = 720, int nativeHeight = 1280, std::int64_t wallStartMs = 0);
    ~HeadlessHost();
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    Application& app() { return *app_; }
    Stage& stage() { return app_->stage(); }
    VirtualClock& clock() { return clock_; }
    SdlRenderer& renderer() { return *renderer_; }

    // Moves virtual time on by `ms`: frames at 60 Hz, and every timer fired at its exact due time
    // in between. While focus is lost (or the display layer is stopped) only timers run.
    void advance(double ms);
    // From now on each frame whose picture changed is drawn on `renderer` (not owned), as the
    // window draws it: whole at first, then only where it changed. nullptr (the default) draws
    // none. On renderer(), the frames go into the picture that shot() saves and picture() reads.
    void drawFramesOn(Renderer* renderer);
    // Called after every frame with its cost (nullptr: no longer).
    void onFrame(std::function<void(const FrameCost&)> listener);

    // A touch that begins and ends at `point` (stage units) at once; returns the name of the
    // object the touch went to (empty when it hit nothing, or the object's type without a name).
    std::string tap(Point point);
    // The topmost visible, touchable object of that name (all its ancestors visible and
    // touchable), or nullptr.
    DisplayObject* find(const std::string& name);
    // Taps the centre of find(name)'s bounds; false when there is no such object.
    bool tap(const std::string& name, std::string* hit = nullptr);
    // A touch that moves from `from` to `to` (stage units) in `ms`, one move a frame.
    void drag(Point from, Point to, double ms);
    // A key of the native stage's codes; true when the app left its default handling alone.
    bool key(int keyCode);
    // The device's back key, as key(kKeyBack).
    bool keyBack();
    // Going to the background cancels every touch.
    void loseFocus();
    void gainFocus();

    // Draws the current display tree and writes it as a PNG at the native size the host was made
    // with; false (and a logged reason) on failure. While frames are drawn on renderer(), it
    // draws what changed since the last one, as a frame would; else the whole tree.
    bool shot(const std::string& path);
    // The picture as drawn so far, straight RGBA.
    Bitmap picture() const;
    // Draws the whole current display tree again, from nothing, into the picture.
    void redrawWhole();
    // The display tree from the stage down (TreeDump).
    nlohmann::json tree() const;

private:
    bool asleep() const;
    void step();
    void runTimersUntil(double ms);
    std::string touch(TouchPhase phase, Point point);
    // Brings the picture up to the current display tree.
    void drawPicture();

    VirtualClock clock_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<Application> app_;
    std::int64_t frames_ = 0;
    Renderer* frameRenderer_ = nullptr;
    std::function<void(const FrameCost&)> frameListener_;
};

}  // namespace engine
