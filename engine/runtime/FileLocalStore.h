// The local store in a folder of the device: one JSON file per record, replaced atomically by
// writing a temporary file, syncing it, renaming it over the record and syncing the folder. Only
// regular files up to StoreFiles::kMaxRecordBytes are read; others are moved aside.
#pragma once

#include <string>

#include "engine/runtime/LocalStore.h"

namespace engine {

class FileLocalStore final : public LocalStore {
public:
    // Uses `folder` (created if missing) for every record.
    explicit FileLocalStore(std::string folder);

    const std::string& folder() const { return folder_; }
    // The file that holds a record: the name and path encoded so that no text can leave the folder.
    std::string fileFor(const std::string& name, const std::string& path) const;

    Bytes read(const std::string& name, const std::string& path) override;
    bool replace(const std::string& name, const std::string& path, const std::string& bytes,
                 WriteFailure& failure) override;
    bool keepAside(const std::string& name, const std::string& path, std::string& where) override;

private:
    std::string folder_;
};

}  // namespace engine
