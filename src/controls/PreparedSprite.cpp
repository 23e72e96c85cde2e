/*
 * Whenever the sprite leaves the stage, takes out its child named BACKGROUND_NAME, if there is
 * one, and hands it over for later disposal.
 */
#include "controls/PreparedSprite.h"

#include "utils/AssetLoader.h"

PreparedSprite::PreparedSprite() {
    _removedFromStage =
        addEventListener(engine::kEventRemovedFromStage, [this](engine::Event&) { finish(); });
}

AssetLoader& PreparedSprite::assetManager() const { return AssetLoader::getInstance(); }

void PreparedSprite::finish() {
    if (auto* background = getChildByName(BACKGROUND_NAME)) {
        engine::disposeLater(removeChild(background));
    }
}
