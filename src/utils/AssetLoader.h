// The packaged pictures: one asset store for the run, filled from the folder that suits the
// screen density, and the two scale factors that size pictures and type.
#pragma once

#include <memory>
#include <string>

#include "engine/events/EventDispatcher.h"

namespace engine {
class AssetStore;
}

class AssetLoader : public engine::EventDispatcher {
public:
    static constexpr const char* SINGLETON_ERROR = "Singleton. Use getInstance()";
    static constexpr const char* FOLDER_PATTERN = "assets/{0}x";
    static constexpr double DEBUG_FONT_SCALE_FACTOR = 1.7;
    static constexpr double FONT_SCALE_DENSITY = 150;

    // The loader of the current game context, made on first use.
    static AssetLoader& getInstance();
    // Becomes the loader of the current game context; throws std::logic_error with
    // SINGLETON_ERROR when it has one already.
    AssetLoader();
    ~AssetLoader() override;

    // Textures by name, flip-books by prefix. The store keeps the scale 1 whichever folder was
    // loaded, so a texture measures its pixels in stage units.
    engine::AssetStore& assets() const { return *_assets; }

    // Chooses the folder: 1 for assets/1x, 2 for assets/2x.
    int scaleFactor() const { return _scaleFactor; }
    void setScaleFactor(int factor) { _scaleFactor = factor; }
    // Screen density / 150, or 1.7 in a debugging build; read anew each time.
    double fontScaleFactor() const;

    // "assets/{0}x" for the scale factor, and where that folder lies on this installation.
    std::string folderName() const;
    std::string folderPath() const;

    // Loads the folder of the scale factor into the store and raises "complete" once it is in.
    // A folder that cannot be read is reported by the store; "complete" comes all the same so the
    // game starts, drawing nothing where pictures are missing.
    void loadAssets();

private:
    std::unique_ptr<engine::AssetStore> _assets;
    int _scaleFactor = 1;
};
