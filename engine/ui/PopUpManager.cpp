/*
 * Shows pop-ups by handing them, with an optional overlay, to a single layer on the current stage.
 * The calls start from layer(), which finds or makes that layer, except centerPopUp() and the
 * overlay factory calls, which need none. The layer reference and the default overlay factory are
 * kept per engine context, while the list of pop-ups belongs to the layer itself.
 */
#include "engine/ui/PopUpManager.h"

#include <cassert>

#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/runtime/EngineContext.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Services.h"
#include "engine/runtime/UncaughtErrors.h"
#include "engine/ui/PopUpLayer.h"

namespace engine {

namespace {

struct State {
    Ref<PopUpLayer> layer;
    OverlayFactory overlayFactory;
};

State& state() { return EngineContext::current().part<State>(); }

}  // namespace

PopUpLayer* PopUpManager::layer() {
    Stage* stage = services().stage;
    State& s = state();
    PopUpLayer* existing = s.layer.get();
    // A layer whose parent is not the current stage is passed over, so after a change of stage a
    // new one is made and pop-ups on the old layer are no longer found.
    if (existing && existing->parent() == stage) return existing;
    if (!stage) return nullptr;
    auto layer = std::make_unique<PopUpLayer>();
    layer->setName("popUpLayer");
    PopUpLayer* added = stage->addChild(std::move(layer));
    s.layer = added;
    return added;
}

DisplayObject* PopUpManager::addPopUp(std::unique_ptr<DisplayObject> popUp, bool isModal,
                                      bool isCentered, const OverlayFactory& customOverlayFactory) {
    assert(popUp && !popUp->parent() && "a pop-up must exist and have no parent");
    PopUpLayer* top = layer();
    if (!top) {
        reportUncaughtError("a pop-up was added while there is no stage");
        disposeLater(std::move(popUp));
        return nullptr;
    }
    Stage* stage = services().stage;
    // Children added to the stage since the last pop-up would cover the layer, so it is moved to
    // the last index, which is drawn on top.
    stage->setChildIndex(top, stage->numChildren() - 1);
    std::unique_ptr<DisplayObject> overlay;
    if (isModal) {
        overlay = customOverlayFactory ? customOverlayFactory() : defaultOverlay();
        // A factory may answer nullptr; the pop-up then has no overlay and does not count as modal
        // in isTopLevelPopUp().
        if (overlay) {
            overlay->setPosition(0, 0);
            overlay->setWidth(stage->stageWidth());
            overlay->setHeight(stage->stageHeight());
        }
    }
    DisplayObject* raw = top->add(std::move(popUp), std::move(overlay), isCentered);
    // Centring comes after adding because centerPopUp() measures the pop-up in its parent's space.
    if (isCentered) centerPopUp(raw);
    return raw;
}

std::unique_ptr<DisplayObject> PopUpManager::removePopUp(DisplayObject* popUp) {
    PopUpLayer* top = layer();
    return top ? top->take(popUp) : nullptr;
}

bool PopUpManager::isPopUp(const DisplayObject* popUp) {
    PopUpLayer* top = layer();
    return top && top->find(popUp);
}

bool PopUpManager::isTopLevelPopUp(const DisplayObject* popUp) {
    PopUpLayer* top = layer();
    if (!top || !top->find(popUp)) return false;
    const auto& entries = top->entries();
    // Walks from the top down. With A below B below a modal C, asking for B meets C's overlay
    // first and gives false; asking for C gives true. Entries that find() no longer knows block
    // nothing.
    for (auto e = entries.rbegin(); e != entries.rend(); ++e) {
        if (e->popUp == popUp) return true;
        if (e->overlay && top->find(e->popUp)) return false;
    }
    return false;
}

void PopUpManager::centerPopUp(DisplayObject* popUp) {
    Stage* stage = services().stage;
    if (!popUp || !stage) return;
    Rect bounds = popUp->getBounds(popUp->parent());
    // The position need not be the left edge of the bounds, so the pop-up is shifted by the
    // difference. On a stage 800 wide, a pop-up at x 50 with bounds from 30 and width 200 goes to
    // 50 + 300 - 30 = 320, which puts its left edge at 300.
    popUp->setPosition(popUp->x() + (stage->stageWidth() - bounds.width) / 2 - bounds.x,
                       popUp->y() + (stage->stageHeight() - bounds.height) / 2 - bounds.y);
}

int PopUpManager::popUpCount() {
    PopUpLayer* top = layer();
    if (!top) return 0;
    int count = 0;
    for (const auto& e : top->entries()) count += top->find(e.popUp) ? 1 : 0;
    return count;
}

void PopUpManager::removeAllPopUps() {
    PopUpLayer* top = layer();
    if (!top) return;
    while (!top->entries().empty()) disposeLater(top->take(top->entries().back().popUp));
}

void PopUpManager::setOverlayFactory(OverlayFactory factory) {
    state().overlayFactory = std::move(factory);
}

std::unique_ptr<DisplayObject> PopUpManager::defaultOverlay() {
    if (state().overlayFactory) return state().overlayFactory();
    // One unit square is enough, as addPopUp() stretches the overlay to the stage.
    auto quad = std::make_unique<Quad>(1, 1, 0x000000);
    quad->setAlpha(0);
    return quad;
}

}  // namespace engine
