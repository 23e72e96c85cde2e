/*
 * Fills one texture store from the folder of the chosen scale factor and announces the end of
 * loading with an event. The game context records which loader it holds, and the constructor and
 * destructor keep that record, so a second loader in the same context is refused. The scale factor
 * must be set before loadAssets(), which reads it to build the path.
 */
#include "utils/AssetLoader.h"

#include <cassert>
#include <iostream>
#include <stdexcept>

#include "GameContext.h"
#include "engine/assets/AssetStore.h"
#include "engine/runtime/Device.h"
#include "engine/runtime/Services.h"
#include "events/AppEvent.h"
#include "utils/AssetRoot.h"

namespace {
// The loader the current context holds, if any.
struct Current {
    AssetLoader* loader = nullptr;
};
Current& current() { return GameContext::current().part<Current>(); }
}  // namespace

AssetLoader& AssetLoader::getInstance() { return GameContext::current().assets(); }

AssetLoader::AssetLoader() : _assets(std::make_unique<engine::AssetStore>()) {
    // Throwing here means the destructor does not run, so the first loader stays recorded.
    if (current().loader) throw std::logic_error(SINGLETON_ERROR);
    current().loader = this;
}

AssetLoader::~AssetLoader() {
    // Clears the record only if it names this loader; another context may be current by now.
    if (current().loader == this) current().loader = nullptr;
}

double AssetLoader::fontScaleFactor() const {
    const engine::Device* device = engine::services().device;
    assert(device && "the device service must be set before type is sized");
    if (!device) return 1;
    if (device->isDebugBuild()) return DEBUG_FONT_SCALE_FACTOR;
    // A 300 dpi screen gives 300 / 150 = 2.
    return device->screenDpi() / FONT_SCALE_DENSITY;
}

std::string AssetLoader::folderName() const {
    std::string name = FOLDER_PATTERN;
    name.replace(name.find("{0}"), 3, std::to_string(_scaleFactor));
    return name;
}

std::string AssetLoader::folderPath() const {
    // The installation's asset folder stands for the leading "assets".
    std::string name = folderName();
    // Keeps the part from the slash on: for factor 2, "assets/2x" leaves "/2x", which is appended
    // to the root.
    return AssetRoot::folder() + name.substr(name.find('/'));
}

void AssetLoader::loadAssets() {
    engine::TextureFactory* factory = engine::services().textures;
    assert(factory && "the texture factory must be set before the assets load");
    // With assertions off, a missing factory skips the loading but still lets "complete" go out.
    if (factory) {
        bool loaded = _assets->loadFolder(folderPath(), *factory, 1);
        const engine::Device* device = engine::services().device;
        if (loaded && device && device->isDebugBuild()) {
            std::cerr << "AssetLoader: " << folderName() << ": " << _assets->size()
                      << " textures\n";
        }
    }
    AppEvent complete(AppEvent::COMPLETE);
    dispatchEvent(complete);
}
