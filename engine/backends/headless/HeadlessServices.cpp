/*
 * Builds the services of a headless run and keeps them registered for the object's lifetime;
 * without a store folder the store is in memory, and there is neither a lock nor an analytics
 * queue.
 */
#include "engine/backends/headless/HeadlessServices.h"

#include "engine/runtime/FileLocalStore.h"
#include "engine/runtime/MemoryLocalStore.h"
#include "engine/runtime/Services.h"

namespace engine {

namespace {
std::unique_ptr<LocalStore> makeStore(const std::string& folder) {
    if (folder.empty()) return std::make_unique<MemoryLocalStore>();
    return std::make_unique<FileLocalStore>(folder);
}

FixedDevice::Facts deviceFacts(double dpi) {
    FixedDevice::Facts facts;
    facts.dpi = dpi;
    return facts;
}
}  // namespace

// Members are built in the order the class declares them: uploader_ has to stand before queue_,
// which is handed it, and the folder is claimed before the queue is made on it.
HeadlessServices::HeadlessServices(const Clock& clock, const HeadlessServiceOptions& options)
    : store_(makeStore(options.storeFolder)),
      lock_(options.storeFolder.empty() ? nullptr
                                        : std::make_unique<StoreLock>(options.storeFolder)),
      queue_(options.storeFolder.empty()
                 ? nullptr
                 : std::make_unique<LocalAnalytics>(options.storeFolder, clock, uploader_)),
      sound_(clock),
      device_(deviceFacts(options.dpi)),
      random_(options.seed) {
    analytics_.forwardTo(queue_.get());
    installPlatformServices(
        {store_.get(), &sound_, &analytics_, &device_, &random_, &advertising_, &exports_});
}

// Unregisters before the members that the registry points at are destroyed.
HeadlessServices::~HeadlessServices() { removePlatformServices(); }

}  // namespace engine
