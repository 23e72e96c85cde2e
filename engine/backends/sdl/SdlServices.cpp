/*
 * Chooses the store, sound and analytics for the device and registers them with the other
 * services. The folder decides much of it: when it is empty, the store is in memory and there is
 * neither lock nor analytics.
 */
#include "engine/backends/sdl/SdlServices.h"

#include <cstdio>

#include "engine/backends/sdl/SdlPrefPath.h"
#include "engine/runtime/FileLocalStore.h"
#include "engine/runtime/MemoryLocalStore.h"
#include "engine/runtime/Services.h"
#ifdef __EMSCRIPTEN__
#include "engine/backends/sdl/web/PersistedLocalStore.h"
#endif

namespace engine {

namespace {
std::unique_ptr<LocalStore> makeStore(const std::string& folder) {
    if (folder.empty()) {
        std::fprintf(stderr, "no preference folder on this device: progress is kept in memory\n");
        return std::make_unique<MemoryLocalStore>();
    }
#ifdef __EMSCRIPTEN__
    return std::make_unique<PersistedLocalStore>(folder);
#else
    return std::make_unique<FileLocalStore>(folder);
#endif
}
}  // namespace

SdlServices::SdlServices(const Clock& clock, const std::string& organisation,
                         const std::string& app)
    : folder_(SdlPrefPath::folder(organisation, app)),
      store_(makeStore(folder_)),
      lock_(folder_.empty() ? nullptr : std::make_unique<StoreLock>(folder_)) {
    if (!folder_.empty()) {
        // Without a folder this stays null, and the registry receives a null pointer for it.
        analytics_ = std::make_unique<LocalAnalytics>(folder_, clock, uploader_);
    }
#ifdef __EMSCRIPTEN__
    Sound* sound = &sound_;
#else
    sound_ = DesktopSound::make();
    Sound* sound = sound_.get();
#endif
    // The registry gets plain pointers into this object, so this comes last, once the services
    // exist.
    installPlatformServices(
        {store_.get(), sound, analytics_.get(), &device_, &random_, &advertising_, &exports_});
}

// Runs before the members are destroyed, so the registry lets go of them first.
SdlServices::~SdlServices() { removePlatformServices(); }

}  // namespace engine
