// The dressing editor: the player buys costumes with coins and dresses the mascot. A strip of six
// category icons, a strip of that category's costumes (a coin mark on those not owned yet, a
// yellow tick on the one worn), the editor's own mascot, the coins and the tick that stores what
// the mascot wears and closes the editor. Built once; afterwards hidden and shown again.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "controls/PreparedSprite.h"
#include "engine/runtime/Handle.h"
#include "utils/GameStyle.h"

namespace engine {
class Button;
class DisplayObject;
class Image;
class Quad;
class ScrollContainer;
}  // namespace engine
class CoinsDisplay;
class PindoCharacter;
class AlertCostumePurchase;

class PindoDressingEditor : public PreparedSprite {
public:
    // Raised on the editor once its tick has saved the costumes and hidden it.
    static constexpr const char* DONE = "DRESSING_EDITOR_DONE";

    struct Category {
        int id;
        const char* name;
        const char* icon;
    };
    static constexpr std::array<Category, 6> CATEGORIES = {{
        {1, "hat", "icon-hat.png"},
        {2, "mustache", "icon-moustaches.png"},
        {3, "specs", "icon-spec.png"},
        {4, "tie", "icon-tie.png"},
        {5, "shoes", "icon-shoes.png"},
        {6, "socks", "icon-socks.png"},
    }};
    static constexpr const char* COIN_MARK = "coins.png";
    static constexpr const char* TICK_TEXTURE = "yellowTick.png";
    static constexpr const char* CONFIRM_TEXTURE = "yes.png";
    static constexpr const char* NOT_ENOUGH_COINS =
        "this one needs a few more coins. play a game to earn some!";
    static constexpr std::uint32_t BACKGROUND_COLOR = 0x8FD3F4;
    static constexpr std::uint32_t CATEGORY_BAND_COLOR = 0x4A2F8A;
    static constexpr std::uint32_t LIST_BAND_COLOR = GameStyle::EDITOR_PURPLE;

    PindoDressingEditor();

    void init() override;

    // Shows the current balance.
    void updateCoin();
    // Hiding takes the mascot's costumes off and clears the lists; showing again lists the hats
    // and dresses the mascot from the player document.
    void hide();
    void show();

    // The view to close together with the editor, or nullptr; whoever set it closes it when the
    // editor raises DONE.
    engine::DisplayObject* parentView() const { return _parentView; }
    void setParentView(engine::DisplayObject* parent) { _parentView = parent; }

    const std::string& selectedCategory() const { return _selectedCategory; }
    const std::string& selectedCostume() const { return _selectedCostume; }
    PindoCharacter* pindo() const { return _pindo; }

private:
    struct Cell {
        std::string name;
        int price;
        engine::Sprite* cell;
        engine::Button* picture;
        engine::Image* coinMark;
        engine::Handle tap;
    };

    void addBands();
    void addCategoryIcons();
    void addMascot();
    void addCoinsAndTick();
    void selectCategory(const std::string& category);
    void listCategory(const std::string& category);
    // A costume cell's side: a share of the stage width, but never taller than the list band.
    float cellSize() const;
    void addCell(const std::string& name, int price, bool owned);
    bool isOwned(const std::string& category, const std::string& name) const;
    void costumeTapped(std::size_t index);
    void askToBuy(std::size_t index);
    void purchaseAnswered(const std::string& name, const std::string& answer);
    void tryOnOrTakeOff(std::size_t index);
    void placeTick(Cell& cell);
    Cell* findCell(const std::string& name);
    void confirm();

    engine::ScrollContainer* _categories = nullptr;
    engine::ScrollContainer* _list = nullptr;
    std::vector<engine::Quad*> _categoryMarks;
    engine::Image* _tick = nullptr;
    PindoCharacter* _pindo = nullptr;
    CoinsDisplay* _coins = nullptr;
    std::vector<engine::Button*> _categoryButtons;
    std::vector<Cell> _cells;
    std::string _selectedCategory = CATEGORIES[0].name;
    std::string _selectedCostume;
    engine::DisplayObject* _parentView = nullptr;
    std::array<engine::Handle, CATEGORIES.size()> _categoryTaps;
    engine::Handle _confirm, _purchaseClosed;
};
