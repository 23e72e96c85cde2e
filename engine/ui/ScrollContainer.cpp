/*
 * Scrolls a row of content sideways behind a clipped view. Touches pass from onTouch() to
 * beginTouch(), moveTouch() and endTouch(); a released drag goes through settle() to animateTo(),
 * which glides to a page or a free resting place. Changes of position go through applyPosition(),
 * which keeps position_ and the content's x opposite in sign and raises the scroll event. One
 * touch is followed at a time, and touchId_ is negative while there is none.
 */
#include "engine/ui/ScrollContainer.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Juggler.h"
#include "engine/display/Stage.h"
#include "engine/events/TouchEvent.h"
#include "engine/render/RenderBatch.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Services.h"
#include "engine/ui/ScrollAnimation.h"
#include "engine/ui/UiEvents.h"

namespace engine {

namespace {
// Finger speed (stage units a second) above which a released drag goes on to the next page.
constexpr float kPageThrowVelocity = 300;
// How far a free throw carries: the release speed times this many seconds.
constexpr float kThrowSeconds = 0.35f;
// Seconds a free throw takes to come to rest; page throws use pageThrowDuration_ instead.
constexpr double kThrowDuration = 0.8;
// Only the last moments of a drag count for the speed at release.
constexpr double kVelocityWindowMs = 100;
// Past an edge the content follows the finger at this fraction of its movement.
constexpr float kEdgeElasticity = 0.5f;
}  // namespace

ScrollContainer::ScrollContainer(float width, float height)
    : viewWidth_(width), viewHeight_(height) {
    content_ = addChild(std::make_unique<LayoutGroup>());
    touchListener_ = addEventListener(
        kEventTouch, [this](Event& event) { onTouch(static_cast<const TouchEvent&>(event)); });
}

void ScrollContainer::setWidth(float width) {
    // The view is kept in the container's own units: a width of 300 at scale 2 is stored as 150. A
    // scale of 0 gives an empty view instead of a division by zero.
    viewWidth_ = scaleX() != 0 ? std::max(0.0f, width / scaleX()) : 0;
}

void ScrollContainer::setHeight(float height) {
    viewHeight_ = scaleY() != 0 ? std::max(0.0f, height / scaleY()) : 0;
}

float ScrollContainer::maxHorizontalScrollPosition() const {
    // Measured in the content's own space, so the current scroll offset does not enter into it.
    // Content narrower than the view gives 0.
    return std::max(0.0f, content_->getBounds(content_).right() - viewWidth_);
}

int ScrollContainer::horizontalPageCount() const {
    float pw = pageWidth();
    if (pw <= 0) return 1;
    float contentWidth = maxHorizontalScrollPosition() + viewWidth_;
    // The small allowance keeps rounding dust from adding a page: content of 600.5 on pages of 300
    // is 2.002 pages and counts as 2, not 3.
    return std::max(1, static_cast<int>(std::ceil(contentWidth / pw - 0.01f)));
}

int ScrollContainer::horizontalPageIndex() const {
    float pw = pageWidth();
    if (pw <= 0) return 0;
    return std::clamp(static_cast<int>(std::lround(position_ / pw)), 0, horizontalPageCount() - 1);
}

void ScrollContainer::scrollToPageIndex(int index, double seconds) {
    index = std::clamp(index, 0, horizontalPageCount() - 1);
    float target = std::min(static_cast<float>(index) * pageWidth(), maxHorizontalScrollPosition());
    animateTo(target, seconds);
}

void ScrollContainer::setHorizontalScrollPosition(float position) {
    // Ends a running animation without raising the scroll-complete event.
    stopScrolling();
    position = std::clamp(position, 0.0f, maxHorizontalScrollPosition());
    if (position != position_) applyPosition(position);
}

void ScrollContainer::stopScrolling() {
    animationHandle_.reset();
    animation_.reset();
}

void ScrollContainer::applyPosition(float position) {
    // Position and content are both updated before the event, so listeners see the new state.
    position_ = position;
    content_->setX(-position);
    dispatchEventWith(kEventScroll);
}

void ScrollContainer::completeScroll() { dispatchEventWith(kEventScrollComplete); }

void ScrollContainer::animateTo(float target, double seconds) {
    stopScrolling();
    Juggler* juggler = services().juggler;
    // With no time, no juggler or less than half a unit to go, the content jumps there. Completion
    // is still raised, so callers can wait for it in either case.
    if (seconds <= 0 || !juggler || std::abs(target - position_) < 0.5f) {
        if (target != position_) applyPosition(target);
        completeScroll();
        return;
    }
    animation_ = std::make_shared<ScrollAnimation>(
        position_, target, seconds, [this](float position) { applyPosition(position); },
        [this] {
            // The finished animation is cleared before listeners hear of it. In the other order, a
            // scroll begun by a listener would be stopped again here.
            stopScrolling();
            completeScroll();
        });
    animationHandle_ = juggler->add(animation_, lifeToken());
}

void ScrollContainer::onTouch(const TouchEvent& event) {
    // The cancel that our own claim sends to the touch's old target bubbles up here.
    if (claiming_) return;
    const Touch& touch = event.touch();
    float x = touch.getLocation(this).x;
    if (touchId_ < 0) {
        if (touch.phase == TouchPhase::Began) beginTouch(touch.id, x);
        return;
    }
    // Further fingers are ignored until the followed touch ends.
    if (touch.id != touchId_) return;
    if (touch.phase == TouchPhase::Moved) {
        moveTouch(x);
    } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled) {
        // A touch ending is too late to become a drag.
        if (dragging_) moveTouch(x);
        // A cancelled drag settles too, or the content could stay past an edge or between pages.
        endTouch();
    }
}

void ScrollContainer::beginTouch(int id, float x) {
    touchId_ = id;
    touchStartX_ = x;
    startPosition_ = position_;
    dragging_ = false;
    samples_.clear();
    Clock* clock = services().clock;
    // Without a clock every sample has time 0, and velocity() then answers 0.
    samples_.push_back({clock ? clock->nowMs() : 0, x});
    // A finger that lands on moving content stops it; that touch is no tap.
    if (animation_) {
        stopScrolling();
        dragging_ = true;
        claim(id);
    }
}

void ScrollContainer::moveTouch(float x) {
    Clock* clock = services().clock;
    double now = clock ? clock->nowMs() : 0;
    // At 250 ms a sample from 140 ms is dropped and one from 150 ms stays. A finger that rests
    // before lifting thus loses its earlier speed, because the release adds a sample as well.
    std::erase_if(samples_, [&](const Sample& s) { return now - s.ms > kVelocityWindowMs; });
    samples_.push_back({now, x});
    if (!dragging_) {
        if (std::abs(x - touchStartX_) < minimumDrag_) return;
        dragging_ = true;
        // The drag is measured from here, not from where the finger landed, so the content does
        // not jump by the minimum drag distance.
        touchStartX_ = x;
        startPosition_ = position_;
        // Claiming comes last, since it can run listeners that destroy this container; no member
        // may be touched after it.
        claim(touchId_);
        return;
    }
    // A finger moving left raises the position. Past the edges the excess is halved: -40 becomes
    // -20, and with a maximum of 600, 680 becomes 640.
    float position = startPosition_ - (x - touchStartX_);
    float max = maxHorizontalScrollPosition();
    if (position < 0) position *= kEdgeElasticity;
    if (position > max) position = max + (position - max) * kEdgeElasticity;
    if (position != position_) applyPosition(position);
}

void ScrollContainer::endTouch() {
    // The touch is forgotten before settle(), whose events may reach listeners. A touch that never
    // became a drag leaves the position alone.
    touchId_ = -1;
    if (!dragging_) return;
    dragging_ = false;
    settle(velocity());
}

void ScrollContainer::claim(int id) {
    Stage* stage = this->stage();
    if (!stage) return;
    LifeToken alive = lifeToken();
    claiming_ = true;
    stage->claimTouch(id, this);
    // The flag is written only if the container outlived the claim.
    if (isAlive(alive)) claiming_ = false;
}

float ScrollContainer::velocity() const {
    if (samples_.size() < 2) return 0;
    const Sample& first = samples_.front();
    const Sample& last = samples_.back();
    double seconds = (last.ms - first.ms) / 1000.0;
    // Samples a millisecond or less apart would give absurd speeds, so they count as standing
    // still. A move of -40 units in 80 ms gives -500 units a second.
    return seconds > 0.001 ? static_cast<float>((last.x - first.x) / seconds) : 0;
}

void ScrollContainer::settle(float fingerVelocity) {
    float scrollVelocity = -fingerVelocity;
    float max = maxHorizontalScrollPosition();
    if (!snapToPages_ || pageWidth() <= 0) {
        // From position 100, a finger speed of -400 carries 140 further, to 240. The clamp also
        // brings back content dragged past an edge.
        float target = std::clamp(position_ + scrollVelocity * kThrowSeconds, 0.0f, max);
        animateTo(target, kThrowDuration);
        return;
    }
    float exact = position_ / pageWidth();
    int page = static_cast<int>(std::lround(exact));
    if (std::abs(fingerVelocity) > kPageThrowVelocity) {
        // A throw goes to the next page boundary in its direction: from 1.2 pages, forward gives 2
        // and back gives 1. From exactly 2 they give 3 and 1, so a throw begun on a page still
        // leaves it.
        page = scrollVelocity > 0 ? static_cast<int>(std::floor(exact)) + 1
                                  : static_cast<int>(std::ceil(exact)) - 1;
    }
    page = std::clamp(page, 0, horizontalPageCount() - 1);
    // The last page may be narrower than the others, so its start is limited to the furthest
    // scroll position.
    animateTo(std::min(static_cast<float>(page) * pageWidth(), max), pageThrowDuration_);
}

Rect ScrollContainer::getBounds(const DisplayObject* targetSpace) const {
    return getTransformationMatrix(targetSpace).apply(localBounds());
}

DisplayObject* ScrollContainer::hitTest(Point local) {
    if (!visible() || !touchable() || !localBounds().contains(local)) return nullptr;
    DisplayObject* hit = Sprite::hitTest(local);
    // Gaps between items answer the container itself, so a drag can begin there as well.
    return hit ? hit : this;
}

void ScrollContainer::render(RenderBatch& batch, const Matrix& toNative, float parentAlpha) {
    // The content group's own render() is bypassed to skip unseen items, so its alpha, visibility
    // and arrangement are handled here.
    float alpha = parentAlpha * this->alpha() * content_->alpha();
    if (!visible() || !content_->visible() || alpha <= 0) return;
    // Must run before the item bounds are read below, or they could be out of date.
    content_->arrange();
    Matrix contentToNative = content_->transformationMatrix().then(toNative);
    batch.pushClip(toNative.apply(localBounds()));
    // Items wholly outside the view are not drawn; the clip cuts those across its edge.
    for (int i = 0; i < content_->numChildren(); ++i) {
        DisplayObject* item = content_->getChildAt(i);
        if (!item->visible() || item->alpha() <= 0) continue;
        // Taken in the container's space, where the view runs from 0 to viewWidth_; items that
        // merely touch an edge are skipped.
        Rect bounds = item->getBounds(this);
        if (bounds.right() <= 0 || bounds.x >= viewWidth_) continue;
        item->renderTracked(batch, item->transformationMatrix().then(contentToNative), alpha);
    }
    batch.popClip();
}

}  // namespace engine
