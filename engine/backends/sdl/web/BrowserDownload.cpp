#include "engine/backends/sdl/web/BrowserDownload.h"

#include <emscripten.h>

namespace engine {

namespace {
// True once the page has handed the bytes to the browser as a download of that name.
bool download(const std::string& fileName, const std::string& mediaType, const std::string& bytes) {
    return EM_ASM_INT(
               {
                   return Module.download(UTF8ToString($0), UTF8ToString($1),
                                          HEAPU8.subarray($2, $2 + $3));
               },
               fileName.c_str(), mediaType.c_str(), bytes.data(), bytes.size()) != 0;
}
}  // namespace

FileExport::Result BrowserDownload::save(const std::string& fileName, const std::string& mediaType,
                                         const std::string& bytes) {
    if (fileName.empty() || fileName.find('/') != std::string::npos) {
        return {false, "not a file name: " + fileName};
    }
    if (!download(fileName, mediaType, bytes)) return {false, "the browser refused the download"};
    return {true, "your downloads, " + fileName};
}

}  // namespace engine
