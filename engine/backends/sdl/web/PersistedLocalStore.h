// The local store of a web page: a FileLocalStore in emscripten's file system, whose folder the
// page mirrors into IndexedDB. Every write that reached the folder asks the page to copy it
// there (the page's persistStore), which it does in the background, one copy at a time.
#pragma once

#include <string>

#include "engine/runtime/FileLocalStore.h"
#include "engine/runtime/LocalStore.h"

namespace engine {

class PersistedLocalStore final : public LocalStore {
public:
    explicit PersistedLocalStore(std::string folder);

    Bytes read(const std::string& name, const std::string& path) override;
    bool replace(const std::string& name, const std::string& path, const std::string& bytes,
                 WriteFailure& failure) override;
    bool keepAside(const std::string& name, const std::string& path, std::string& where) override;

private:
    FileLocalStore files_;
};

}  // namespace engine
