/*
 * Keeps the child list of a container and carries lifecycle events, bounds, hit tests and drawing
 * down the display tree. The order of children_ is the drawing order, so hit tests walk it
 * backwards to meet the topmost child first. Listeners run in the middle of adding and removing
 * and may change the same list, so those paths check again what they hold after each event.
 * Objects handed to disposeLater() wait in one shared queue until disposePending() destroys them.
 */
#include "engine/display/Sprite.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "engine/display/Stage.h"
#include "engine/render/RenderBatch.h"

namespace engine {

namespace {
// Built on first use, so it exists whenever the first object is queued.
std::vector<std::unique_ptr<DisplayObject>>& disposalQueue() {
    static std::vector<std::unique_ptr<DisplayObject>> queue;
    return queue;
}
}  // namespace

void disposeLater(std::unique_ptr<DisplayObject> object) {
    if (object) disposalQueue().push_back(std::move(object));
}

void disposePending() {
    // Destructors may queue more objects; take the queue over one batch at a time.
    while (!disposalQueue().empty()) {
        // The queue must be empty before any destructor runs: an object queued by one then lands
        // in the fresh queue and is taken by the next turn of the loop, instead of growing the
        // vector being cleared.
        auto batch = std::move(disposalQueue());
        disposalQueue().clear();
        batch.clear();
    }
}

// The children are destroyed after this body, when the members go, so none of them still points at
// a half-destroyed parent by then.
Sprite::~Sprite() {
    for (auto& child : children_) child->setParent(nullptr);
}

void Sprite::insertChild(std::unique_ptr<DisplayObject> child, int index) {
    assert(child && !child->parent() && "a child must be removed from its old parent first");
    // With three children, -1 becomes 0 and 10 becomes 3, which is on top.
    index = std::clamp(index, 0, numChildren());
    DisplayObject* raw = child.get();
    raw->setParent(this);
    children_.insert(children_.begin() + index, std::move(child));
    // Taken before the event, because afterwards `raw` may point at a destroyed object and only
    // the token can tell.
    LifeToken alive = raw->lifeToken();
    raw->dispatchEventWith(kEventAdded);
    // A listener of "added" may have taken the child off again, or destroyed it.
    if (!isAlive(alive) || raw->parent() != this) return;
    if (stage()) broadcast(raw, kEventAddedToStage);
}

// Parents hear the event before their children, depth first.
void Sprite::broadcast(DisplayObject* object, const char* type) {
    LifeToken alive = object->lifeToken();
    object->dispatchEventWith(type);
    if (!isAlive(alive)) return;
    if (auto* sprite = dynamic_cast<Sprite*>(object)) {
        // By index: a listener may add or remove children while this runs.
        for (int i = 0; i < sprite->numChildren(); ++i) broadcast(sprite->getChildAt(i), type);
    }
}

std::unique_ptr<DisplayObject> Sprite::removeChild(DisplayObject* child) {
    int index = getChildIndex(child);
    return index < 0 ? nullptr : removeChildAt(index);
}

std::unique_ptr<DisplayObject> Sprite::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) return nullptr;
    DisplayObject* raw = children_[index].get();
    // Sent while the child is still attached, so its listeners can still reach the parent and the
    // stage.
    if (stage()) broadcast(raw, kEventRemovedFromStage);
    // A listener may have moved the child meanwhile; find it again.
    index = getChildIndex(raw);
    // A listener already took the child off, so there is no ownership left here to hand back.
    if (index < 0) return nullptr;
    std::unique_ptr<DisplayObject> child = std::move(children_[index]);
    children_.erase(children_.begin() + index);
    child->setParent(nullptr);
    return child;
}

void Sprite::removeChildren() {
    while (!children_.empty()) disposeLater(removeChildAt(numChildren() - 1));
}

DisplayObject* Sprite::getChildAt(int index) const {
    return index >= 0 && index < numChildren() ? children_[index].get() : nullptr;
}

DisplayObject* Sprite::getChildByName(const std::string& name) const {
    for (const auto& child : children_) {
        if (child->name() == name) return child.get();
    }
    return nullptr;
}

int Sprite::getChildIndex(const DisplayObject* child) const {
    for (int i = 0; i < numChildren(); ++i) {
        if (children_[i].get() == child) return i;
    }
    return -1;
}

// Walks up from `object`, so the cost is its depth, not the size of this subtree. A sprite
// contains itself; nullptr gives false.
bool Sprite::contains(const DisplayObject* object) const {
    for (const DisplayObject* o = object; o; o = o->parent()) {
        if (o == this) return true;
    }
    return false;
}

void Sprite::setChildIndex(DisplayObject* child, int index) {
    int from = getChildIndex(child);
    if (from < 0) return;
    auto owned = std::move(children_[from]);
    children_.erase(children_.begin() + from);
    // Clamped after the erase, so `index` is the final position: moving A to 2 in A B C D gives B
    // C A D. The parent stays the same and no event is raised.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, std::move(owned));
}

void Sprite::swapChildren(DisplayObject* first, DisplayObject* second) {
    swapChildrenAt(getChildIndex(first), getChildIndex(second));
}

void Sprite::swapChildrenAt(int first, int second) {
    // Also catches the -1 that swapChildren() passes on for an object that is not a child.
    if (first < 0 || second < 0 || first >= numChildren() || second >= numChildren()) return;
    std::swap(children_[first], children_[second]);
}

Rect Sprite::localBounds() const { return getBounds(this); }

Rect Sprite::getBounds(const DisplayObject* targetSpace) const {
    if (children_.empty()) {
        // An empty sprite still has a place: a zero-size rectangle at its origin, which a parent's
        // union takes in like any other.
        Point origin = getTransformationMatrix(targetSpace).apply(Point{0, 0});
        return {origin.x, origin.y, 0, 0};
    }
    // Starts from a real child, since a default rectangle would pull the point (0, 0) into the
    // union.
    Rect bounds = children_.front()->getBounds(targetSpace);
    for (size_t i = 1; i < children_.size(); ++i) {
        bounds = bounds.united(children_[i]->getBounds(targetSpace));
    }
    return bounds;
}

DisplayObject* Sprite::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    for (int i = numChildren() - 1; i >= 0; --i) {
        DisplayObject* child = children_[i].get();
        Matrix toChild = child->transformationMatrix();
        // A child scaled to nothing covers no point; its inverse would map every point onto it.
        if (!toChild.isInvertible()) continue;
        // For a child at (100, 50) with scale 2, the point (120, 60) becomes (10, 5) in its
        // coordinates.
        Point inChild = toChild.inverted().apply(local);
        if (DisplayObject* hit = child->hitTest(inChild)) return hit;
    }
    // The sprite has no area of its own: where no child is hit, the point falls through to what
    // lies behind.
    return nullptr;
}

void Sprite::render(RenderBatch& batch, const Matrix& toNative, float parentAlpha) {
    float alpha = parentAlpha * this->alpha();
    if (!visible() || alpha <= 0) return;
    for (auto& child : children_) {
        if (!child->visible() || child->alpha() <= 0) continue;
        // `alpha` leaves out the child's own alpha, which a nested sprite multiplies in itself;
        // applying it here too would count it twice.
        child->renderTracked(batch, child->transformationMatrix().then(toNative), alpha);
    }
}

}  // namespace engine
