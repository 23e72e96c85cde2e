// Hands a file the player asked for (a report to keep) to the platform: a desktop writes it into
// the user's documents folder, a browser offers it as a download. Nothing here is ever sent
// anywhere.
#pragma once

#include <string>

namespace engine {

class FileExport {
public:
    struct Result {
        bool saved = false;
        // Where the file went, for the player to find it, or why it could not be saved.
        std::string where;
    };

    virtual ~FileExport() = default;
    // Saves `bytes` as `fileName` (a plain name, no folders), of media type `mediaType`
    // ("text/csv"). Done, or failed and said why, before it returns.
    virtual Result save(const std::string& fileName, const std::string& mediaType,
                        const std::string& bytes) = 0;
};

}  // namespace engine
