// The file export of a web page: the browser downloads the file under its name, into the folder
// it keeps downloads in (or asks the player where, as the browser is set).
#pragma once

#include <string>

#include "engine/runtime/FileExport.h"

namespace engine {

class BrowserDownload final : public FileExport {
public:
    Result save(const std::string& fileName, const std::string& mediaType,
                const std::string& bytes) override;
};

}  // namespace engine
