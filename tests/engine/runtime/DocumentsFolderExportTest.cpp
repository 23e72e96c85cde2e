// The documents folder as the XDG user directories name it, and an export written whole there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "TempFolder.h"
#include "engine/runtime/DocumentsFolderExport.h"

namespace {

void writeDirs(const std::string& config, const std::string& text) {
    std::filesystem::create_directories(config);
    // The temporary stream closes at the end of this statement, so the text is on file before the
    // caller reads it. An earlier file there is replaced.
    std::ofstream(config + "/user-dirs.dirs") << text;
}

TEST(DocumentsFolderExport, TheFolderComesFromUserDirsElseTheHomeFolder) {
    TempFolder folder;
    const std::string home = folder.path();
    EXPECT_EQ(engine::DocumentsFolderExport::documentsFolder(home, ""), home) << "no file";
    writeDirs(home + "/.config",
              "# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
              "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n");
    // With an empty config folder the file is sought in .config under home, and $HOME in it stands
    // for the home passed in.
    EXPECT_EQ(engine::DocumentsFolderExport::documentsFolder(home, ""), home + "/Papers");
    writeDirs(home + "/other", "XDG_DOCUMENTS_DIR=\"/srv/docs\"\n");
    // The .config file still names Papers, so this shows that a given config folder wins over it.
    EXPECT_EQ(engine::DocumentsFolderExport::documentsFolder(home, home + "/other"), "/srv/docs");
    writeDirs(home + "/odd", "XDG_DOCUMENTS_DIR=\"relative/docs\"\n");
    EXPECT_EQ(engine::DocumentsFolderExport::documentsFolder(home, home + "/odd"), home)
        << "a relative folder is not taken";
    EXPECT_EQ(engine::DocumentsFolderExport::documentsFolder("", ""), "");
}

TEST(DocumentsFolderExport, SavesTheBytesThereAndRefusesANameWithAFolder) {
    TempFolder folder;
    setenv("HOME", folder.path().c_str(), 1);
    // save takes no folder, so it depends on the environment. A config folder set on the machine
    // would lead it away from the file written below.
    unsetenv("XDG_CONFIG_HOME");
    writeDirs(folder.path() + "/.config", "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n");
    engine::DocumentsFolderExport exports;
    // Nothing here creates Documents, so the save has to.
    engine::FileExport::Result saved = exports.save("report.csv", "text/csv", "a,b\r\n");
    ASSERT_TRUE(saved.saved) << saved.where;
    EXPECT_EQ(saved.where, folder.path() + "/Documents/report.csv");
    std::ifstream file(saved.where);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "a,b\r\n");
    // The name must be a plain file name: separators, the empty name and the parent folder are
    // each refused.
    for (const char* bad : {"../escape.csv", "a/b.csv", "", ".."}) {
        EXPECT_FALSE(exports.save(bad, "text/csv", "x").saved) << bad;
    }
    // From Documents, "../escape.csv" would land exactly here.
    EXPECT_FALSE(std::filesystem::exists(folder.path() + "/escape.csv"));
}

}  // namespace
