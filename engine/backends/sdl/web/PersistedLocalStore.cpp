/*
 * Passes each call to the file store, and after a call that may have changed the folder asks the
 * page to save it.
 */
#include "engine/backends/sdl/web/PersistedLocalStore.h"

#include <emscripten.h>

#include <utility>

namespace engine {

namespace {
void persist() {
    EM_ASM({
        if (Module.persistStore) Module.persistStore();
    });
}
}  // namespace

PersistedLocalStore::PersistedLocalStore(std::string folder) : files_(std::move(folder)) {}

LocalStore::Bytes PersistedLocalStore::read(const std::string& name, const std::string& path) {
    return files_.read(name, path);
}

bool PersistedLocalStore::replace(const std::string& name, const std::string& path,
                                  const std::string& bytes, WriteFailure& failure) {
    // A failed write returns with `failure` as the file store left it, and requests no copy.
    if (!files_.replace(name, path, bytes, failure)) return false;
    persist();
    return true;
}

bool PersistedLocalStore::keepAside(const std::string& name, const std::string& path,
                                    std::string& where) {
    bool moved = files_.keepAside(name, path, where);
    // Requested whether or not the move succeeded; the caller still gets the move's own result.
    persist();
    return moved;
}

}  // namespace engine
