/*
 * Applies the include rules to the project's own sources, where nothing may be found, and then to
 * small throwaway trees with one planted file each, where exactly the named rule, or none, must be
 * broken. The planted rows show that the rules do catch what they forbid, which gives the empty
 * result on the real sources its meaning.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "IncludeRules.h"
#include "TempFolder.h"

namespace fs = std::filesystem;

TEST(Layering, TheSourcesKeepEveryIncludeRule) {
    std::vector<IncludeRules::Violation> found = IncludeRules::violations(MATHSAPP_SOURCE_DIR);
    EXPECT_TRUE(found.empty()) << IncludeRules::describe(found);
}

TEST(Layering, APlantedIncludeBreaksItsRuleAndOnlyThatOne) {
    struct Case {
        const char* file;
        const char* include;
        const char* rule;  // empty: allowed
    };
    // Rows with an empty rule sit just across a border from forbidden ones: SDL_mixer is allowed
    // in engine/backends/ while SDL_ttf is refused in engine/text/.
    const Case cases[] = {
        {"engine/display/Planted.cpp", "\"views/App.h\"",
         "the engine includes only engine/ headers, never the game's"},
        {"engine/ui/Planted.h", "\"../../src/models/UserDataModel.h\"",
         "the engine includes only engine/ headers, never the game's"},
        {"engine/display/Planted.cpp", "\"engine/display/Sprite.h\"", ""},
        {"engine/runtime/Planted.cpp", "<SDL.h>", "only engine/backends/ includes SDL"},
        {"engine/text/Planted.h", "<SDL2/SDL_ttf.h>", "only engine/backends/ includes SDL"},
        {"engine/backends/sdl/Planted.cpp", "<SDL_mixer.h>", ""},
        {"src/models/Planted.cpp", "<SDL_image.h>", "the game reaches SDL only through the engine"},
        {"src/controls/Planted.cpp", "\"views/App.h\"", "controls never include views"},
        {"src/utils/Planted.h", "\"views/gameView/GameLauncher.h\"", "utils never include views"},
        {"src/utils/Planted.h", "\"utils/Fonts.h\"", ""},
        {"src/views/Planted.cpp", "\"views/App.h\"", ""},
        {"src/com/Planted.cpp", "<nlohmann/json.hpp>", ""},
        {"src/com/customise/Planted.cpp", "\"views/menu/MenuView.h\"",
         "the mascot and its editor never include the menu, which opens them"},
        {"src/views/menu/Planted.cpp", "\"com/customise/PindoDressingEditor.h\"", ""},
    };
    for (const Case& c : cases) {
        // A new root for each row, so that an earlier planted file can't add a second violation.
        TempFolder root;
        fs::create_directories(fs::path(root.path()) / fs::path(c.file).parent_path());
        TempFolder::write(root.path() + "/" + c.file,
                          std::string("#pragma once\n\n#include ") + c.include + "\n");
        std::vector<IncludeRules::Violation> found = IncludeRules::violations(root.path());
        if (*c.rule == '\0') {
            EXPECT_TRUE(found.empty()) << c.file << ' ' << IncludeRules::describe(found);
            continue;
        }
        // Exactly one violation also proves that no other rule fired. It has to be an ASSERT, as
        // found[0] would not exist in an empty list.
        ASSERT_EQ(found.size(), 1u) << c.file << ' ' << c.include;
        EXPECT_EQ(found[0].file, c.file);
        EXPECT_EQ(found[0].line, 3);
        EXPECT_EQ(found[0].include, c.include);
        EXPECT_EQ(found[0].rule, c.rule);
    }
}
