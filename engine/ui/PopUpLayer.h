// The stage's top layer that holds pop-ups, each modal one above an overlay that covers the
// stage. Made and kept by PopUpManager. When the stage changes size, each pop-up is told (it gets
// kEventStageResize and may lay itself out again), overlays cover the new stage, centred pop-ups
// are centred again, and every pop-up is moved back inside the stage.
#pragma once

#include <vector>

#include "engine/display/Sprite.h"
#include "engine/runtime/Handle.h"

namespace engine {

class PopUpLayer : public Sprite {
public:
    struct Entry {
        DisplayObject* popUp;
        DisplayObject* overlay;  // nullptr for a pop-up that is not modal
        bool centred;
    };

    // Adds `overlay` (may be nullptr) and `popUp` on top.
    PopUpLayer();

    DisplayObject* add(std::unique_ptr<DisplayObject> popUp, std::unique_ptr<DisplayObject> overlay,
                       bool centred);
    // Takes `popUp` and its overlay off; the overlay is disposed of. nullptr if not held.
    std::unique_ptr<DisplayObject> take(DisplayObject* popUp);
    const Entry* find(const DisplayObject* popUp) const;
    const std::vector<Entry>& entries() const { return entries_; }

    // Fits every pop-up and overlay to the stage's current size.
    void layOut();

private:
    void keepInside(DisplayObject* popUp, float stageWidth, float stageHeight);
    // Forgets pop-ups taken off by other means than take().
    void prune();

    std::vector<Entry> entries_;
    Handle added_, stageResized_;
};

}  // namespace engine
