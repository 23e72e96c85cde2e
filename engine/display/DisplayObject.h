// The base of everything on the stage: a transform (position, pivot, scale, rotation), opacity,
// visibility, touchability, a name, bounds and hit tests. Owned by its parent Sprite.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/Geometry.h"
#include "engine/events/EventDispatcher.h"
#include "engine/runtime/Lifetime.h"

namespace engine {

class Sprite;
class Stage;
class LocalClock;
class RenderBatch;

// Events every display object receives.
inline constexpr const char* kEventAdded = "added";
inline constexpr const char* kEventAddedToStage = "addedToStage";
inline constexpr const char* kEventRemovedFromStage = "removedFromStage";

class DisplayObject : public EventDispatcher {
public:
    DisplayObject() = default;
    ~DisplayObject() override;

    float x() const { return x_; }
    float y() const { return y_; }
    void setX(float x) { x_ = x; }
    void setY(float y) { y_ = y; }
    void setPosition(float x, float y) { x_ = x, y_ = y; }
    float pivotX() const { return pivotX_; }
    float pivotY() const { return pivotY_; }
    void setPivot(float x, float y) { pivotX_ = x, pivotY_ = y; }
    void setPivotX(float x) { pivotX_ = x; }
    void setPivotY(float y) { pivotY_ = y; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    // Radians, clockwise on screen.
    float rotation() const { return rotation_; }
    void setRotation(float radians) { rotation_ = radians; }
    float alpha() const { return alpha_; }
    void setAlpha(float a) { alpha_ = a < 0 ? 0 : (a > 1 ? 1 : a); }
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    bool touchable() const { return touchable_; }
    void setTouchable(bool t) { touchable_ = t; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Size of the bounds in the parent's space; setting it changes the scale.
    float width() const;
    float height() const;
    virtual void setWidth(float width);
    virtual void setHeight(float height);

    Sprite* parent() const { return parent_; }
    // The stage this object is on, or nullptr.
    Stage* stage() const;
    // The topmost ancestor (itself when it has no parent).
    const DisplayObject* root() const;

    // Position, pivot, scale and rotation as one matrix from local to parent space.
    Matrix transformationMatrix() const;
    // From local space to `targetSpace` (nullptr: the root's space).
    Matrix getTransformationMatrix(const DisplayObject* targetSpace) const;
    // Bounds of this object in `targetSpace` (nullptr: the root's space).
    virtual Rect getBounds(const DisplayObject* targetSpace) const;
    // Moves this object so that its bounds in its parent start at (x, y). Along an axis where
    // they already do but for float rounding it stays put, so placing it again moves nothing.
    void placeBoundsAt(float x, float y);
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;

    // The topmost visible, touchable object under `local` (in this object's space), or nullptr.
    virtual DisplayObject* hitTest(Point local);

    // Appends this object's quads to `batch`; `toNative` maps local space to native pixels.
    virtual void render(RenderBatch& batch, const Matrix& toNative, float parentAlpha) = 0;
    // render() with the quads marked as this object's, so that the next frame can tell what
    // changed. Containers draw their children through it.
    void renderTracked(RenderBatch& batch, const Matrix& toNative, float parentAlpha);
    // Unique in the process, unlike the address, which a later object may reuse.
    std::uint64_t serial() const { return serial_; }

    // Takes this object off its parent and hands over its ownership (nullptr without a parent).
    std::unique_ptr<DisplayObject> removeFromParent();

    // Guards callbacks that must not outlive this object (tweens, timers, sound ends).
    LifeToken lifeToken() const { return lifetime_.token(); }

    // The clock this object's timers and animations run on: the nearest one given to it or an
    // ancestor, else the stage's (an object not yet on the stage runs on the stage's time).
    LocalClock& clock() const;
    // Gives this object and its subtree a clock of their own, or takes it back (nullptr). Not
    // owned: it is normally a member of this object.
    void setClock(LocalClock* clock) { clock_ = clock; }

protected:
    EventDispatcher* bubbleParent() const override;
    // Bounds in local space before any transform.
    virtual Rect localBounds() const = 0;

private:
    friend class Sprite;
    void setParent(Sprite* parent) { parent_ = parent; }

    float x_ = 0, y_ = 0, pivotX_ = 0, pivotY_ = 0;
    float scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true, touchable_ = true;
    std::string name_;
    Sprite* parent_ = nullptr;
    LocalClock* clock_ = nullptr;
    std::uint64_t serial_ = nextSerial();
    Lifetime lifetime_;

    static std::uint64_t nextSerial();
};

}  // namespace engine
