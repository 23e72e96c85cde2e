/*
 * Finds the folder that holds the packaged assets and remembers it for the engine context.
 * candidates() lists where to look, firstAssetFolder() tests those places in order, and folder()
 * keeps the first match or throws. locate() runs the same search at program start and turns the
 * exception into a message and a false result. The two text builders take the same candidate list,
 * so both reports name the same places.
 */
#include "utils/AssetRoot.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "engine/runtime/EngineContext.h"
#include "engine/runtime/Installation.h"
#include "engine/runtime/Services.h"

namespace {

namespace fs = std::filesystem;

// Kept by the engine context: the program's start looks before any game context exists.
struct Found {
    // Empty until a search succeeds. A failure is not remembered, so the next call searches again.
    std::optional<std::string> folder;
};

std::optional<std::string>& found() {
    return engine::EngineContext::current().part<Found>().folder;
}

std::string programFolder() {
    const engine::Installation* installation = engine::services().installation;
    // An empty name leaves candidates() with no folders unless the variable is set, and the
    // messages then ask for the variable.
    return installation ? installation->programFolder() : "";
}

bool holdsAssets(const fs::path& folder) {
    std::error_code error;
    for (const char* part : AssetRoot::CONTENTS) {
        // The error_code overload makes a path that cannot be examined count as no directory
        // instead of throwing.
        if (!fs::is_directory(folder / part, error)) return false;
    }
    return true;
}

}  // namespace

const std::string& AssetRoot::folder() {
    if (!found()) {
        const char* variable = std::getenv(VARIABLE);
        std::vector<std::string> looked = candidates(programFolder(), variable);
        std::string folder = firstAssetFolder(looked);
        if (folder.empty()) throw std::runtime_error(notFoundMessage(looked, variable != nullptr));
        found() = folder;
    }
    return *found();
}

bool AssetRoot::locate() {
    try {
        folder();
        return true;
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "%s: %s\n", FAILURE_TITLE, error.what());
        if (const engine::Installation* installation = engine::services().installation) {
            const char* variable = std::getenv(VARIABLE);
            // The list is built again because the exception carries only the one-line text, while
            // the box needs the folders one by one.
            installation->showStartFailure(
                FAILURE_TITLE,
                notFoundBoxText(candidates(programFolder(), variable), variable != nullptr));
        }
        return false;
    }
}

std::vector<std::string> AssetRoot::candidates(const std::string& programFolder,
                                               const char* variable) {
    // A variable set to an empty text still counts as set: the list is then one empty name, not an
    // empty list.
    if (variable) return {variable};
    if (programFolder.empty()) return {};
    std::vector<std::string> folders;
    for (const char* beside : BESIDE_PROGRAM) {
        // Normalising works on the text alone: "/opt/game/bin" with "../share/pindo-maths" becomes
        // "/opt/game/share/pindo-maths".
        folders.push_back((fs::path(programFolder) / beside).lexically_normal().string());
    }
    return folders;
}

std::string AssetRoot::firstAssetFolder(const std::vector<std::string>& folders) {
    for (const std::string& folder : folders) {
        // An empty name is passed over, since joining "1x" to it would test the working directory.
        if (!folder.empty() && holdsAssets(folder)) return folder;
    }
    return "";
}

std::string AssetRoot::notFoundMessage(const std::vector<std::string>& looked, bool fromVariable) {
    std::string message = "no asset folder (one holding 1x, 2x, fonts and sounds) was found";
    if (looked.empty()) return message + "; set " + VARIABLE + " to the folder";
    message += "; looked in ";
    for (std::size_t i = 0; i < looked.size(); ++i) {
        // Two folders read "a and b", three "a, b and c".
        if (i > 0) message += i + 1 == looked.size() ? " and " : ", ";
        // An empty name is shown as a pair of quotes so that it stays visible in the sentence.
        message += looked[i].empty() ? "\"\"" : looked[i];
    }
    if (fromVariable) message += std::string(" (named by ") + VARIABLE + ")";
    return message;
}

std::string AssetRoot::notFoundBoxText(const std::vector<std::string>& looked, bool fromVariable) {
    std::string text = "No asset folder (one holding 1x, 2x, fonts and sounds) was found.\n\n";
    if (looked.empty()) return text + "Set " + VARIABLE + " to the folder.";
    text +=
        fromVariable ? std::string("Looked in the folder ") + VARIABLE + " names:" : "Looked in:";
    for (const std::string& folder : looked) text += "\n" + (folder.empty() ? "\"\"" : folder);
    return text;
}
