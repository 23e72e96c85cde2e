// The base of the character and the dressing editor: a container that builds itself once, the
// first time it is put on the stage, and lets its background go each time it leaves the stage.
#pragma once

#include "engine/display/BuildOnStage.h"
#include "engine/display/Sprite.h"
#include "engine/runtime/Handle.h"

class AssetLoader;

class PreparedSprite : public engine::Sprite {
public:
    // The child that finish() releases.
    static constexpr const char* BACKGROUND_NAME = "background";

    PreparedSprite();

    AssetLoader& assetManager() const;

    // Runs once, the first time the view is put on the stage. Subclasses build themselves here
    // and call the base first.
    virtual void init() {}
    // Runs each time the view is taken off the stage: releases the child named "background".
    // Overrides call the base first.
    virtual void finish();

    bool isInitialised() const { return _initialised.built(); }

private:
    engine::BuildOnStage _initialised{*this, [this] { init(); }};
    engine::Handle _removedFromStage;
};
