/*
 * Builds a character from a body picture, a pair of socks and a pair of shoes, then dresses it
 * from a set of costume entries. A costume change goes one of two ways: a pair keeps its two
 * images and swaps their texture, while other parts get a picture of their own, found again by its
 * child name. The catalogue supplies sizes and places as fractions of the stage, the body or the
 * whole character. The children themselves, with the two stored pair names, are the record of what
 * is worn, and saving reads it back from them. The body must exist before anything can be put on.
 */
#include "com/customise/PindoCharacter.h"

#include <cctype>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "GameContext.h"
#include "com/customise/controls/DressingPartImage.h"
#include "com/customise/data/CostumeCatalogue.h"
#include "com/customise/events/DressingEvent.h"
#include "engine/assets/AssetStore.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Analytics.h"
#include "engine/runtime/Services.h"
#include "models/PindoFur.h"
#include "models/PlayerRoster.h"
#include "models/UserDataModel.h"
#include "models/UserModel.h"
#include "utils/AssetLoader.h"

namespace {

// Scales `object` uniformly so that it is `height` high.
void fitHeight(engine::Image& image, double height) {
    const engine::Texture* texture = image.texture();
    // A missing or zero-height texture leaves the scale alone, which also avoids dividing by zero.
    // Otherwise a texture 400 high fitted to a height of 100 gets scale 0.25.
    if (!texture || texture->height() <= 0) return;
    image.setScale(static_cast<float>(height / texture->height()));
}

// The costumes named so far as unwearable.
struct Reported {
    std::set<std::pair<std::string, std::string>> costumes;
};

// A costume that cannot be worn is named once per run in the remote log; the stored entry itself
// is left alone.
void reportUnwearable(const std::string& part, const std::string& value, const char* why) {
    Reported& reported = GameContext::current().part<Reported>();
    // emplace() reports false for a part and value already in the set, so repeats stop here.
    // Another value for the same part is still reported.
    if (!reported.costumes.emplace(part, value).second) return;
    if (engine::Analytics* analytics = engine::services().analytics) {
        analytics->error("PindoCharacter: cannot wear " + part + " \"" + value + "\": " + why);
    }
}

}  // namespace

// The costume set stays empty here, which makes initDressing() read the player's stored costumes
// instead.
PindoCharacter::PindoCharacter()
    : _bodyTexture(PindoFur::bodyTexture(PlayerRoster::getInstance().currentPlayer().colour)) {
    setName("pindo");
}

// With costumes passed in, the stored document is not consulted for dressing; save() still writes
// to it.
PindoCharacter::PindoCharacter(std::string bodyTexture, nlohmann::json costumes)
    : _bodyTexture(std::move(bodyTexture)), _costumes(std::move(costumes)) {
    setName("pindo");
}

// Gives the child name under which a part's picture is stored and looked up: "hat" becomes the
// prefix followed by "Hat". An empty part gives the bare prefix.
std::string PindoCharacter::partName(std::string_view part) {
    std::string name = PART_NAME_PREFIX;
    name += part;
    size_t first = std::char_traits<char>::length(PART_NAME_PREFIX);
    if (name.size() > first) {
        // toupper() is undefined for negative values, which a plain char may hold, hence the cast
        // to unsigned char.
        name[first] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[first])));
    }
    return name;
}

// The order matters: the pairs are placed by the body's size, and the costumes need the body and
// both pairs in place.
void PindoCharacter::init() {
    PreparedSprite::init();
    double stage = stageHeight();
    auto body = std::make_unique<engine::Image>(assetManager().assets().getTexture(_bodyTexture));
    body->setName(BODY_NAME);
    fitHeight(*body, BODY_HEIGHT * stage);
    _body = addChild(std::move(body));
    _socks =
        addPair(SOCKS_NAME, CostumeCatalogue::DEFAULT_SOCKS, SOCK_HEIGHT * stage, SOCKS_X, SOCKS_Y);
    _shoes =
        addPair(SHOES_NAME, CostumeCatalogue::DEFAULT_SHOES, SHOE_HEIGHT * stage, SHOES_X, SHOES_Y);
    initDressing();
}

// Needs _body to be set. The position and the gap between the two pictures are fractions of the
// body's width and height, so they follow its scale.
engine::Sprite* PindoCharacter::addPair(const char* name, const char* textureName, double height,
                                        double x, double y) {
    const engine::Texture* texture = assetManager().assets().getTexture(textureName);
    auto pair = std::make_unique<engine::Sprite>();
    pair->setName(name);
    // "sock1", "sock2", "shoe1", "shoe2": the group's name without its plural s.
    std::string single(name, std::char_traits<char>::length(name) - 1);
    for (int i = 0; i < 2; ++i) {
        auto picture = std::make_unique<engine::Image>(texture);
        picture->setName(single + std::to_string(i + 1));
        fitHeight(*picture, height);
        // The first picture sits at 0 and the second one step to the right: with a body 200 wide,
        // a step of 0.25 would put it at 50.
        picture->setX(static_cast<float>(i * PAIR_STEP * _body->width()));
        pair->addChild(std::move(picture));
    }
    pair->setPosition(static_cast<float>(x * _body->width()),
                      static_cast<float>(y * _body->height()));
    return addChild(std::move(pair));
}

// Does nothing before init() has made the body, or when either text is empty. A value that cannot
// be worn is reported and what is worn now stays on, because the old picture is removed only once
// the row and texture are found.
void PindoCharacter::update(const std::string& part, const std::string& value) {
    if (part.empty() || value.empty() || !_body) return;
    if (CostumeCatalogue::isPairPart(part)) {
        putOnPair(part, value);
        return;
    }
    const CostumeVO* row = CostumeCatalogue::find(part, value);
    if (!row) {
        reportUnwearable(part, value, "not in the catalogue");
        return;
    }
    if (const engine::Texture* texture = costumeTexture(part, value)) {
        putOnPicture(part, *row, *texture);
    }
}

const engine::Texture* PindoCharacter::costumeTexture(const std::string& part,
                                                      const std::string& value) const {
    const engine::AssetStore& assets = assetManager().assets();
    if (!assets.hasTexture(value)) {
        reportUnwearable(part, value, "no picture");
        return nullptr;
    }
    return assets.getTexture(value);
}

void PindoCharacter::putOnPicture(const std::string& part, const CostumeVO& row,
                                  const engine::Texture& texture) {
    // The old picture goes first, so that it neither widens the bounds measured in placePicture()
    // nor shares its name with the new one.
    removePicture(part);
    auto picture = std::make_unique<DressingPartImage>(&texture, row.name);
    picture->setName(partName(part));
    // The height is a fraction of the stage's height, so it must be set before the picture is
    // placed by its width and height.
    fitHeight(*picture, row.hAdj * stageHeight());
    DressingPartImage* added = addChild(std::move(picture));
    placePicture(part, row, *added);
    if (part == CostumeCatalogue::MUSTACHE) {
        // Specs are always drawn over a mustache.
        DressingPartImage* specs = partImage(CostumeCatalogue::SPECS);
        // Swapping trades the two depths: with specs at index 3 and the new mustache at 6, the
        // specs move to 6 and the mustache to 3. Specs put on later are added on top anyway.
        if (specs && getChildIndex(specs) < getChildIndex(added)) swapChildren(specs, added);
    }
    // Filled in after scaling and placing, since it copies the final position and scale. save()
    // reads the part and costume names from here.
    DressingPartInfo info;
    info.name = part;
    info.graphic = row.name;
    info.position = {added->x(), added->y()};
    info.scale = {added->scaleX(), added->scaleY()};
    added->setInfo(std::move(info));
}

void PindoCharacter::placePicture(const std::string& part, const CostumeVO& row,
                                  DressingPartImage& picture) {
    float w = picture.width(), h = picture.height();
    if (part == CostumeCatalogue::HAT) {
        // The horizontal factor shares out the spare width: 0 aligns left, 0.5 centres, 1 aligns
        // right. The vertical one lifts the hat above the top edge: a hat 80 high with factor 0.75
        // lands at y -60, and hatRise() then gives 60.
        picture.setPosition(static_cast<float>((_body->width() - w) * row.xAdj),
                            static_cast<float>(-h * row.yAdj));
        return;
    }
    // The whole character's width, the new picture still at the left edge.
    float characterWidth = getBounds(this).width;
    picture.setPosition(static_cast<float>((characterWidth - w) * row.xAdj),
                        static_cast<float>(_body->height() * row.yAdj));
}

// Takes pair parts only, as the default name must not be null for the comparison below. The
// default pair is accepted without a catalogue row.
void PindoCharacter::putOnPair(const std::string& part, const std::string& value) {
    const char* defaultName = CostumeCatalogue::defaultPairName(part);
    if (value != defaultName && !CostumeCatalogue::find(part, value)) {
        reportUnwearable(part, value, "not in the catalogue");
        return;
    }
    const engine::Texture* texture = costumeTexture(part, value);
    if (!texture) return;
    // Anything other than shoes is treated as socks.
    engine::Sprite* pair = part == CostumeCatalogue::SHOES ? _shoes : _socks;
    for (int i = 0; i < pair->numChildren(); ++i) {
        auto* picture = static_cast<engine::Image*>(pair->getChildAt(i));
        // Same size and place as the default pair: the new picture takes the old one's height.
        float height = picture->height();
        // A picture shown 60 high that gets a texture 240 high ends at scale 0.25, still 60 high.
        picture->setTexture(texture);
        fitHeight(*picture, height);
    }
    (part == CostumeCatalogue::SHOES ? _shoesName : _socksName) = value;
}

// A pair is never left bare: taking it off puts the default one back. Other parts lose their
// picture, and a part that is not worn is left as it is.
void PindoCharacter::removeCostume(const std::string& part) {
    if (!_body) return;
    if (const char* defaultName = CostumeCatalogue::defaultPairName(part)) {
        putOnPair(part, defaultName);
        return;
    }
    removePicture(part);
}

void PindoCharacter::removePicture(std::string_view part) {
    // The picture leaves the character at once, while its destruction is put off.
    if (DressingPartImage* picture = partImage(part)) engine::disposeLater(removeChild(picture));
}

// Gives null both when no child has the name and when the child is of another type.
DressingPartImage* PindoCharacter::partImage(std::string_view part) const {
    return dynamic_cast<DressingPartImage*>(getChildByName(partName(part)));
}

float PindoCharacter::hatRise() const {
    DressingPartImage* hat = partImage(CostumeCatalogue::HAT);
    return hat ? -hat->y() : 0.0f;
}

void PindoCharacter::initDressing() {
    // A copy: putting a costume on may not change the document, but nothing here relies on it.
    const nlohmann::json costumes =
        _costumes ? *_costumes : UserDataModel::getInstance().getPindoCostumes();
    // Without a usable set of costumes the character keeps its default socks and shoes.
    if (!costumes.is_object()) return;
    // Items come in key order, so pictures are layered by key, not by the order in which they were
    // chosen. A malformed entry is skipped without stopping the rest.
    for (const auto& [key, entry] : costumes.items()) {
        if (!entry.is_object()) continue;
        auto part = entry.find("part");
        auto value = entry.find("value");
        if (value == entry.end() || !value->is_string()) continue;
        // The entry's own part name wins over its key. Under the key "hat", an entry with the
        // value "cap" and no part text is put on as a hat.
        std::string partText =
            part != entry.end() && part->is_string() ? part->get<std::string>() : key;
        update(partText, value->get<std::string>());
    }
}

void PindoCharacter::save() {
    std::map<std::string, std::string> wearing;
    // Each costume type starts out empty, so a part taken off is passed on as empty instead of
    // being left out.
    for (const char* part : CostumeCatalogue::COSTUMES_TYPE) wearing[part] = "";
    std::vector<DressingPartInfo> worn;
    for (int i = 0; i < numChildren(); ++i) {
        if (auto* picture = dynamic_cast<DressingPartImage*>(getChildAt(i))) {
            wearing[picture->info().name] = picture->info().graphic;
            worn.push_back(picture->info());
        }
    }
    // The pairs are not DressingPartImage children, so the loop misses them. They go into the
    // saved map but not into the event's list.
    wearing[CostumeCatalogue::SHOES] = _shoesName;
    wearing[CostumeCatalogue::SOCKS] = _socksName;
    // One write, so that a stop mid-save leaves the old dressing or the new one, never neither.
    UserDataModel::getInstance().addPindoCostumes(wearing);
    DressingEvent event(std::move(worn));
    // Sent after the document has been updated, so listeners that read it find the new dressing.
    UserModel::getInstance().dispatchEvent(event);
}

// Takes off the costume pictures; the body, socks and shoes are not touched here.
void PindoCharacter::finish() {
    PreparedSprite::finish();
    for (const char* part : CostumeCatalogue::COSTUMES_TYPE) {
        if (CostumeCatalogue::isPicturePart(part)) removePicture(part);
    }
}

// Before the character is on a stage, the process's stage gives the height. With neither the
// result is 0, and pictures sized from it are scaled to nothing.
float PindoCharacter::stageHeight() const {
    if (engine::Stage* onStage = stage()) return onStage->stageHeight();
    engine::Stage* processStage = engine::services().stage;
    return processStage ? processStage->stageHeight() : 0.0f;
}
