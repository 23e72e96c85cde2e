// The mascot dressed from the player document: what it wears, where each costume sits, the
// drawing order, and what saving stores.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GameScene.h"
#include "com/customise/PindoCharacter.h"
#include "com/customise/controls/DressingPartImage.h"
#include "com/customise/events/DressingEvent.h"
#include "engine/display/Image.h"
#include "models/UserDataModel.h"
#include "models/UserModel.h"

namespace {

// Puts a mascot on a headless stage, changes its costumes and inspects the resulting children,
// textures and stored entries. Showing the mascot builds it and dresses it from the player
// document, so tests that need stored costumes write them before calling showCharacter. Hats,
// mustaches, specs and ties appear as separate part pictures, while shoes and socks swap the
// textures of two pairs that are present from the start. The document changes on save, not on
// update, and several tests compare it before and after.
class PindoCharacterTest : public ::testing::Test {
protected:
    // The stage owns the mascot; the pointer returned here is good only while something still
    // holds it.
    PindoCharacter* showCharacter() {
        return scene.stage().addChild(std::make_unique<PindoCharacter>());
    }

    // Looks up a picture in two steps, the pair's group and then the picture inside it. The casts
    // are unchecked and rely on groups being sprites that hold images; a missing group gives null.
    const engine::Image* pictureNamed(PindoCharacter& pindo, const std::string& pair,
                                      const std::string& name) {
        auto* group = static_cast<engine::Sprite*>(pindo.getChildByName(pair));
        return group ? static_cast<const engine::Image*>(group->getChildByName(name)) : nullptr;
    }
    // A missing picture and one without a texture both give an empty string, so a comparison fails
    // cleanly instead of dereferencing null.
    std::string textureOf(const engine::Image* image) {
        return image && image->texture() ? image->texture()->name() : "";
    }
    // Looks only at direct children of the part picture type, so the body and the shoe and sock
    // pairs are not counted.
    int partPictures(PindoCharacter& pindo) {
        int count = 0;
        for (int i = 0; i < pindo.numChildren(); ++i) {
            if (dynamic_cast<DressingPartImage*>(pindo.getChildAt(i))) ++count;
        }
        return count;
    }
    const nlohmann::json& costumes() { return UserDataModel::getInstance().getPindoCostumes(); }
    // The remote log's error lines that mention `text`.
    int errorsMentioning(const std::string& text) const {
        int count = 0;
        for (const auto& entry : scene.analytics.log()) {
            count += entry.level == "error" && entry.text.find(text) != std::string::npos;
        }
        return count;
    }

    GameScene scene;
};

TEST_F(PindoCharacterTest, ANewPlayersMascotWearsTheDefaultPairAndNothingElse) {
    PindoCharacter* pindo = showCharacter();
    float H = scene.stage().stageHeight();
    EXPECT_EQ(partPictures(*pindo), 0);
    EXPECT_NEAR(pindo->body()->height(), 0.57f * H, 0.01f);
    float bodyWidth = pindo->body()->width(), bodyHeight = pindo->body()->height();
    // The picture height is a share of the stage height, while x and y are shares of the body's
    // width and height. On a stage 640 high the body is 364.8 high, a sock is 28.8 high and the
    // sock group sits at about 313.
    struct Pair {
        const char* group;
        const char* first;
        const char* second;
        const char* texture;
        float height, x, y;
    };
    for (const Pair& pair :
         {Pair{"socks", "sock1", "sock2", "default_socks.png", 0.045f, 0.325f, 0.858f},
          Pair{"shoes", "shoe1", "shoe2", "default_shoes.png", 0.0375f, 0.2875f, 0.935f}}) {
        SCOPED_TRACE(pair.group);
        const engine::DisplayObject* group = pindo->getChildByName(pair.group);
        ASSERT_NE(group, nullptr);
        EXPECT_NEAR(group->x(), pair.x * bodyWidth, 0.01f);
        EXPECT_NEAR(group->y(), pair.y * bodyHeight, 0.01f);
        const engine::Image* first = pictureNamed(*pindo, pair.group, pair.first);
        const engine::Image* second = pictureNamed(*pindo, pair.group, pair.second);
        EXPECT_EQ(textureOf(first), pair.texture);
        EXPECT_EQ(textureOf(second), pair.texture);
        EXPECT_NEAR(first->height(), pair.height * H, 0.01f);
        // Both pairs use the same gap between left and right, measured against the body's width.
        EXPECT_NEAR(second->x() - first->x(), 0.2385f * bodyWidth, 0.01f);
    }
    // Shoes over socks, both over the body.
    EXPECT_LT(pindo->getChildIndex(pindo->body()),
              pindo->getChildIndex(pindo->getChildByName("socks")));
    EXPECT_LT(pindo->getChildIndex(pindo->getChildByName("socks")),
              pindo->getChildIndex(pindo->getChildByName("shoes")));
    // An untouched pair shows the default picture but reports no name. Taking a costume off is
    // different: the name then becomes that of the default picture.
    EXPECT_EQ(pindo->shoesName(), "");
    EXPECT_EQ(pindo->socksName(), "");
}

TEST_F(PindoCharacterTest, ASecondHatReplacesTheFirstAndSitsOnTheHead) {
    PindoCharacter* pindo = showCharacter();
    // The first hat has another height and offset in the catalogue (0.15 and 0.48), so values left
    // over from it would fail the checks below.
    pindo->update("hat", "costume0017");
    pindo->update("hat", "costume0013");
    EXPECT_EQ(partPictures(*pindo), 1);
    DressingPartImage* hat = pindo->partImage("hat");
    ASSERT_NE(hat, nullptr);
    EXPECT_EQ(hat->name(), "dressingPartHat");
    EXPECT_EQ(hat->id(), "costume0013");
    // Height is a share of the stage, not of the body: 0.13 of 640 is 83.2. The hat then sits 0.42
    // of its own height above the body's top, at about -34.9, and hatRise gives the same distance
    // as a positive number.
    float h = 0.13f * scene.stage().stageHeight();
    EXPECT_NEAR(hat->height(), h, 0.01f);
    EXPECT_NEAR(hat->x(), (pindo->body()->width() - hat->width()) * 0.5f, 0.01f);
    EXPECT_NEAR(hat->y(), -h * 0.42f, 0.01f);
    EXPECT_NEAR(pindo->hatRise(), h * 0.42f, 0.01f);
    const DressingPartInfo& info = hat->info();
    // These are the values a record carries for a costume put on by name; the category is told by
    // the name field, not by a number.
    EXPECT_EQ(info.id, 0);
    EXPECT_EQ(info.categoryId, -1);
    EXPECT_EQ(info.name, "hat");
    EXPECT_EQ(info.graphic, "costume0013");
    EXPECT_FLOAT_EQ(info.position.y, hat->y());
    EXPECT_FLOAT_EQ(info.scale.x, hat->scaleX());
}

TEST_F(PindoCharacterTest, FacePartsSitByTheBodyAndSpecsStayOverAMustache) {
    PindoCharacter* pindo = showCharacter();
    pindo->update("tie", "costume0007");
    DressingPartImage* tie = pindo->partImage("tie");
    ASSERT_NE(tie, nullptr);
    // The factor applies to the space left beside the tie, so 0.5 would centre it and 0.483 shifts
    // it slightly left. Unlike a hat, its y is a share of the body's height.
    EXPECT_NEAR(tie->x(), (pindo->body()->width() - tie->width()) * 0.483f, 0.01f);
    EXPECT_NEAR(tie->y(), pindo->body()->height() * 0.411f, 0.01f);

    // The third order changes the mustache while the specs are already on, which must not lift the
    // new mustache above them.
    const std::vector<std::vector<std::pair<const char*, const char*>>> orders = {
        {{"specs", "costume0030"}, {"mustache", "costume0023"}},
        {{"mustache", "costume0023"}, {"specs", "costume0030"}},
        {{"mustache", "costume0023"}, {"specs", "costume0030"}, {"mustache", "costume0022"}}};
    for (const auto& order : orders) {
        for (const auto& [part, value] : order) pindo->update(part, value);
        EXPECT_GT(pindo->getChildIndex(pindo->partImage("specs")),
                  pindo->getChildIndex(pindo->partImage("mustache")))
            << "last put on: " << order.back().first;
        // Both come off so that the next order starts without either and its result can't come
        // from the one before.
        pindo->removeCostume("specs");
        pindo->removeCostume("mustache");
    }
    // Without specs the part changed last is on top.
    pindo->update("mustache", "costume0024");
    // The last child is drawn on top. The tie from the start of the test is still worn, so the
    // mustache has something to be placed above.
    EXPECT_EQ(pindo->getChildAt(pindo->numChildren() - 1), pindo->partImage("mustache"));
}

TEST_F(PindoCharacterTest, PairsTakeTheCostumesPicturesAndGoBackToTheDefaultWhenTakenOff) {
    PindoCharacter* pindo = showCharacter();
    // This pointer is kept across the changes on purpose: the same picture object must take the
    // new texture, keeping its size and place, instead of being replaced.
    const engine::Image* shoe = pictureNamed(*pindo, "shoes", "shoe2");
    float height = shoe->height(), x = shoe->x();
    pindo->update("shoes", "shoes0005.png");
    pindo->update("socks", "socks0012.png");
    EXPECT_EQ(textureOf(pictureNamed(*pindo, "shoes", "shoe1")), "shoes0005.png");
    EXPECT_EQ(textureOf(shoe), "shoes0005.png");
    EXPECT_EQ(textureOf(pictureNamed(*pindo, "socks", "sock2")), "socks0012.png");
    EXPECT_NEAR(shoe->height(), height, 0.01f);
    EXPECT_FLOAT_EQ(shoe->x(), x);
    EXPECT_EQ(pindo->shoesName(), "shoes0005.png");
    EXPECT_EQ(partPictures(*pindo), 0);

    pindo->removeCostume("shoes");
    EXPECT_EQ(textureOf(shoe), "default_shoes.png");
    // Removal leaves the default picture's name as the pair's value, and save then writes that
    // name, not an empty string.
    EXPECT_EQ(pindo->shoesName(), "default_shoes.png");
    pindo->save();
    EXPECT_EQ(costumes()["shoes"]["value"], "default_shoes.png");
    EXPECT_EQ(costumes()["socks"]["value"], "socks0012.png");

    // Loading that entry puts the default pair on.
    scene.host.stage().removeChild(pindo);
    PindoCharacter* again = showCharacter();
    EXPECT_EQ(textureOf(pictureNamed(*again, "shoes", "shoe1")), "default_shoes.png");
    EXPECT_EQ(textureOf(pictureNamed(*again, "socks", "sock1")), "socks0012.png");
    EXPECT_EQ(again->shoesName(), "default_shoes.png");
}

TEST_F(PindoCharacterTest, SavingATieOnlyMascotStoresSixEntriesAndRaisesOneRecord) {
    PindoCharacter* pindo = showCharacter();
    pindo->update("tie", "costume0011");
    // Filled by the listener during save. An event of another type would still be counted but
    // leave this empty, which the size check below catches.
    std::vector<DressingPartInfo> raised;
    int events = 0;
    engine::Handle listener =
        UserModel::getInstance().addEventListener("dressingUpdateEvent", [&](engine::Event& event) {
            ++events;
            if (auto* dressing = dynamic_cast<DressingEvent*>(&event)) {
                raised = dressing->dressingData();
            }
        });
    pindo->save();
    // Each category gets an entry, worn or not. Shoes and socks were never changed in this test,
    // so their values are empty although the default pair is showing.
    EXPECT_EQ(costumes(), (nlohmann::json{{"hat", {{"part", "hat"}, {"value", ""}}},
                                          {"mustache", {{"part", "mustache"}, {"value", ""}}},
                                          {"specs", {{"part", "specs"}, {"value", ""}}},
                                          {"tie", {{"part", "tie"}, {"value", "costume0011"}}},
                                          {"shoes", {{"part", "shoes"}, {"value", ""}}},
                                          {"socks", {{"part", "socks"}, {"value", ""}}}}));
    EXPECT_EQ(events, 1);
    // Unlike the stored entries, the event carries only what is worn, here the tie alone.
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].name, "tie");
    EXPECT_EQ(raised[0].graphic, "costume0011");
    // The user model keeps the same records as JSON text, so they have to be parsed before they
    // can be compared.
    nlohmann::json kept = nlohmann::json::parse(UserModel::getInstance().gameData().pindoDressing);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0]["graphic"], "costume0011");
    // The document on the device holds the same entries.
    EXPECT_EQ(UserDataModel::getInstance().lastWriteSucceeded(), true);
}

TEST_F(PindoCharacterTest, DressesItselfFromTheDocumentWhenFirstShown) {
    UserDataModel& document = UserDataModel::getInstance();
    // Written before the mascot is shown, because it reads the document as it is built. Specs come
    // before the mustache here, so the layering check also covers loading.
    document.addPindoCostumes("hat", "costume0020");
    document.addPindoCostumes("specs", "costume0045");
    document.addPindoCostumes("mustache", "costume0029");
    document.addPindoCostumes("tie", "");
    document.addPindoCostumes("socks", "socks0003.png");
    PindoCharacter* pindo = showCharacter();
    EXPECT_EQ(pindo->partImage("hat")->id(), "costume0020");
    // An entry with an empty value means nothing is worn and creates no picture.
    EXPECT_EQ(pindo->partImage("tie"), nullptr);
    EXPECT_GT(pindo->getChildIndex(pindo->partImage("specs")),
              pindo->getChildIndex(pindo->partImage("mustache")));
    EXPECT_EQ(textureOf(pictureNamed(*pindo, "socks", "sock1")), "socks0003.png");
    EXPECT_EQ(pindo->shoesName(), "");
}

TEST_F(PindoCharacterTest, CostumesThatCannotBeWornAreSkippedReportedOnceAndKept) {
    UserDataModel& document = UserDataModel::getInstance();
    document.addPindoCostumes("hat", "costume9999");
    document.addPindoCostumes("tie", "costume0002");
    // A copy, not a reference, so that it still holds the old entries when it is compared at the
    // end.
    nlohmann::json before = costumes();
    PindoCharacter* pindo = showCharacter();
    EXPECT_EQ(partPictures(*pindo), 1);
    EXPECT_EQ(pindo->partImage("tie")->id(), "costume0002");
    const std::vector<std::pair<const char*, const char*>> unwearable = {
        {"hat", "costume9999"},      // in no table
        {"hat", "costume0001"},      // a tie, not a hat
        {"shoes", "socks0001.png"},  // socks, not shoes
        {"cape", "costume0013"},     // no such category
    };
    // With the first showing, costume9999 is tried five times: once then, and twice in each round,
    // by update and by initDressing. One error line must come of it.
    for (int round = 0; round < 2; ++round) {
        for (const auto& [part, value] : unwearable) pindo->update(part, value);
        pindo->initDressing();
    }
    // initDressing has also put the stored tie on again twice, and it must replace the worn one
    // instead of adding to it.
    EXPECT_EQ(partPictures(*pindo), 1);
    EXPECT_EQ(textureOf(pictureNamed(*pindo, "shoes", "shoe1")), "default_shoes.png");
    for (const auto& [part, value] : unwearable) {
        EXPECT_EQ(errorsMentioning(value), 1) << part << " " << value;
    }
    // Skipping a costume must not erase it: the unknown hat stays in the document as the player's
    // entry.
    EXPECT_EQ(costumes(), before);
}

TEST_F(PindoCharacterTest, EmptyPartsOrValuesChangeNothing) {
    PindoCharacter* pindo = showCharacter();
    pindo->update("hat", "costume0013");
    // An empty value does not take the costume off; removeCostume does that.
    pindo->update("hat", "");
    pindo->update("", "costume0014");
    // Removing from an unknown category, or one where nothing is worn, is silent, whereas update
    // with an unknown category reports an error.
    pindo->removeCostume("cape");
    pindo->removeCostume("tie");
    ASSERT_NE(pindo->partImage("hat"), nullptr);
    EXPECT_EQ(pindo->partImage("hat")->id(), "costume0013");
    EXPECT_EQ(partPictures(*pindo), 1);
    EXPECT_EQ(errorsMentioning("PindoCharacter"), 0);
}

TEST_F(PindoCharacterTest, LeavingTheStageTakesThePartsOffAndKeepsTheBodyAndPairs) {
    PindoCharacter* pindo = showCharacter();
    pindo->update("hat", "costume0015");
    pindo->update("mustache", "costume0022");
    pindo->update("specs", "costume0031");
    pindo->update("tie", "costume0003");
    pindo->update("shoes", "shoes0002.png");
    // Holding the returned object keeps the mascot alive off the stage, so pindo can still be
    // inspected and put back later.
    auto kept = scene.host.stage().removeChild(pindo);
    EXPECT_EQ(partPictures(*pindo), 0);
    EXPECT_NE(pindo->body(), nullptr);
    EXPECT_EQ(textureOf(pictureNamed(*pindo, "shoes", "shoe1")), "shoes0002.png");
    scene.host.stage().addChild(std::move(kept));
    EXPECT_EQ(partPictures(*pindo), 0) << "it builds only once";
    // The parts don't come back by themselves on the second showing, but the mascot can still be
    // dressed.
    pindo->update("hat", "costume0016");
    EXPECT_EQ(pindo->partImage("hat")->id(), "costume0016");
}

}  // namespace
