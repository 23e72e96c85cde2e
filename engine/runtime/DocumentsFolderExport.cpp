/*
 * Saves bytes as a file in the user's documents folder. save() checks the name, derives the folder
 * from HOME and XDG_CONFIG_HOME, creates it if missing and leaves the write itself to
 * StoreFiles::replace. A step that fails ends the save there, and its reason travels back in the
 * result.
 */
#include "engine/runtime/DocumentsFolderExport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/runtime/StoreFiles.h"

namespace engine {

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable reads as empty, since a std::string must not be built from a null pointer.
    return value ? value : "";
}

// The value of XDG_DOCUMENTS_DIR in a user-dirs.dirs file: "$HOME/Documents" or an absolute
// path, in double quotes; empty when the file names none.
std::string namedFolder(const std::string& file, const std::string& home) {
    std::ifstream dirs(file);
    for (std::string line; std::getline(dirs, line);) {
        const std::string key = "XDG_DOCUMENTS_DIR=\"";
        // The key must open the line, so a commented-out entry does not match; the first line that
        // matches decides the answer.
        if (line.rfind(key, 0) != 0 || line.back() != '"') continue;
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        // With home "/home/user", "$HOME/Documents" loses its first five characters and becomes
        // "/home/user/Documents".
        if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
        if (value.empty() || value.front() != '/') return "";
        return value;
    }
    return "";
}

// The name is joined to the folder as text, so a slash or a dot name could lead somewhere other
// than a file in it, and a NUL would cut the path short in system calls.
bool safeName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

}  // namespace

std::string DocumentsFolderExport::documentsFolder(const std::string& home,
                                                   const std::string& configHome) {
    if (home.empty()) return "";
    const std::string config = configHome.empty() ? home + "/.config" : configHome;
    std::string named = namedFolder(config + "/user-dirs.dirs", home);
    // A folder named as the home folder itself means "no documents folder" to xdg-user-dirs.
    return named.empty() ? home : named;
}

FileExport::Result DocumentsFolderExport::save(const std::string& fileName, const std::string&,
                                               const std::string& bytes) {
    if (!safeName(fileName)) return {false, "not a file name: " + fileName};
    const std::string folder = documentsFolder(environment("HOME"), environment("XDG_CONFIG_HOME"));
    if (folder.empty()) return {false, "no home folder to save into"};
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return {false, "cannot make " + folder + ": " + error.message()};
    const std::string path = folder + "/" + fileName;
    StoreFiles::Failure failure;
    if (!StoreFiles::replace(folder, path, bytes, failure)) return {false, failure.message};
    return {true, path};
}

}  // namespace engine
