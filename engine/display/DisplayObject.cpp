/*
 * Implements what display objects share: placing, measuring, hit testing and finding their clock.
 * Nothing derived is cached: matrices and bounds are computed at each call from the object's own
 * fields and the chain of parents, so a change to any ancestor shows at once. Sizes, bounds and
 * point conversions all rest on getTransformationMatrix(), and subclasses supply localBounds() and
 * render().
 */
#include "engine/display/DisplayObject.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/render/RenderBatch.h"
#include "engine/runtime/Services.h"

namespace engine {

DisplayObject::~DisplayObject() = default;

// The nearest clock up the chain wins, so a clock set on a container also drives descendants that
// have none of their own. The fallback needs a stage registered in the services, even for an
// object that is on no stage.
LocalClock& DisplayObject::clock() const {
    for (const DisplayObject* object = this; object; object = object->parent_) {
        if (object->clock_) return *object->clock_;
    }
    Stage* stage = services().stage;
    assert(stage && stage->clock_ && "a clock needs a stage with a clock, or one of its own");
    return *stage->clock_;
}

std::uint64_t DisplayObject::nextSerial() {
    // Display objects live on the main thread only.
    static std::uint64_t next = 1;
    return next++;
}

void DisplayObject::renderTracked(RenderBatch& batch, const Matrix& toNative, float parentAlpha) {
    batch.beginObject(serial_);
    render(batch, toNative, parentAlpha);
    batch.endObject();
}

namespace {
// Whether `from` and `to` differ by more than float rounding of numbers of their size.
bool apart(float from, float to) {
    // Relative above 1 and absolute below it: near 1000 a difference up to about 0.01 counts as
    // rounding, near 0 one up to 0.00001.
    constexpr float kRounding = 1e-5f;
    return std::abs(to - from) > kRounding * std::max({1.0f, std::abs(from), std::abs(to)});
}
}  // namespace

void DisplayObject::placeBoundsAt(float x, float y) {
    // Moving by a rounding step would round back at the next placing: a still screen would then
    // change at every frame.
    Rect bounds = getBounds(parent_);
    if (apart(bounds.x, x)) x_ += x - bounds.x;
    if (apart(bounds.y, y)) y_ += y - bounds.y;
}

float DisplayObject::width() const { return getBounds(parent_).width; }

float DisplayObject::height() const { return getBounds(parent_).height; }

void DisplayObject::setWidth(float width) {
    float local = localBounds().width;
    // No scale can give an empty object a width, and dividing by zero would spoil the transform,
    // so the scale stays as it was.
    if (local == 0) return;
    // Measured without rotation, as a phone toolkit does for an unrotated object.
    scaleX_ = width / local;
}

void DisplayObject::setHeight(float height) {
    float local = localBounds().height;
    if (local == 0) return;
    scaleY_ = height / local;
}

Stage* DisplayObject::stage() const {
    // The cast gives nullptr when the topmost ancestor is not a Stage, which is how an object off
    // the stage is recognised.
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(root()));
}

const DisplayObject* DisplayObject::root() const {
    const DisplayObject* current = this;
    while (current->parent_) current = current->parent_;
    return current;
}

Matrix DisplayObject::transformationMatrix() const {
    float cosR = std::cos(rotation_), sinR = std::sin(rotation_);
    Matrix m;
    m.a = scaleX_ * cosR;
    m.b = scaleX_ * sinR;
    m.c = -scaleY_ * sinR;
    m.d = scaleY_ * cosR;
    // The translation puts the pivot at (x_, y_) whatever the scale and rotation. With x_ 100,
    // pivotX_ 10, scaleX_ 2 and no rotation, tx is 80, and local 10 lands on 20 + 80 = 100.
    m.tx = x_ - (pivotX_ * m.a + pivotY_ * m.c);
    m.ty = y_ - (pivotX_ * m.b + pivotY_ * m.d);
    return m;
}

Matrix DisplayObject::getTransformationMatrix(const DisplayObject* targetSpace) const {
    if (targetSpace == this) return {};
    // Up to the root, then back down into the target's space.
    Matrix toRoot;
    for (const DisplayObject* o = this; o; o = o->parent_) {
        // Checked before the ancestor's own matrix is added, so the result is in the ancestor's
        // local space. With nullptr the walk goes on through the topmost object's matrix as well.
        if (o == targetSpace) return toRoot;
        toRoot = toRoot.then(o->transformationMatrix());
    }
    if (!targetSpace) return toRoot;
    // The target is not an ancestor, for instance a sibling. Both paths must lead to the same
    // topmost object for the result to mean anything.
    Matrix targetToRoot = targetSpace->getTransformationMatrix(nullptr);
    return toRoot.then(targetToRoot.inverted());
}

Rect DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    return getTransformationMatrix(targetSpace).apply(localBounds());
}

Point DisplayObject::localToGlobal(Point local) const {
    return getTransformationMatrix(nullptr).apply(local);
}

Point DisplayObject::globalToLocal(Point global) const {
    return getTransformationMatrix(nullptr).inverted().apply(global);
}

DisplayObject* DisplayObject::hitTest(Point local) {
    // An object that is hidden or not touchable is passed over even when the point lies within its
    // bounds.
    if (!visible_ || !touchable_) return nullptr;
    return localBounds().contains(local) ? this : nullptr;
}

std::unique_ptr<DisplayObject> DisplayObject::removeFromParent() {
    return parent_ ? parent_->removeChild(this) : nullptr;
}

EventDispatcher* DisplayObject::bubbleParent() const { return parent_; }

}  // namespace engine
