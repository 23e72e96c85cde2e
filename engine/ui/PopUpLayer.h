// The stage's top layer that holds pop-ups, each modal one above an overlay that covers the
// stage. Made and kept by PopUpManager.
#pragma once

#include <vector>

#include "engine/display/Sprite.h"

namespace engine {

class PopUpLayer : public Sprite {
public:
    struct Entry {
        DisplayObject* popUp;
        DisplayObject* overlay;  // nullptr for a pop-up that is not modal
        bool centred;
    };

    // Adds `overlay` (may be nullptr) and `popUp` on top.
    DisplayObject* add(std::unique_ptr<DisplayObject> popUp, std::unique_ptr<DisplayObject> overlay,
                       bool centred);
    // Takes `popUp` and its overlay off; the overlay is disposed of. nullptr if not held.
    std::unique_ptr<DisplayObject> take(DisplayObject* popUp);
    const Entry* find(const DisplayObject* popUp) const;
    const std::vector<Entry>& entries() const { return entries_; }

private:
    // Forgets pop-ups taken off by other means than take().
    void prune();

    std::vector<Entry> entries_;
};

}  // namespace engine
