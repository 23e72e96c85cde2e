// The pop-up layer above everything on the stage: alerts, dialogs and notices. A modal pop-up
// lies above an overlay that covers the whole stage and takes every touch meant for what lies
// under it. The layer lives on the stage of the current engine context's services and is raised to
// the top each time a pop-up is added.
#pragma once

#include <functional>
#include <memory>

#include "engine/display/DisplayObject.h"

namespace engine {

class PopUpLayer;

// Makes a modal overlay; the manager sizes it to the stage.
using OverlayFactory = std::function<std::unique_ptr<DisplayObject>()>;

class PopUpManager {
public:
    // Puts `popUp` on the pop-up layer, owned by it, and returns it. A modal pop-up gets an
    // overlay from `customOverlayFactory`, or from the default factory when that is empty.
    // Without a stage the fault is reported, the pop-up disposed of and nullptr returned.
    static DisplayObject* addPopUp(std::unique_ptr<DisplayObject> popUp, bool isModal = true,
                                   bool isCentered = true,
                                   const OverlayFactory& customOverlayFactory = {});
    template <class T>
    static T* addPopUp(std::unique_ptr<T> popUp, bool isModal = true, bool isCentered = true,
                       const OverlayFactory& customOverlayFactory = {}) {
        T* raw = popUp.get();
        DisplayObject* added = addPopUp(std::unique_ptr<DisplayObject>(std::move(popUp)), isModal,
                                        isCentered, customOverlayFactory);
        return added ? raw : nullptr;
    }
    // Takes `popUp` and its overlay off the layer and hands the pop-up back (keep it to show it
    // again, or pass it to disposeLater()). nullptr when it is not a pop-up.
    static std::unique_ptr<DisplayObject> removePopUp(DisplayObject* popUp);
    static bool isPopUp(const DisplayObject* popUp);
    // Whether no modal pop-up lies above `popUp`.
    static bool isTopLevelPopUp(const DisplayObject* popUp);
    // Places `popUp` so that its bounds are centred on the stage.
    static void centerPopUp(DisplayObject* popUp);
    static int popUpCount();
    // Removes every pop-up and disposes of them.
    static void removeAllPopUps();

    // The overlay of modal pop-ups added without one of their own. The default factory makes a
    // transparent quad: it dims nothing but still takes the touches.
    static void setOverlayFactory(OverlayFactory factory);
    static std::unique_ptr<DisplayObject> defaultOverlay();

    // The layer on the current stage (made on first use); nullptr without a stage.
    static PopUpLayer* layer();
};

}  // namespace engine
