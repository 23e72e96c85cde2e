/*
 * Walks the engine and src folders of a source tree, picks the include directives out of each C++
 * file and matches them against a table of folder rules. Files are gathered and sorted first, then
 * scanned in turn, all adding to one list that can be turned into text. Lines are read as plain
 * text with no preprocessing, so an include under a false #if counts too.
 */
#include "IncludeRules.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace {

struct Rule {
    const char* says;
    const char* folder;   // the files it governs, relative to the root
    const char* forbids;  // a pattern over the include as written
    const char* exempt;   // files under this folder may (empty: none may)
};

// Matches <SDL.h>, <SDL_ttf.h> and "SDL2/SDL.h", but not <SDLfoo.h>.
const char* const SDL = R"(^[<"](SDL2?/|SDL[_.]))";

// Rules add up: "SDL.h" in quotes under engine/ui/ breaks the first two. The final slash of a
// folder keeps src/com/ from also governing a src/common/.
const Rule RULES[] = {
    {"the engine includes only engine/ headers, never the game's", "engine/", R"(^"(?!engine/))",
     ""},
    {"only engine/backends/ includes SDL", "engine/", SDL, "engine/backends/"},
    {"the game reaches SDL only through the engine", "src/", SDL, ""},
    {"controls never include views", "src/controls/", R"(^"views/)", ""},
    {"utils never include views", "src/utils/", R"(^"views/)", ""},
    {"the mascot and its editor never include the menu, which opens them", "src/com/",
     R"(^"views/menu/)", ""},
};

bool isSource(const fs::path& file) {
    const std::string extension = file.extension().string();
    return extension == ".h" || extension == ".hpp" || extension == ".cpp";
}

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

void check(const std::string& relative, const std::string& include, int line,
           std::vector<IncludeRules::Violation>& found) {
    for (const Rule& rule : RULES) {
        if (!startsWith(relative, rule.folder)) continue;
        // Every text starts with an empty prefix, so without the first test an empty exemption
        // would let all files through.
        if (*rule.exempt && startsWith(relative, rule.exempt)) continue;
        if (std::regex_search(include, std::regex(rule.forbids))) {
            found.push_back({relative, line, include, rule.says});
        }
    }
}

void scanFile(const fs::path& root, const fs::path& file,
              std::vector<IncludeRules::Violation>& found) {
    static const std::regex directive(R"(^\s*#\s*include\s*([<"][^>"]*[>"]))");
    // Forward slashes on every platform, as the folders in the table are written.
    const std::string relative = fs::relative(file, root).generic_string();
    std::ifstream in(file);
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        std::smatch match;
        // The captured text keeps its opening quote or bracket, which the patterns are anchored
        // on.
        if (std::regex_search(text, match, directive)) check(relative, match[1], line, found);
    }
}

}  // namespace

std::vector<IncludeRules::Violation> IncludeRules::violations(const std::string& root) {
    std::vector<fs::path> files;
    for (const char* top : {"engine", "src"}) {
        if (!fs::is_directory(fs::path(root) / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(root) / top)) {
            if (entry.is_regular_file() && isSource(entry.path())) files.push_back(entry.path());
        }
    }
    // Directory iteration has no set order; sorting makes the report repeatable.
    std::sort(files.begin(), files.end());
    std::vector<Violation> found;
    for (const fs::path& file : files) scanFile(root, file, found);
    return found;
}

std::string IncludeRules::describe(const std::vector<Violation>& found) {
    std::ostringstream text;
    for (const Violation& v : found) {
        text << v.file << ':' << v.line << ": " << v.include << " breaks: " << v.rule << '\n';
    }
    return text.str();
}
