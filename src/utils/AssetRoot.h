// The folder of the packaged assets (the picture folders 1x and 2x, the fonts, the sounds) on this
// installation: every asset path of the game starts here.
#pragma once

#include <array>
#include <string>
#include <vector>

class AssetRoot {
public:
    // Points elsewhere, for tests; when it is set nothing else is looked at, so a mistyped
    // folder fails instead of quietly loading another one.
    static constexpr const char* VARIABLE = "PINDO_MATHS_ASSET_DIR";
    // From the program's folder: where an installation puts the assets, then the build tree's
    // folder (the program is built next to it).
    static constexpr std::array<const char*, 2> BESIDE_PROGRAM = {"../share/pindo-maths", "assets"};
    // What a folder must hold to be taken for the asset folder.
    static constexpr std::array<const char*, 4> CONTENTS = {"1x", "2x", "fonts", "sounds"};
    static constexpr const char* FAILURE_TITLE = "Pindo maths cannot start";

    // The asset folder of the run (the current engine context), found on first use from the
    // installation service's program folder and the environment. Throws std::runtime_error with the
    // not-found line when there is none.
    static const std::string& folder();
    // Looks now, before anything is drawn. When there is no asset folder, says where it looked
    // in one line on standard error (FAILURE_TITLE, then the not-found line) and through the
    // installation (a message box on a desktop, with the box's text) and answers false.
    static bool locate();

    // The folders looked at, in order: the variable's folder alone when it is set (`variable`
    // not null), else those beside `programFolder` (none when it is empty).
    static std::vector<std::string> candidates(const std::string& programFolder,
                                               const char* variable);
    // The first of `folders` that holds every one of CONTENTS, or "".
    static std::string firstAssetFolder(const std::vector<std::string>& folders);
    // One line naming every folder looked at (`fromVariable`: the one the variable named).
    static std::string notFoundMessage(const std::vector<std::string>& looked, bool fromVariable);
    // The same for a message box, a folder a line: a box does not wrap a long line.
    static std::string notFoundBoxText(const std::vector<std::string>& looked, bool fromVariable);
};
