// The platform services of a headless run (the driver, scenario tests): a store in a given folder
// (or in memory), recorded sound and analytics, a device of a given density, a seeded random
// source and no advertising. Installs them in the service registry while it lives.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/runtime/AnalyticsUploader.h"
#include "engine/runtime/DocumentsFolderExport.h"
#include "engine/runtime/FixedDevice.h"
#include "engine/runtime/LocalAnalytics.h"
#include "engine/runtime/LocalStore.h"
#include "engine/runtime/NoAdvertising.h"
#include "engine/runtime/RecordingAnalytics.h"
#include "engine/runtime/RecordingSound.h"
#include "engine/runtime/SeededRandom.h"
#include "engine/runtime/StoreLock.h"

namespace engine {

class Clock;

struct HeadlessServiceOptions {
    // Empty: the store lives in memory. Otherwise the folder is claimed (StoreInUse when another
    // process has it) and holds an analytics queue too, as on a device.
    std::string storeFolder;
    double dpi = 320;
    std::uint64_t seed = 1;
};

class HeadlessServices {
public:
    // `clock` (the host's virtual clock) must outlive the services.
    HeadlessServices(const Clock& clock, const HeadlessServiceOptions& options);
    ~HeadlessServices();
    HeadlessServices(const HeadlessServices&) = delete;
    HeadlessServices& operator=(const HeadlessServices&) = delete;

    LocalStore& store() { return *store_; }
    RecordingSound& sound() { return sound_; }
    RecordingAnalytics& analytics() { return analytics_; }
    FixedDevice& device() { return device_; }

private:
    std::unique_ptr<LocalStore> store_;
    std::unique_ptr<StoreLock> lock_;
    NullAnalyticsUploader uploader_;
    std::unique_ptr<LocalAnalytics> queue_;
    RecordingSound sound_;
    RecordingAnalytics analytics_;
    FixedDevice device_;
    SeededRandom random_;
    NoAdvertising advertising_;
    // As on a desktop: exports go to the documents folder of $HOME.
    DocumentsFolderExport exports_;
};

}  // namespace engine
