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

HeadlessServices::HeadlessServices(const Clock& clock, const HeadlessServiceOptions& options)
    : store_(makeStore(options.storeFolder)),
      sound_(clock),
      device_(deviceFacts(options.dpi)),
      random_(options.seed) {
    Services& s = services();
    s.store = store_.get();
    s.sound = &sound_;
    s.analytics = &analytics_;
    s.device = &device_;
    s.random = &random_;
    s.advertising = &advertising_;
}

HeadlessServices::~HeadlessServices() {
    Services& s = services();
    s.store = nullptr;
    s.sound = nullptr;
    s.analytics = nullptr;
    s.device = nullptr;
    s.random = nullptr;
    s.advertising = nullptr;
}

}  // namespace engine
