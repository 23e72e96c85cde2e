/*
 * Routes native finger events to display objects and draws the tree, both through the same
 * stage-to-native mapping. handleTouch() picks a target by hit test when a finger goes down and
 * keeps it in the touch map, where later phases of that finger look it up. Delivery works on
 * copies of the entries, because listeners can change the map while it runs.
 */
#include "engine/display/Stage.h"

#include "engine/render/RenderBatch.h"
#include "engine/runtime/UncaughtErrors.h"

namespace engine {

void Stage::setStageSize(float width, float height) {
    if (width == stageWidth_ && height == stageHeight_) return;
    stageWidth_ = width;
    stageHeight_ = height;
    dispatchEventWith(kEventStageResize);
}

Matrix Stage::stageToNative() const {
    // A stage 400 units wide in a viewport 800 pixels wide at x 100 gives a scale of 2, so stage x
    // 50 lands on pixel 200. An empty stage takes scale 1 instead of dividing by zero.
    float sx = stageWidth_ > 0 ? viewport_.width / stageWidth_ : 1;
    float sy = stageHeight_ > 0 ? viewport_.height / stageHeight_ : 1;
    return {sx, 0, 0, sy, viewport_.x, viewport_.y};
}

Point Stage::nativeToStage(Point native) const { return stageToNative().inverted().apply(native); }

DisplayObject* Stage::hitTest(Point local) {
    if (DisplayObject* hit = Sprite::hitTest(local)) return hit;
    // The right and bottom edges are outside: on a stage 400 wide, x 399.5 hits and x 400 does
    // not.
    bool onStage = local.x >= 0 && local.y >= 0 && local.x < stageWidth_ && local.y < stageHeight_;
    return onStage ? this : nullptr;
}

void Stage::handleTouch(int fingerId, TouchPhase phase, Point native) {
    Point position = nativeToStage(native);
    auto found = touches_.find(fingerId);
    if (phase == TouchPhase::Began) {
        DisplayObject* target = hitTest(position);
        // A finger that goes down on nothing adds no entry, and a later phase without an entry is
        // ignored below.
        if (!target) return;
        ActiveTouch& active = touches_[fingerId];
        active.touch = Touch{fingerId, phase, position, position, position, target};
        active.targetAlive = target->lifeToken();
        deliver(active);
        return;
    }
    if (found == touches_.end()) return;
    ActiveTouch& active = found->second;
    active.touch.previousGlobal = active.touch.global;
    active.touch.global = position;
    active.touch.phase = phase;
    // Copied out first: a listener may end other touches and so change the map.
    ActiveTouch delivered = active;
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) touches_.erase(found);
    deliver(delivered);
}

void Stage::deliver(ActiveTouch active) {
    // The target is a raw pointer, so its life token must be checked before it is used.
    if (!isAlive(active.targetAlive)) return;
    TouchEvent event(active.touch);
    ++deliveryDepth_;
    guarded([&] { active.touch.target->dispatchEvent(event); });
    // A touch delivered from inside another one (a claim, a cancel) must not destroy objects
    // whose code the outer delivery is still running.
    if (--deliveryDepth_ == 0) disposePending();
}

void Stage::cancelAllTouches() {
    // The map is emptied before any listener runs, so the loop walks a local map that no listener
    // can change.
    auto pending = std::move(touches_);
    touches_.clear();
    for (auto& [id, active] : pending) {
        active.touch.phase = TouchPhase::Cancelled;
        deliver(active);
    }
}

void Stage::claimTouch(int fingerId, DisplayObject* claimer) {
    auto found = touches_.find(fingerId);
    if (found == touches_.end() || found->second.touch.target == claimer) return;
    ActiveTouch cancelled = found->second;
    // The entry changes hands before the cancel goes out, so a listener that claims again for the
    // same claimer returns at the check above.
    found->second.touch.target = claimer;
    found->second.targetAlive = claimer->lifeToken();
    cancelled.touch.phase = TouchPhase::Cancelled;
    deliver(cancelled);
}

void Stage::renderFrame(RenderBatch& batch) {
    batch.clear();
    Sprite::render(batch, stageToNative(), 1.0f);
}

}  // namespace engine
