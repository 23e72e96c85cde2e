// The asset store over descriptors written for the case, and over the real built folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "AssetFolders.h"
#include "engine/assets/AssetStore.h"

namespace {

namespace fs = std::filesystem;

// Each case runs on a fresh fixture object, so the folder, the factory's load count and the store
// all start anew and nothing is carried from one case to the next.
class AssetStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The running case's name goes into the folder's name, so different cases can run at the
        // same time without writing over each other's atlas.json.
        dir = fs::temp_directory_path() /
              ("asset_store_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was stopped before TearDown leaves its folder behind. Removing it first
        // matters because copy_file fails when page.png is already there.
        fs::remove_all(dir);
        fs::create_directories(dir);
        // A real 4 x 4 page: the fake factory reads the size from its header.
        fs::copy_file(asset_test::assetDir() + "/fonts/RobotoFont.png", dir / "page.png");
        // Loading the page once here gives the cases a width to compare with. It also counts as
        // one load on the shared factory, so a case that checks factory.loads starts from 1, not
        // 0.
        pageSide = factory.loadPage((dir / "page.png").string(), true)->width();
    }
    void TearDown() override { fs::remove_all(dir); }

    // The stream is a temporary that is destroyed at the end of the statement, so the text is
    // flushed and closed before loadFolder reads it. Opening it again cuts off the former content,
    // which lets a case write several descriptors in turn.
    void write(const std::string& json) { std::ofstream(dir / "atlas.json") << json; }
    // Wraps the given entries in a descriptor with exactly one page. Page 0 is therefore the one
    // valid index, and an entry that says page 1 points past the end of the list.
    std::string descriptor(const std::string& textures) {
        return R"({"format": 1, "scale": 1, "pages": [{"file": "page.png"}], "textures": {)" +
               textures + "}}";
    }

    fs::path dir;
    int pageSide = 0;
    asset_test::HeaderTextureFactory factory;
    engine::AssetStore store;
};

TEST_F(AssetStoreTest, HandsOutTexturesWithTheirRegionAndScale) {
    write(descriptor(R"("a.png": {"page": 0, "x": 2, "y": 4, "width": 10, "height": 20})"));
    // The scale of 2 divides the size handed out but not the region: a region of 10 by 20 page
    // pixels gives a texture of 5 by 10 units, while region() still reports 20 for the height.
    ASSERT_TRUE(store.loadFolder(dir.string(), factory, 2));
    const engine::Texture* t = store.getTexture("a.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->name(), "a.png");
    EXPECT_EQ(t->region().x, 2);
    EXPECT_EQ(t->region().height, 20);
    EXPECT_FLOAT_EQ(t->width(), 5);
    EXPECT_FLOAT_EQ(t->height(), 10);
    EXPECT_EQ(t->page()->width(), pageSide);
}

TEST_F(AssetStoreTest, FlipBookIsEveryNameWithThePrefixInNameOrder) {
    // The frames are written as 0002, 0000, 0001 so that a store which kept the order of the
    // descriptor would fail. "runner" and "ru" are near misses for the prefixes asked for below.
    write(descriptor(R"("run 0002": {"page": 0, "x": 0, "y": 0, "width": 1, "height": 1},
                        "run 0000": {"page": 0, "x": 0, "y": 0, "width": 1, "height": 1},
                        "run 0001": {"page": 0, "x": 0, "y": 0, "width": 1, "height": 1},
                        "runner":   {"page": 0, "x": 0, "y": 0, "width": 1, "height": 1},
                        "ru":       {"page": 0, "x": 0, "y": 0, "width": 1, "height": 1},
                        "walk 0000": {"page": 0, "x": 0, "y": 0, "width": 1, "height": 1})"));
    ASSERT_TRUE(store.loadFolder(dir.string(), factory, 1));
    // The space at the end belongs to the prefix: it lets in the three numbered frames and keeps
    // "runner" out.
    auto frames = store.getTextures("run ");
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0]->name(), "run 0000");
    EXPECT_EQ(frames[1]->name(), "run 0001");
    EXPECT_EQ(frames[2]->name(), "run 0002");
    // Without the space "runner" matches too, which makes four. "ru" stays out because it is
    // shorter than the prefix.
    EXPECT_EQ(store.getTextures("run").size(), 4u);
    EXPECT_TRUE(store.getTextures("jump").empty());
}

TEST_F(AssetStoreTest, MissingPictureIsNullAndReportedOnce) {
    write(descriptor(R"("a.png": {"page": 0, "x": 0, "y": 0, "width": 1, "height": 1})"));
    ASSERT_TRUE(store.loadFolder(dir.string(), factory, 1));
    ::testing::internal::CaptureStderr();
    // Both lookups run under one capture, so a second report would land in the same text.
    EXPECT_EQ(store.getTexture("b.png"), nullptr);
    EXPECT_EQ(store.getTexture("b.png"), nullptr);
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("b.png"), std::string::npos);
    // The first and the last place of the name are the same only when it occurs once. If it were
    // absent both would be npos and also equal, which is why the line before must hold too.
    EXPECT_EQ(said.find("b.png"), said.rfind("b.png")) << said;
}

TEST_F(AssetStoreTest, DamagedFolderAddsNothing) {
    // The damage ranges from text that is no JSON, through a page file that does not exist, to
    // single bad entries: a page index past the list, a region wider than the page, a negative x,
    // a zero width and a number given as a string. The entry "ok.png" is sound but stands beside a
    // bad one, so it shows that a folder is taken whole or not at all.
    const std::string cases[] = {
        "not json",
        R"({"pages": [], "textures": []})",
        R"({"pages": [{"file": "missing.png"}], "textures": {}})",
        descriptor(R"("a.png": {"page": 1, "x": 0, "y": 0, "width": 1, "height": 1})"),
        descriptor(R"("a.png": {"page": 0, "x": 0, "y": 0, "width": 100000, "height": 1})"),
        descriptor(R"("a.png": {"page": 0, "x": -1, "y": 0, "width": 1, "height": 1})"),
        descriptor(R"("ok.png": {"page": 0, "x": 0, "y": 0, "width": 1, "height": 1},
                      "a.png": {"page": 0, "x": 0, "y": 0, "width": 0, "height": 1})"),
        descriptor(R"("a.png": {"page": 0, "x": "0", "y": 0, "width": 1, "height": 1})"),
    };
    for (const std::string& json : cases) {
        write(json);
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(store.loadFolder(dir.string(), factory, 1)) << json;
        EXPECT_FALSE(::testing::internal::GetCapturedStderr().empty()) << json;
        // The same store goes through all the cases, so a single texture left behind by one of
        // them would also show in those after it.
        EXPECT_EQ(store.size(), 0u) << json;
    }
    ::testing::internal::CaptureStderr();
    // Here the folder itself is absent. The message must name the descriptor that was looked for.
    EXPECT_FALSE(store.loadFolder((dir / "nowhere").string(), factory, 1));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("atlas.json"), std::string::npos);
}

TEST_F(AssetStoreTest, ReloadingReplacesAndClearEmpties) {
    write(descriptor(R"("a.png": {"page": 0, "x": 0, "y": 0, "width": 1, "height": 1})"));
    ASSERT_TRUE(store.loadFolder(dir.string(), factory, 1));
    write(descriptor(R"("a.png": {"page": 0, "x": 0, "y": 0, "width": 3, "height": 1},
                        "b.png": {"page": 0, "x": 0, "y": 0, "width": 1, "height": 1})"));
    ASSERT_TRUE(store.loadFolder(dir.string(), factory, 1));
    // The width was 1 in the first descriptor and is 3 in the second, so this tells a replaced
    // entry from one that was merely kept.
    EXPECT_EQ(store.getTexture("a.png")->region().width, 3);
    EXPECT_EQ(store.names(), (std::vector<std::string>{"a.png", "b.png"}));
    store.clear();
    EXPECT_EQ(store.size(), 0u);
}

TEST_F(AssetStoreTest, AnOnDemandPageLoadsWhenOneOfItsPicturesIsFirstAskedFor) {
    fs::copy_file(dir / "page.png", dir / "later.png");
    // Page 0 is loaded with the folder, while pages 1 and 2 give their size and wait. The file
    // gone.png does not exist, yet loadFolder must succeed: that only comes to light when its
    // picture is asked for.
    write(R"({"format": 1, "scale": 1, "pages": [{"file": "page.png"},
                 {"file": "later.png", "width": 4, "height": 4, "onDemand": true},
                 {"file": "gone.png", "width": 4, "height": 4, "onDemand": true}],
              "textures": {"now.png": {"page": 0, "x": 0, "y": 0, "width": 1, "height": 1},
                           "later.png": {"page": 1, "x": 1, "y": 1, "width": 2, "height": 2},
                           "later2.png": {"page": 1, "x": 0, "y": 0, "width": 1, "height": 1},
                           "gone.png": {"page": 2, "x": 0, "y": 0, "width": 1, "height": 1}}})");
    ASSERT_TRUE(store.loadFolder(dir.string(), factory, 2));
    const std::string now = (dir / "page.png").string(), later = (dir / "later.png").string();
    EXPECT_EQ(factory.loads, 2) << "the size read in SetUp, then the page needed at once";
    EXPECT_EQ(store.residentPages(), std::vector<std::string>{now});
    EXPECT_TRUE(store.hasTexture("later.png")) << "known before its page is loaded";

    const engine::Texture* t = store.getTexture("later.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->region().x, 1);
    EXPECT_FLOAT_EQ(t->width(), 1);
    EXPECT_EQ(t->page()->width(), pageSide);
    // Both "later" pictures lie on page 1, which the lookup above has already loaded, so the count
    // checked next stays at 3.
    EXPECT_EQ(store.getTextures("later").size(), 2u);
    EXPECT_EQ(factory.loads, 3) << "each page loads once";
    EXPECT_EQ(store.residentPages(), (std::vector<std::string>{now, later}));

    ::testing::internal::CaptureStderr();
    EXPECT_EQ(store.getTexture("gone.png"), nullptr);
    EXPECT_EQ(store.getTexture("gone.png"), nullptr);
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("cannot be loaded for \"gone.png\""), std::string::npos) << said;
    // The second search starts one character after the first hit, so finding nothing means the
    // message was written once although the picture was asked for twice.
    EXPECT_EQ(said.find("cannot be loaded", said.find("cannot be loaded") + 1), std::string::npos)
        << "reported once: " << said;
}

TEST_F(AssetStoreTest, AnOnDemandPageWithoutItsSizeIsADamagedFolder) {
    // The file page.png exists and could be loaded. What damages the folder is the missing width
    // and height, which a page that waits must declare.
    write(R"({"format": 1, "scale": 1, "pages": [{"file": "page.png", "onDemand": true}],
              "textures": {"a.png": {"page": 0, "x": 0, "y": 0, "width": 1, "height": 1}}})");
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(store.loadFolder(dir.string(), factory, 1));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("without its size"), std::string::npos);
    EXPECT_EQ(store.size(), 0u);
}

TEST(AssetStoreOnBuiltFolderTest, LoadsThePagesNeededAtOnceAndEveryOtherOnlyWhenAskedFor) {
    // No SetUp runs for this case, so the factory counts from 0 and its loads can be compared
    // directly with the number of page files.
    asset_test::HeaderTextureFactory factory;
    engine::AssetStore store;
    ASSERT_TRUE(store.loadFolder(asset_test::folder(2), factory, 2));
    int pages = 0;
    for (const auto& entry : fs::directory_iterator(asset_test::folder(2))) {
        // The comparison adds 1 for a .png and 0 for anything else, such as the descriptor.
        pages += entry.path().extension() == ".png";
    }
    const int atOnce = factory.loads;
    EXPECT_LT(atOnce, pages) << "the costumes' pages wait for the dressing editor";
    EXPECT_EQ(static_cast<int>(store.residentPages().size()), atOnce);
    EXPECT_FALSE(store.getTextures("costume").empty());
    EXPECT_GT(factory.loads, atOnce) << "asking for the costumes loaded their pages";
    // Asking for each name brings in the pages still waiting. The count after it can equal the
    // number of files only if each page holds at least one named picture and none was loaded
    // twice.
    for (const std::string& name : store.names()) EXPECT_NE(store.getTexture(name), nullptr);
    EXPECT_EQ(factory.loads, pages) << "every page loads once";
    EXPECT_GT(store.size(), 150u);
}

}  // namespace
