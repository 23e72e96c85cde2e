#include "engine/ui/PopUpLayer.h"

#include <algorithm>

namespace engine {

DisplayObject* PopUpLayer::add(std::unique_ptr<DisplayObject> popUp,
                               std::unique_ptr<DisplayObject> overlay, bool centred) {
    prune();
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
    DisplayObject* overlay = found->overlay;
    entries_.erase(found);
    if (overlay) disposeLater(removeChild(overlay));
    return removeChild(popUp);
}

const PopUpLayer::Entry* PopUpLayer::find(const DisplayObject* popUp) const {
    for (const Entry& e : entries_) {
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
