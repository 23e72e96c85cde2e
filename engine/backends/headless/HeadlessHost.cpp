/*
 * Runs the app on a virtual clock with software rendering into a memory surface. advance drives
 * it: it walks the 60 Hz frame grid, fires the timers due before each frame, then calls step,
 * which has the app make a frame and, when a frame renderer is set, draws what changed. Touches
 * and keys go to the stage at the current virtual time; of the input methods only drag moves that
 * time. shot brings the picture up to date before saving it, whereas picture copies the pixels as
 * they are.
 */
#include "engine/backends/headless/HeadlessHost.h"

#include <SDL.h>
#include <SDL_image.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "engine/backends/headless/TreeDump.h"
#include "engine/backends/sdl/SdlRenderer.h"
#include "engine/runtime/Services.h"

namespace engine {

namespace {
constexpr double kFrameMs = 1000.0 / 60.0;

// Frame times are counted, not summed, and multiplied first, so that frame 60 is at 1000 ms.
double frameTime(std::int64_t frame) { return static_cast<double>(frame) * 1000.0 / 60.0; }
constexpr int kFinger = 0;

double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The frame to tap: visible and touchable all the way up to the stage.
bool reachable(const DisplayObject& object) {
    for (const DisplayObject* o = &object; o; o = o->parent()) {
        if (!o->visible() || !o->touchable()) return false;
    }
    return true;
}

// The last match in drawing order is the topmost one.
void findTopmost(DisplayObject& object, const std::string& name, DisplayObject*& found) {
    // A hidden or untouchable object rules out its whole subtree; children are visited after their
    // parent, so a child of the same name wins.
    if (!object.visible() || !object.touchable()) return;
    if (object.name() == name) found = &object;
    if (auto* sprite = dynamic_cast<Sprite*>(&object)) {
        for (int i = 0; i < sprite->numChildren(); ++i) {
            findTopmost(*sprite->getChildAt(i), name, found);
        }
    }
}
}  // namespace

HeadlessHost::HeadlessHost(int nativeWidth, int nativeHeight, std::int64_t wallStartMs)
    : clock_(wallStartMs) {
    // A software renderer on a plain surface: no window, no video driver.
    surface_ =
        SDL_CreateRGBSurfaceWithFormat(0, nativeWidth, nativeHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_) sdlRenderer_ = SDL_CreateSoftwareRenderer(surface_);
    // Covers both failures, as a null surface leaves sdlRenderer_ null. The destructor does not
    // run when a constructor throws, so the surface is freed here, after the error text has been
    // copied.
    if (!sdlRenderer_) {
        std::string reason = SDL_GetError();
        if (surface_) SDL_FreeSurface(surface_);
        throw std::runtime_error("cannot make the software renderer: " + reason);
    }
    renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_);
    app_ = std::make_unique<Application>(clock_, nativeWidth, nativeHeight);
    services().textures = renderer_.get();
}

HeadlessHost::~HeadlessHost() {
    // Torn down from the user to the used: app, SdlRenderer, SDL renderer, then the surface it
    // draws on. The registry entries are cleared only while they still point here, which leaves
    // another host's registration alone.
    app_.reset();
    if (services().textures == renderer_.get()) services().textures = nullptr;
    if (services().clock == &clock_) services().clock = nullptr;
    renderer_.reset();
    SDL_DestroyRenderer(sdlRenderer_);
    SDL_FreeSurface(surface_);
}

bool HeadlessHost::asleep() const { return !app_->nativeStage().hasFocus() || !app_->isRunning(); }

// From 0, advance(40) makes frames 1 and 2 at about 16.7 and 33.3 ms, then stops at 40 because
// frame 3 is due at 50; the next call carries on from there. With zero or negative ms time stands
// still, but due timers are still fired.
void HeadlessHost::advance(double ms) {
    const double end = clock_.nowMs() + std::max(ms, 0.0);
    for (;;) {
        const double frameAt = frameTime(frames_ + 1);
        const double until = std::min(frameAt, end);
        runTimersUntil(until);
        clock_.setNow(until);
        if (frameAt > end) break;
        // Counted while asleep as well, so frames are on the same grid after focus returns.
        ++frames_;
        step();
        if (frameAt == end) break;
    }
    // The loop can end right after a frame; this fires timers that the frame itself made due.
    app_->runTimers();
}

void HeadlessHost::drawFramesOn(Renderer* renderer) {
    frameRenderer_ = renderer;
    app_->redrawNeeded();
}

void HeadlessHost::onFrame(std::function<void(const FrameCost&)> listener) {
    frameListener_ = std::move(listener);
}

void HeadlessHost::step() {
    if (asleep()) {
        app_->tickAsleep();
        return;
    }
    double start = frameListener_ ? threadCpuMs() : 0;
    app_->frame();
    FrameCost cost;
    if (frameRenderer_ && app_->collectChanges(*frameRenderer_)) {
        frameRenderer_->draw(app_->batch(), stage().color(), app_->damage());
        // The software renderer queues its work until a flush: the frame's cost includes it.
        if (frameRenderer_ == renderer_.get()) SDL_RenderFlush(sdlRenderer_);
        cost.drawn = true;
        cost.drawCalls = static_cast<int>(app_->batch().runs().size());
        const NativeStage& native = app_->nativeStage();
        cost.pixels = app_->damage().pixels(native.width(), native.height());
    }
    if (!frameListener_) return;
    cost.cpuMs = threadCpuMs() - start;
    frameListener_(cost);
}

void HeadlessHost::runTimersUntil(double ms) {
    // nextDueMs is asked again after each pass because a callback may add or cancel timers; the
    // clock is set first, so a callback reads the time it was due at.
    for (auto due = app_->timers().nextDueMs(); due && *due <= ms;
         due = app_->timers().nextDueMs()) {
        clock_.setNow(*due);
        app_->runTimers();
    }
}

std::string HeadlessHost::touch(TouchPhase phase, Point point) {
    std::string hit;
    if (phase == TouchPhase::Began) {
        // The target is looked up before handleTouch, whose listeners may rename or remove it.
        if (DisplayObject* target = stage().hitTest(point)) {
            hit = target->name().empty() ? TreeDump::typeName(*target) : target->name();
        }
    }
    stage().handleTouch(kFinger, phase, stage().stageToNative().apply(point));
    return hit;
}

std::string HeadlessHost::tap(Point point) {
    std::string hit = touch(TouchPhase::Began, point);
    touch(TouchPhase::Ended, point);
    return hit;
}

DisplayObject* HeadlessHost::find(const std::string& name) {
    DisplayObject* found = nullptr;
    findTopmost(stage(), name, found);
    return found && reachable(*found) ? found : nullptr;
}

bool HeadlessHost::tap(const std::string& name, std::string* hit) {
    DisplayObject* target = find(name);
    if (!target) return false;
    Rect bounds = target->getBounds(&stage());
    // The touch goes to whatever lies on top at the centre, which may be another object covering
    // the target; hit tells which, and the result is true even then.
    std::string got = tap(Point{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
    if (hit) *hit = got;
    return true;
}

void HeadlessHost::drag(Point from, Point to, double ms) {
    touch(TouchPhase::Began, from);
    // Rounds to whole frames, at least one: 40 ms is 2.4 frames and makes 2 moves 20 ms apart; 0
    // ms makes one move without time passing.
    const int steps = std::max(1, static_cast<int>(ms / kFrameMs + 0.5));
    for (int i = 1; i <= steps; ++i) {
        advance(ms / steps);
        float t = static_cast<float>(i) / steps;
        touch(TouchPhase::Moved, Point{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    touch(TouchPhase::Ended, to);
}

bool HeadlessHost::key(int keyCode) { return app_->nativeStage().keyDown(keyCode); }

bool HeadlessHost::keyBack() { return key(kKeyBack); }

void HeadlessHost::loseFocus() {
    stage().cancelAllTouches();
    app_->nativeStage().setFocus(false);
}

void HeadlessHost::gainFocus() {
    app_->redrawNeeded();
    app_->nativeStage().setFocus(true);
}

void HeadlessHost::drawPicture() {
    // With frames going to this renderer the surface already holds the last one, so only changes
    // are added; otherwise it may be blank or out of date, and the whole tree is drawn.
    if (frameRenderer_ == renderer_.get()) {
        if (app_->collectChanges(*renderer_))
            renderer_->draw(app_->batch(), stage().color(), app_->damage());
    } else {
        RenderBatch& batch = app_->batch();
        stage().renderFrame(batch);
        renderer_->draw(batch, stage().color(), Damage{});
    }
    SDL_RenderFlush(sdlRenderer_);
}

Bitmap HeadlessHost::picture() const {
    Bitmap bitmap(surface_->w, surface_->h);
    SDL_LockSurface(surface_);
    for (int y = 0; y < surface_->h; ++y) {
        // Copied row by row, as the surface's pitch may exceed four bytes times its width.
        std::memcpy(bitmap.pixel(0, y),
                    static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch,
                    static_cast<std::size_t>(surface_->w) * 4);
    }
    SDL_UnlockSurface(surface_);
    return bitmap;
}

void HeadlessHost::redrawWhole() {
    RenderBatch& batch = app_->batch();
    stage().renderFrame(batch);
    renderer_->draw(batch, stage().color(), Damage{});
    SDL_RenderFlush(sdlRenderer_);
}

bool HeadlessHost::shot(const std::string& path) {
    drawPicture();
    // A picture file is written beside and renamed into place, so that whoever reads it meanwhile
    // (another run writing the same file, a test checking it) finds a whole one. Anything else
    // (a device, a link) is written as it is.
    std::error_code error;
    // symlink_status does not follow links, so a link is seen as one and written through instead
    // of being replaced by the rename.
    const auto status = std::filesystem::symlink_status(path, error);
    const bool replaceable = status.type() == std::filesystem::file_type::not_found ||
                             status.type() == std::filesystem::file_type::regular;
    const std::string written =
        replaceable ? path + ".writing-" + std::to_string(::getpid()) : path;
    SDL_RWops* file = SDL_RWFromFile(written.c_str(), "wb");
    // The 0 leaves the file open, so that the result of SDL_RWclose can be checked below.
    bool saved = file && IMG_SavePNG_RW(surface_, file, 0) == 0;
    // A full device shows only when the buffered bytes are flushed, at the close.
    if (file && SDL_RWclose(file) != 0) saved = false;
    if (saved && written != path && std::rename(written.c_str(), path.c_str()) != 0) {
        // rename reports through errno; copying that into SDL's error lets the one message below
        // serve this failure too.
        SDL_SetError("%s", std::strerror(errno));
        saved = false;
    }
    if (!saved) {
        if (written != path) std::remove(written.c_str());
        std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), SDL_GetError());
    }
    return saved;
}

nlohmann::json HeadlessHost::tree() const {
    return TreeDump::describe(app_->stage(), &app_->stage());
}

}  // namespace engine
