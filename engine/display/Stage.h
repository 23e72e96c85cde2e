// The root of the display tree: a logical size in stage units, a viewport onto native pixels,
// and the router that turns native finger events into touches on display objects.
#pragma once

#include <cstdint>
#include <map>

#include "engine/display/Sprite.h"
#include "engine/events/TouchEvent.h"

namespace engine {

// Raised on the stage when its size changes (a window resized, a phone turned).
inline constexpr const char* kEventStageResize = "stageResize";

class Stage : public Sprite {
public:
    Stage(float width, float height) : stageWidth_(width), stageHeight_(height) {}

    float stageWidth() const { return stageWidth_; }
    float stageHeight() const { return stageHeight_; }
    void setStageSize(float width, float height);
    // The native pixel rectangle the stage is drawn into.
    const Rect& viewport() const { return viewport_; }
    void setViewport(Rect viewport) { viewport_ = viewport; }
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t color) { color_ = color; }

    // Maps stage units to native pixels.
    Matrix stageToNative() const;
    Point nativeToStage(Point native) const;

    // A native finger event (native pixels). A touch goes to the object hit when the finger went
    // down for its whole life; if that object dies, the rest of the touch is dropped.
    void handleTouch(int fingerId, TouchPhase phase, Point native);
    // Ends every finger with a cancelled phase (the app went to the background).
    void cancelAllTouches();
    // Hands the rest of a touch to `claimer` (an ancestor of its target). The old target gets the
    // touch as cancelled, bubbling as usual, so the claimer sees that cancel too (its target is
    // not the claimer). A scroll container does this when a touch becomes a drag.
    void claimTouch(int fingerId, DisplayObject* claimer);
    int activeTouchCount() const { return static_cast<int>(touches_.size()); }

    // Fills `batch` with this frame's quads.
    void renderFrame(RenderBatch& batch);

    DisplayObject* hitTest(Point local) override;

private:
    struct ActiveTouch {
        Touch touch;
        LifeToken targetAlive;
    };
    // Takes a copy: listeners may change the map of active touches meanwhile.
    void deliver(ActiveTouch active);

    float stageWidth_, stageHeight_;
    Rect viewport_;
    std::uint32_t color_ = 0x000000;
    std::map<int, ActiveTouch> touches_;
    int deliveryDepth_ = 0;
};

}  // namespace engine
