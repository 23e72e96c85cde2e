// The mascot: the undressed body, a pair of socks and a pair of shoes it always wears, and up to
// four costume pictures (hat, mustache, specs, tie) over them. It builds itself the first time it
// is put on the stage and dresses itself from the player document then (or from the costumes it
// was given); afterwards it changes only through update, removeCostume and initDressing.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "controls/PreparedSprite.h"

namespace engine {
class Image;
class Texture;
}  // namespace engine
struct CostumeVO;
class DressingPartImage;

class PindoCharacter : public PreparedSprite {
public:
    static constexpr const char* BODY_NAME = "pindoBody";
    static constexpr const char* SOCKS_NAME = "socks";
    static constexpr const char* SHOES_NAME = "shoes";
    static constexpr const char* PART_NAME_PREFIX = "dressingPart";

    // Sizes as fractions of the stage height, positions as fractions of the body's size.
    static constexpr double BODY_HEIGHT = 0.57;
    static constexpr double SOCK_HEIGHT = 0.045;
    static constexpr double SHOE_HEIGHT = 0.0375;
    static constexpr double PAIR_STEP = 0.2385;
    static constexpr double SOCKS_X = 0.325, SOCKS_Y = 0.858;
    static constexpr double SHOES_X = 0.2875, SHOES_Y = 0.935;

    // The Pindo of the child playing: their fur, dressed from their player document.
    PindoCharacter();
    // Another child's Pindo: the body picture of their fur, dressed in `costumes` (costume
    // entries as a player document holds them).
    PindoCharacter(std::string bodyTexture, nlohmann::json costumes);

    // "dressingPart" and the category with its first letter upper-cased ("dressingPartHat").
    static std::string partName(std::string_view part);

    // Puts on costume `value` of category `part`. Ignored when either is empty, before the
    // character is built, and for a costume that is not in its category's table or has no
    // picture (reported once to the remote log).
    void update(const std::string& part, const std::string& value);
    // Takes off what is worn in `part`; shoes and socks go back to the default pair.
    void removeCostume(const std::string& part);
    // Puts on every costume entry of the player document (or of the costumes given) that has a
    // value.
    void initDressing();
    // Stores what is worn as the six costume entries of the player document, in one write, and
    // raises the dressing list on the player state model.
    void save();
    // Builds the body and the default pairs, then dresses the character from the player document.
    void init() override;
    // Takes the four costume pictures off; the body and the pairs stay, to be dressed again.
    void finish() override;

    // What the pairs show now: empty until a pair is put on or taken off.
    const std::string& shoesName() const { return _shoesName; }
    const std::string& socksName() const { return _socksName; }
    // The costume picture worn in `part`, or nullptr.
    DressingPartImage* partImage(std::string_view part) const;
    // How far the worn hat reaches above the top of the body (0 without a hat).
    float hatRise() const;
    engine::Image* body() const { return _body; }

private:
    engine::Sprite* addPair(const char* name, const char* textureName, double height, double x,
                            double y);
    void putOnPicture(const std::string& part, const CostumeVO& row,
                      const engine::Texture& texture);
    void placePicture(const std::string& part, const CostumeVO& row, DressingPartImage& picture);
    void putOnPair(const std::string& part, const std::string& value);
    void removePicture(std::string_view part);
    const engine::Texture* costumeTexture(const std::string& part, const std::string& value) const;
    float stageHeight() const;

    std::string _bodyTexture;
    std::optional<nlohmann::json> _costumes;
    engine::Image* _body = nullptr;
    engine::Sprite* _socks = nullptr;
    engine::Sprite* _shoes = nullptr;
    std::string _shoesName, _socksName;
};
