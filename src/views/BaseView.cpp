/*
 * Gives a screen its build hook through an added-to-stage listener, access to shared singletons
 * and a one-time teardown.
 */
#include "views/BaseView.h"

#include "models/UserModel.h"
#include "utils/AssetLoader.h"

BaseView::BaseView() {
    _addedToStage =
        addEventListener(engine::kEventAddedToStage, [this](engine::Event&) { addedToStage(); });
}

UserModel& BaseView::userModel() const { return UserModel::getInstance(); }

AssetLoader& BaseView::assetLoader() const { return AssetLoader::getInstance(); }

// map(5, 0, 10, 100, 200) gives 150. `inMin` and `inMax` must differ; `x` isn't clamped.
double BaseView::map(double x, double inMin, double inMax, double outMin, double outMax) {
    return (x - inMin) * (outMax - outMin) / (inMax - inMin) + outMin;
}

void BaseView::dispose() {
    if (_disposed) return;
    // Set before the teardown, so a nested call returns at once.
    _disposed = true;
    _addedToStage.reset();
    removeChildren();
    if (auto self = removeFromParent()) engine::disposeLater(std::move(self));
}
