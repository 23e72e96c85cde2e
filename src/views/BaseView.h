// The base of the game screens, the intro screen and the bonus games: a container that builds
// itself in addedToStage(), with the models and the asset loader at hand.
#pragma once

#include "engine/display/Sprite.h"
#include "engine/runtime/Handle.h"

class AssetLoader;
class UserModel;

class BaseView : public engine::Sprite {
public:
    BaseView();

    // Runs every time the view is put on the stage. Screens override it to build themselves and
    // call the base first.
    virtual void addedToStage() {}

    UserModel& userModel() const;
    AssetLoader& assetLoader() const;

    // Maps `x` linearly from [inMin, inMax] to [outMin, outMax].
    static double map(double x, double inMin, double inMax, double outMin, double outMax);

    // Releases the view: it stops building on being added, its children go, and it is taken
    // off its parent and destroyed once the current event or frame is over. Overrides release
    // their own parts and call the base last. Safe to call more than once.
    virtual void dispose();
    bool isDisposed() const { return _disposed; }

private:
    engine::Handle _addedToStage;
    bool _disposed = false;
};
