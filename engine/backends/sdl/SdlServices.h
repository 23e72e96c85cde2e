// The platform services of the game on a device: the store in the app's preference folder, the
// desktop's sound (in a browser: music through the page's WebAudio), the local analytics queue, the
// real device, an unseeded random source, no advertising, and exports into the documents folder (in
// a browser: downloads). Installs them in the service registry while it lives.
#pragma once

#include <memory>
#include <string>

#include "engine/backends/sdl/SdlDevice.h"
#include "engine/runtime/AnalyticsUploader.h"
#include "engine/runtime/LocalAnalytics.h"
#include "engine/runtime/LocalStore.h"
#include "engine/runtime/NoAdvertising.h"
#include "engine/runtime/StoreLock.h"
#include "engine/runtime/SystemRandom.h"
#ifdef __EMSCRIPTEN__
#include "engine/backends/sdl/web/BrowserDownload.h"
#include "engine/backends/sdl/web/BrowserSound.h"
#else
#include "engine/backends/pulse/DesktopSound.h"
#include "engine/runtime/DocumentsFolderExport.h"
#endif

namespace engine {

class Clock;

class SdlServices {
public:
    // `organisation` and `app` name the preference folder; `clock` must outlive the services.
    // Throws StoreInUse, before anything is read, when another copy of the app uses the folder.
    SdlServices(const Clock& clock, const std::string& organisation, const std::string& app);
    ~SdlServices();
    SdlServices(const SdlServices&) = delete;
    SdlServices& operator=(const SdlServices&) = delete;

private:
    std::string folder_;
    std::unique_ptr<LocalStore> store_;
    std::unique_ptr<StoreLock> lock_;
#ifdef __EMSCRIPTEN__
    BrowserSound sound_;
#else
    std::unique_ptr<Sound> sound_;
#endif
    NullAnalyticsUploader uploader_;
    std::unique_ptr<LocalAnalytics> analytics_;
    SdlDevice device_;
    SystemRandom random_;
    NoAdvertising advertising_;
#ifdef __EMSCRIPTEN__
    BrowserDownload exports_;
#else
    DocumentsFolderExport exports_;
#endif
};

}  // namespace engine
