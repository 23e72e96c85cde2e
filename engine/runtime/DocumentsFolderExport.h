// Saves exported files into the user's documents folder, as the XDG user directories name it
// (XDG_DOCUMENTS_DIR in $XDG_CONFIG_HOME/user-dirs.dirs, else ~/.config/user-dirs.dirs), or into
// the home folder when none is named, as xdg-user-dir does. The file is written whole or not at
// all, like a store record.
#pragma once

#include <string>

#include "engine/runtime/FileExport.h"

namespace engine {

class DocumentsFolderExport final : public FileExport {
public:
    Result save(const std::string& fileName, const std::string& mediaType,
                const std::string& bytes) override;

    // The documents folder for `home` and `configHome` ($XDG_CONFIG_HOME, empty when unset);
    // empty when `home` is.
    static std::string documentsFolder(const std::string& home, const std::string& configHome);
};

}  // namespace engine
