// A horizontally scrolling view onto a wider content, without scroll bars: free, or paged with
// snapping to whole pages. A touch that moves far enough sideways becomes a drag: the container
// claims it from the stage, so the control under the finger sees it cancelled and never
// triggers; a touch that lands while the content is still moving stops it and is claimed too.
// Raises "scroll" on every change of position and "scrollComplete" when the content comes to
// rest after a drag or an animated scroll. Animations run on the process's juggler. Content
// shows, and takes touches, only inside the view.
#pragma once

#include <memory>
#include <vector>

#include "engine/runtime/Handle.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class TouchEvent;
class ScrollAnimation;

class ScrollContainer : public Sprite {
public:
    // A view of `width` by `height` stage units.
    ScrollContainer(float width, float height);

    // The scrolled content; add items to it (it may be given a layout).
    LayoutGroup* content() const { return content_; }
    template <class T>
    T* addItem(std::unique_ptr<T> item) {
        return content_->addChild(std::move(item));
    }

    // The view's size (not the scale).
    void setWidth(float width) override;
    void setHeight(float height) override;
    float viewWidth() const { return viewWidth_; }
    float viewHeight() const { return viewHeight_; }

    bool snapToPages() const { return snapToPages_; }
    void setSnapToPages(bool snap) { snapToPages_ = snap; }
    // 0 (the default): pages are as wide as the view.
    void setPageWidth(float width) { pageWidth_ = width; }
    float pageWidth() const { return pageWidth_ > 0 ? pageWidth_ : viewWidth_; }
    int horizontalPageIndex() const;
    int horizontalPageCount() const;
    // Animates to page `index` (clamped) over `seconds`; 0 jumps there. "scrollComplete" follows.
    void scrollToPageIndex(int index, double seconds = 0.5);

    float horizontalScrollPosition() const { return position_; }
    float maxHorizontalScrollPosition() const;
    // Jumps to `position` (clamped), stopping any animation; raises "scroll".
    void setHorizontalScrollPosition(float position);

    // While a drag or an animation moves the content.
    bool isScrolling() const { return dragging_ || animation_; }
    // Stops an animation where it is.
    void stopScrolling();

    // Stage units a finger must move sideways before its touch becomes a drag.
    void setMinimumDragDistance(float distance) { minimumDrag_ = distance; }
    // Seconds a snap to a page takes.
    void setPageThrowDuration(double seconds) { pageThrowDuration_ = seconds; }

    Rect getBounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(Point local) override;
    void render(RenderBatch& batch, const Matrix& toNative, float parentAlpha) override;

protected:
    Rect localBounds() const override { return {0, 0, viewWidth_, viewHeight_}; }

private:
    struct Sample {
        double ms;
        float x;
    };
    void onTouch(const TouchEvent& event);
    void beginTouch(int id, float x);
    void moveTouch(float x);
    void endTouch();
    void claim(int id);
    void applyPosition(float position);
    void settle(float velocity);
    void animateTo(float target, double seconds);
    float velocity() const;
    void completeScroll();

    LayoutGroup* content_;
    float viewWidth_, viewHeight_;
    float position_ = 0;
    float pageWidth_ = 0;
    float minimumDrag_ = 6;
    double pageThrowDuration_ = 0.5;
    bool snapToPages_ = false;

    int touchId_ = -1;
    bool dragging_ = false;
    bool claiming_ = false;
    float touchStartX_ = 0, startPosition_ = 0;
    std::vector<Sample> samples_;

    std::shared_ptr<ScrollAnimation> animation_;
    Handle animationHandle_;
    Handle touchListener_;
};

}  // namespace engine
