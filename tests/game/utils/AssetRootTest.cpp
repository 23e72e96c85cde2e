/*
 * Checks where the game looks for its asset folder, which folder it accepts, and what it says when
 * none is found. AssetRoot::candidates() lists the places, firstAssetFolder() takes the first one
 * that holds all the required parts, and locate() does both for the running program and reports a
 * failure. The search is tried on real folders in a temporary installation tree, while the
 * messages are compared as plain text. For the failure report, an installation that records its
 * calls stands in for the screen, and the environment variable is removed for the length of the
 * test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/EngineContext.h"
#include "engine/runtime/Installation.h"
#include "engine/runtime/Services.h"
#include "utils/AssetRoot.h"

namespace {

namespace fs = std::filesystem;

// An installation tree under a fresh temporary folder: prefix/bin holds the program.
class InstallTree : public ::testing::Test {
protected:
    InstallTree() {
        // mkdtemp writes the name it chose over the six X's, so it needs the string's own buffer,
        // and pattern holds the real path afterwards.
        std::string pattern = testing::TempDir() + "asset-root-XXXXXX";
        prefix = mkdtemp(pattern.data()) ? pattern : "";
        fs::create_directories(bin());
    }
    ~InstallTree() override {
        // The form with an error code does not throw on a failed removal, which would end the
        // program if it happened in a destructor.
        std::error_code ignored;
        fs::remove_all(prefix, ignored);
    }
    std::string bin() const { return prefix + "/bin"; }
    std::string installed() const { return prefix + "/share/pindo-maths"; }
    std::string built() const { return bin() + "/assets"; }
    // A folder with the given parts of an asset folder.
    static void fill(const std::string& folder, const std::vector<std::string>& parts) {
        fs::create_directories(folder);
        // Folders that already exist are left as they are, so a second call can add parts to a
        // folder filled earlier.
        for (const std::string& part : parts) fs::create_directories(folder + "/" + part);
    }

    std::string prefix;
    // What an earlier test found is not looked at.
    engine::EngineContext context;
};

TEST(AssetRootCandidates, TheVariableAloneElseBesideTheProgram) {
    // The share folder is found one level up from the program's, so /usr/games also leads to
    // /usr/share. A variable that is set replaces both places, even when it is empty, and with
    // neither a variable nor a program folder there is nowhere to look.
    const struct {
        const char* programFolder;
        const char* variable;
        std::vector<std::string> looked;
    } cases[] = {
        {"/usr/bin", nullptr, {"/usr/share/pindo-maths", "/usr/bin/assets"}},
        {"/usr/games", nullptr, {"/usr/share/pindo-maths", "/usr/games/assets"}},
        {"/home/ann/pindo/build", "/srv/assets", {"/srv/assets"}},
        {"/usr/bin", "", {""}},
        {"", nullptr, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AssetRoot::candidates(c.programFolder, c.variable), c.looked)
            << c.programFolder << " / " << (c.variable ? c.variable : "(unset)");
    }
}

TEST_F(InstallTree, TheInstalledFolderComesBeforeTheBuildTreesAndIncompleteOnesArePassedOver) {
    std::vector<std::string> looked = AssetRoot::candidates(bin(), nullptr);
    EXPECT_EQ(AssetRoot::firstAssetFolder(looked), "");

    fill(built(), {"1x", "2x", "fonts", "sounds"});
    EXPECT_EQ(AssetRoot::firstAssetFolder(looked), built());
    // An installation that lost its sounds is no asset folder.
    fill(installed(), {"1x", "2x", "fonts"});
    EXPECT_EQ(AssetRoot::firstAssetFolder(looked), built());
    // Adds only the missing part. The installed folder is now complete and wins over the build
    // tree's, which is still there, so the order of the candidates decides.
    fill(installed(), {"sounds"});
    EXPECT_EQ(AssetRoot::firstAssetFolder(looked), installed());
}

TEST(AssetRootMessage, NamesEveryFolderLookedAt) {
    EXPECT_EQ(AssetRoot::notFoundMessage({"/usr/share/pindo-maths", "/usr/bin/assets"}, false),
              "no asset folder (one holding 1x, 2x, fonts and sounds) was found; looked in "
              "/usr/share/pindo-maths and /usr/bin/assets");
    // The flag says that the folder came from the variable, which the message then names. With no
    // folders at all it tells the user to set the variable instead.
    EXPECT_EQ(AssetRoot::notFoundMessage({"/srv/assets"}, true),
              "no asset folder (one holding 1x, 2x, fonts and sounds) was found; looked in "
              "/srv/assets (named by PINDO_MATHS_ASSET_DIR)");
    EXPECT_EQ(AssetRoot::notFoundMessage({}, false),
              "no asset folder (one holding 1x, 2x, fonts and sounds) was found; set "
              "PINDO_MATHS_ASSET_DIR to the folder");
}

TEST(AssetRootMessage, TheBoxPutsEachFolderOnALineOfItsOwn) {
    EXPECT_EQ(AssetRoot::notFoundBoxText({"/srv/assets"}, true),
              "No asset folder (one holding 1x, 2x, fonts and sounds) was found.\n\n"
              "Looked in the folder PINDO_MATHS_ASSET_DIR names:\n/srv/assets");
    EXPECT_EQ(AssetRoot::notFoundBoxText({}, false),
              "No asset folder (one holding 1x, 2x, fonts and sounds) was found.\n\n"
              "Set PINDO_MATHS_ASSET_DIR to the folder.");
}

// Registers itself as the engine's installation for its lifetime and keeps what would have been
// shown on the screen.
class RecordingInstallation : public engine::Installation {
public:
    explicit RecordingInstallation(std::string folder) : folder_(std::move(folder)) {
        engine::services().installation = this;
    }
    ~RecordingInstallation() override { engine::services().installation = nullptr; }
    std::string programFolder() const override { return folder_; }
    void showStartFailure(const std::string& title, const std::string& message) const override {
        shown.push_back(title + ": " + message);
    }
    // Mutable because showStartFailure() is const and still has to record.
    mutable std::vector<std::string> shown;

private:
    std::string folder_;
};

// Takes the variable out of the environment for its life and puts it back after, so the tests
// that follow in the same process still find the assets.
class WithoutVariable {
public:
    WithoutVariable() {
        // Copied into a string before unsetenv, since the pointer from getenv need not stay valid
        // once the environment changes.
        if (const char* value = std::getenv(AssetRoot::VARIABLE)) _value = value;
        unsetenv(AssetRoot::VARIABLE);
    }
    ~WithoutVariable() {
        if (_value) setenv(AssetRoot::VARIABLE, _value->c_str(), 1);
    }

private:
    // Empty when the variable was not set, which differs from being set to an empty text: only in
    // the second case is it put back.
    std::optional<std::string> _value;
};

TEST_F(InstallTree, NoAssetFolderIsSaidOnceOnStandardErrorAndOnceOnTheScreen) {
    // The variable the test runner sets would otherwise be all that is looked at.
    WithoutVariable without;
    // Both candidates fail, each in its own way: the installed folder lacks fonts and sounds, and
    // the build tree's does not exist.
    fill(installed(), {"1x", "2x"});
    RecordingInstallation installation(bin());

    testing::internal::CaptureStderr();
    EXPECT_FALSE(AssetRoot::locate());
    std::string printed = testing::internal::GetCapturedStderr();

    std::string line =
        "Pindo maths cannot start: " + AssetRoot::notFoundMessage({installed(), built()}, false);
    // Compared in full, so a second line or any other output on standard error fails the test.
    EXPECT_EQ(printed, line + "\n");
    EXPECT_EQ(installation.shown,
              std::vector<std::string>{"Pindo maths cannot start: No asset folder (one holding "
                                       "1x, 2x, fonts and sounds) was found.\n\nLooked in:\n" +
                                       installed() + "\n" + built()});
    // After a failed search, asking for the folder throws instead of returning an empty path.
    EXPECT_THROW(AssetRoot::folder(), std::runtime_error);
}

}  // namespace
