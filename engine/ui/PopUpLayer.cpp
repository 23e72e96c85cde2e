/*
 * Keeps each pop-up as a child paired with its optional overlay in entries_, which runs in the
 * order they were added. Since a pop-up can also leave by ordinary child removal, the methods that
 * change or lay out the list prune it first. A stage resize runs layOut(), which refits overlays
 * and then moves the pop-ups.
 */
#include "engine/ui/PopUpLayer.h"

#include <algorithm>

#include "engine/display/Stage.h"
#include "engine/ui/PopUpManager.h"

namespace engine {

PopUpLayer::PopUpLayer() {
    // The stage is reachable only once the layer has been added to it, so the resize listener is
    // set up from that event.
    added_ = addEventListener(kEventAddedToStage, [this](Event&) {
        stageResized_ = stage()->addEventListener(kEventStageResize, [this](Event&) { layOut(); });
    });
}

void PopUpLayer::layOut() {
    prune();
    Stage* stage = this->stage();
    if (!stage) return;
    float width = stage->stageWidth(), height = stage->stageHeight();
    // Walks a copy, since a resize handler may add or take pop-ups and so change entries_.
    for (const Entry& entry : std::vector<Entry>(entries_)) {
        if (entry.overlay) {
            entry.overlay->setPosition(0, 0);
            entry.overlay->setWidth(width);
            entry.overlay->setHeight(height);
        }
        // Told first, so that centring and keepInside() measure the size the pop-up has after its
        // handler ran.
        entry.popUp->dispatchEventWith(kEventStageResize);
        if (entry.centred) PopUpManager::centerPopUp(entry.popUp);
        keepInside(entry.popUp, width, height);
    }
}

namespace {
// Where a span that starts at `start` must start to lie within [0, limit]; one longer than the
// limit starts at 0.
float inside(float start, float length, float limit) {
    // With a limit of 100, a span of 30 starting at 90 moves to 70; one of 120 gives -20, raised
    // to 0.
    return std::max(0.0f, std::min(start, limit - length));
}
}  // namespace

void PopUpLayer::keepInside(DisplayObject* popUp, float stageWidth, float stageHeight) {
    // Bounds need not start at the pop-up's origin, so the position is shifted by the difference
    // instead of being set to the wanted edge.
    Rect bounds = popUp->getBounds(this);
    popUp->setPosition(popUp->x() + inside(bounds.x, bounds.width, stageWidth) - bounds.x,
                       popUp->y() + inside(bounds.y, bounds.height, stageHeight) - bounds.y);
}

DisplayObject* PopUpLayer::add(std::unique_ptr<DisplayObject> popUp,
                               std::unique_ptr<DisplayObject> overlay, bool centred) {
    prune();
    // The overlay goes in first so that it lies under its pop-up.
    DisplayObject* overlayRaw = overlay ? addChild(std::move(overlay)) : nullptr;
    DisplayObject* raw = addChild(std::move(popUp));
    entries_.push_back({raw, overlayRaw, centred});
    return raw;
}

std::unique_ptr<DisplayObject> PopUpLayer::take(DisplayObject* popUp) {
    prune();
    auto found = std::find_if(entries_.begin(), entries_.end(),
                              [&](const Entry& e) { return e.popUp == popUp; });
    if (found == entries_.end()) return nullptr;
    // Copied out because erasing the entry invalidates `found`.
    DisplayObject* overlay = found->overlay;
    entries_.erase(found);
    if (overlay) disposeLater(removeChild(overlay));
    return removeChild(popUp);
}

const PopUpLayer::Entry* PopUpLayer::find(const DisplayObject* popUp) const {
    for (const Entry& e : entries_) {
        // Being const, this cannot prune, so an entry whose pop-up has left the layer is treated
        // as not found.
        if (e.popUp == popUp && getChildIndex(popUp) >= 0) return &e;
    }
    return nullptr;
}

void PopUpLayer::prune() {
    std::erase_if(entries_, [&](const Entry& e) {
        if (getChildIndex(e.popUp) >= 0) return false;
        if (e.overlay) disposeLater(removeChild(e.overlay));
        return true;
    });
}

}  // namespace engine
