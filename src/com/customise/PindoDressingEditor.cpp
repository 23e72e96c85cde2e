/*
 * Lets the player browse costumes by category, buy them and try them on the mascot. Picking a
 * category rebuilds the list strip. A tap on a cell then either opens the purchase prompt or
 * toggles the costume, and a completed purchase ends in that same toggle. Choices are written into
 * the player data's costume entries as they are made, and each new listing reads those entries to
 * find what is worn. The closing tick has the mascot save, then hides the editor. The views are
 * owned by the display tree; the members that point at them are plain pointers, so whatever
 * empties the list must also reset the cells and the tick.
 */
#include "com/customise/PindoDressingEditor.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "com/customise/PindoCharacter.h"
#include "com/customise/data/CostumeCatalogue.h"
#include "controls/CoinsDisplay.h"
#include "engine/assets/AssetStore.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/ui/UiEvents.h"
#include "models/UserDataModel.h"
#include "utils/AssetLoader.h"
#include "utils/GameStyle.h"
#include "utils/SoundManager.h"
#include "utils/ViewHelper.h"
#include "views/popups/AlertCostumePurchase.h"
#include "views/popups/NotEnoughCoinsAlert.h"

namespace {
// Fractions of the stage height.
constexpr float kCategoryBandHeight = 0.1f, kListBandHeight = 0.16f, kHatRoom = 0.08f;
// Fractions of the stage width.
constexpr float kCategoryCellWidth = 0.19f, kCellSize = 0.27f, kCellGap = 0.025f;
constexpr float kMarkInset = 0.012f;
// Factors for ViewHelper, passed together with the stage width.
constexpr double kIconFactor = 0.14, kMarkFactor = 0.08, kConfirmFactor = 0.15;
constexpr float kPictureShare = 0.8f;  // of the cell
constexpr float kCellFill = 0.95f;     // of the list band's height, at most
constexpr float kCoinsSize = 16;
constexpr std::uint32_t kCellColor = 0x9575D0;

// Both helpers read the stage through the view, so they work only while the view is on the stage.
float stageWidth(const engine::DisplayObject& view) { return view.stage()->stageWidth(); }
float stageHeight(const engine::DisplayObject& view) { return view.stage()->stageHeight(); }

// `width` is the stage width that `factor` applies to. With no texture the image is still made,
// just not scaled, so callers get an object in either case.
std::unique_ptr<engine::Image> picture(const char* name, float width, double factor) {
    const engine::Texture* texture = AssetLoader::getInstance().assets().getTexture(name);
    auto image = std::make_unique<engine::Image>(texture);
    if (texture) {
        image->setScale(
            static_cast<float>(ViewHelper::getScaleToFactor(width, texture->width(), factor)));
    }
    // These marks lie over a cell's button and must not take the taps meant for it.
    image->setTouchable(false);
    return image;
}
}  // namespace

PindoDressingEditor::PindoDressingEditor() { setName("pindoDressingEditor"); }

// The order matters: addMascot measures the room above the coin counter, so the counter must exist
// by then, and selectCategory uses the category marks, the list and the mascot.
void PindoDressingEditor::init() {
    PreparedSprite::init();
    addBands();
    addCategoryIcons();
    addCoinsAndTick();
    addMascot();
    selectCategory(CATEGORIES[0].name);
    updateCoin();
}

// Children added later are drawn on top, so the background goes in first, then the two colour
// bands, then the scrolling strips that lie over them.
void PindoDressingEditor::addBands() {
    const float width = stageWidth(*this), height = stageHeight(*this);
    auto background = std::make_unique<engine::Quad>(width, height, BACKGROUND_COLOR);
    background->setName("editorBackground");
    addChild(std::move(background));
    auto categoryBand =
        std::make_unique<engine::Quad>(width, height * kCategoryBandHeight, CATEGORY_BAND_COLOR);
    addChild(std::move(categoryBand))->setTouchable(false);
    auto listBand =
        std::make_unique<engine::Quad>(width, height * kListBandHeight, LIST_BAND_COLOR);
    listBand->setY(height * kCategoryBandHeight);
    addChild(std::move(listBand))->setTouchable(false);

    auto categories =
        std::make_unique<engine::ScrollContainer>(width, height * kCategoryBandHeight);
    categories->setName("editorCategories");
    categories->content()->setLayout(engine::Layout::horizontal());
    _categories = addChild(std::move(categories));
    auto list = std::make_unique<engine::ScrollContainer>(width, height * kListBandHeight);
    list->setName("editorCostumes");
    list->setY(height * kCategoryBandHeight);
    engine::Layout layout = engine::Layout::horizontal(width * kCellGap);
    layout.verticalAlign = engine::VerticalAlign::Middle;
    layout.paddingLeft = layout.paddingRight = width * kCellGap;
    list->content()->setLayout(layout);
    // The content gets the full band height so that middle alignment has something to centre the
    // cells in; they fill at most 95% of it.
    list->content()->setHeight(height * kListBandHeight);
    _list = addChild(std::move(list));
}

void PindoDressingEditor::addCategoryIcons() {
    const float width = stageWidth(*this) * kCategoryCellWidth;
    const float height = stageHeight(*this) * kCategoryBandHeight;
    const float inset = stageWidth(*this) * kMarkInset;
    for (std::size_t i = 0; i < CATEGORIES.size(); ++i) {
        auto cell = std::make_unique<engine::Sprite>();
        // Starting one inset down and being one inset shorter, the mark ends exactly at the band's
        // lower edge. As it has the list band's colour, the chosen category seems to run into the
        // list below.
        auto mark =
            std::make_unique<engine::Quad>(width - 2 * inset, height - inset, LIST_BAND_COLOR);
        mark->setPosition(inset, inset);
        mark->setTouchable(false);
        mark->setVisible(false);
        // Marks are pushed in the order of CATEGORIES, and selectCategory relies on the shared
        // index.
        _categoryMarks.push_back(cell->addChild(std::move(mark)));
        auto icon = ViewHelper::getIconButton(CATEGORIES[i].icon, stageWidth(*this), kIconFactor);
        icon->setName(std::string("category_") + CATEGORIES[i].name);
        icon->setPosition((width - icon->width()) / 2, (height - icon->height()) / 2);
        engine::Button* button = cell->addChild(std::move(icon));
        const std::string category = CATEGORIES[i].name;
        _categoryTaps[i] = button->addEventListener(
            engine::kEventTriggered,
            [this, category](engine::Event&) { selectCategory(category); });
        _categoryButtons.push_back(button);
        _categories->addItem(std::move(cell));
    }
    _categories->content()->arrange();
}

void PindoDressingEditor::addMascot() {
    auto pindo = std::make_unique<PindoCharacter>();
    pindo->setName("editorPindo");
    // The mascot builds its body when it is put on the stage, so it has to be added before it is
    // measured below.
    _pindo = addChild(std::move(pindo));
    const float top = stageHeight(*this) * (kCategoryBandHeight + kListBandHeight + kHatRoom);
    // Smaller where its feet would crowd the coin counter below.
    const float room = _coins->y() - stageWidth(*this) * GameStyle::MENU_MARGIN - top;
    // Measured in the mascot's own coordinates, so the lowest edge is right even when a hat
    // reaches above the origin: y -40 and height 540 put the feet at 500. With 400 of room the
    // scale becomes 0.8; a mascot that fits is never enlarged.
    const engine::Rect own = _pindo->getBounds(_pindo);
    const float feet = own.y + own.height;
    if (feet > room) _pindo->setScale(room / feet);
    // Only the body's width counts for the centring, so a wide costume does not push the mascot
    // sideways.
    const float bodyWidth = _pindo->body() ? _pindo->body()->width() * _pindo->scaleX() : 0;
    _pindo->setPosition((stageWidth(*this) - bodyWidth) / 2, top);
}

void PindoDressingEditor::addCoinsAndTick() {
    const float width = stageWidth(*this), height = stageHeight(*this);
    const float margin = width * GameStyle::MENU_MARGIN;
    auto coins = std::make_unique<CoinsDisplay>(kCoinsSize, false, true, false);
    coins->setName("editorCoins");
    _coins = addChild(std::move(coins));
    _coins->display();
    // Placed from the bottom margin upwards, using the height the counter has after display().
    // addMascot later takes this y as its lower limit.
    _coins->setPosition(margin, height - margin - _coins->height());
    auto tick = ViewHelper::getIconButton(CONFIRM_TEXTURE, width, kConfirmFactor);
    tick->setName("editorTick");
    tick->setPosition(width - margin - tick->width(), height - margin - tick->height());
    _confirm =
        addChild(std::move(tick))
            ->addEventListener(engine::kEventTriggered, [this](engine::Event&) { confirm(); });
}

void PindoDressingEditor::updateCoin() {
    // The counter is null until init has run; a call before that does nothing.
    if (_coins) _coins->display();
}

void PindoDressingEditor::selectCategory(const std::string& category) {
    for (std::size_t i = 0; i < CATEGORIES.size(); ++i) {
        _categoryMarks[i]->setVisible(category == CATEGORIES[i].name);
    }
    listCategory(category);
}

// Rebuilds the strip for one category and marks the costume worn in it. It also runs from init and
// show, so the sound is heard then too.
void PindoDressingEditor::listCategory(const std::string& category) {
    _selectedCategory = category;
    SoundManager::getInstance().playSoundOnceById("NextButton");
    _list->content()->removeChildren();
    _cells.clear();
    // The old tick sat in one of the removed cells. Null makes addCell create a new one with the
    // first cell.
    _tick = nullptr;
    for (const CostumeVO& row : CostumeCatalogue::tableFor(category)) {
        addCell(row.name, row.price, isOwned(category, row.name));
    }
    _list->content()->arrange();
    _list->setHorizontalScrollPosition(0);
    const nlohmann::json& entries = UserDataModel::getInstance().getPindoCostumes();
    auto entry = entries.find(category);
    // find gives end() when the entries are not an object, so missing data simply leaves the list
    // without a tick.
    if (entry == entries.end() || !entry->is_object()) return;
    const std::string worn = entry->value("value", "");
    Cell* cell = worn.empty() ? nullptr : findCell(worn);
    // A stored name without a row in this table has no cell; the default shoes and socks are such
    // names.
    if (!cell) return;
    placeTick(*cell);
    _pindo->update(category, worn);
}

float PindoDressingEditor::cellSize() const {
    // On a 1536 x 2048 stage the width allows 414.7 and the band 311.3, so the side is 311.3.
    return std::min(stageWidth(*this) * kCellSize,
                    stageHeight(*this) * kListBandHeight * kCellFill);
}

void PindoDressingEditor::addCell(const std::string& name, int price, bool owned) {
    const float width = stageWidth(*this);
    const float size = cellSize();
    auto cell = std::make_unique<engine::Sprite>();
    cell->setName("costumeCell");
    auto background = std::make_unique<engine::Quad>(size, size, kCellColor);
    background->setTouchable(false);
    cell->addChild(std::move(background));

    auto button = std::make_unique<engine::Button>();
    button->clearStyleProvider();
    button->setName("costume_" + name);
    if (const engine::Texture* texture = AssetLoader::getInstance().assets().getTexture(name)) {
        // Fits the picture into 80% of the cell and keeps its proportions: in a cell of 300 the
        // box is 240, and a 400 x 100 texture gets min(0.6, 2.4) = 0.6, so 240 x 60.
        const float scale = std::min(size * kPictureShare / texture->width(),
                                     size * kPictureShare / texture->height());
        auto image = std::make_unique<engine::Image>(texture);
        image->setScale(scale);
        // A flat hat is too thin for a child's finger: the picture sits in a fingertip's area.
        const float width = std::max(texture->width() * scale, GameStyle::MIN_TOUCH);
        const float height = std::max(texture->height() * scale, GameStyle::MIN_TOUCH);
        button->setIcon(std::move(image));
        button->setContentAlign(engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
        button->setWidth(width);
        button->setHeight(height);
        button->setPosition((size - width) / 2, (size - height) / 2);
    }
    engine::Button* picture = cell->addChild(std::move(button));

    // The local `picture` hides the helper of the same name, hence the `::`. `width` is the stage
    // width again here, not the button's width from the block above.
    auto mark = ::picture(COIN_MARK, width, kMarkFactor);
    mark->setName("coinMark");
    mark->setPosition(0, size - mark->height());
    // More than decoration: costumeTapped reads this visibility to decide between buying and
    // wearing, so it must match ownership.
    mark->setVisible(!owned);
    engine::Image* coinMark = cell->addChild(std::move(mark));

    engine::Sprite* added = _list->addItem(std::move(cell));
    // One tick serves the whole list. It starts hidden in the first cell, and placeTick moves it
    // from there.
    if (!_tick) {
        auto tick = ::picture(TICK_TEXTURE, width, kMarkFactor);
        tick->setName("yellowTick");
        tick->setVisible(false);
        _tick = added->addChild(std::move(tick));
    }
    // The listener keeps an index, because a pointer into _cells would dangle once the vector
    // grows.
    const std::size_t index = _cells.size();
    _cells.push_back({name, price, added, picture, coinMark, {}});
    _cells.back().tap = picture->addEventListener(
        engine::kEventTriggered, [this, index](engine::Event&) { costumeTapped(index); });
}

bool PindoDressingEditor::isOwned(const std::string& category, const std::string& name) const {
    const nlohmann::json& purchases = UserDataModel::getInstance().getPurchasedCostumes();
    auto list = purchases.find(category);
    // A category without a purchase list counts as nothing owned, so its costumes all show the
    // coin mark.
    if (list == purchases.end() || !list->is_array()) return false;
    return std::find(list->begin(), list->end(), name) != list->end();
}

// The pointer refers into _cells and is valid only until the list is next rebuilt or cleared.
PindoDressingEditor::Cell* PindoDressingEditor::findCell(const std::string& name) {
    auto found = std::find_if(_cells.begin(), _cells.end(),
                              [&](const Cell& cell) { return cell.name == name; });
    return found == _cells.end() ? nullptr : &*found;
}

void PindoDressingEditor::costumeTapped(std::size_t index) {
    SoundManager::getInstance().playSoundOnceById("NextButton");
    if (_cells[index].coinMark->visible()) {
        askToBuy(index);
    } else {
        tryOnOrTakeOff(index);
    }
}

void PindoDressingEditor::askToBuy(std::size_t index) {
    const Cell& cell = _cells[index];
    auto prompt = std::make_unique<AlertCostumePurchase>(_selectedCategory, cell.name,
                                                         std::to_string(cell.price));
    // The name is captured rather than the index, and purchaseAnswered looks it up again, so a
    // rebuilt list cannot lead to the wrong cell. An event without an answer counts as NO.
    const std::string name = cell.name;
    _purchaseClosed =
        prompt->addEventListener(AlertCostumePurchase::CLOSED, [this, name](engine::Event& event) {
            const std::string* answer = event.dataAs<std::string>();
            purchaseAnswered(name, answer ? *answer : AlertCostumePurchase::NO);
        });
    engine::PopUpManager::addPopUp(std::move(prompt));
}

void PindoDressingEditor::purchaseAnswered(const std::string& name, const std::string& answer) {
    SoundManager& sound = SoundManager::getInstance();
    if (answer != AlertCostumePurchase::YES) {
        sound.playSoundOnceById("BackButton");
        return;
    }
    sound.playSoundOnceById("NextButton");
    Cell* cell = findCell(name);
    if (!cell) return;
    UserDataModel& data = UserDataModel::getInstance();
    // Coins equal to the price are enough: 600 buys a costume at 600.
    if (data.getCoins() < cell->price) {
        NotEnoughCoinsAlert::show(NOT_ENOUGH_COINS, LIST_BAND_COLOR);
        return;
    }
    sound.playSoundOnceById("CheckOut");
    // From here on, a tap on this cell goes to tryOnOrTakeOff instead of the prompt.
    cell->coinMark->setVisible(false);
    data.buyCostume(_selectedCategory, name, cell->price);
    tryOnOrTakeOff(static_cast<std::size_t>(cell - _cells.data()));
    updateCoin();
}

// Toggles a costume. With "costume0013" stored for "hat", tapping it again empties the value and
// takes the hat off, while tapping "costume0014" overwrites the entry and changes the hat.
void PindoDressingEditor::tryOnOrTakeOff(std::size_t index) {
    Cell& cell = _cells[index];
    placeTick(cell);
    _selectedCostume = cell.name;
    // A reference, so the edits below land in the entries that listCategory reads when the
    // category is opened again.
    nlohmann::json& entries = UserDataModel::getInstance().getPindoCostumes();
    // Writing by key throws on JSON that is neither an object nor null, so other content is
    // replaced first.
    if (!entries.is_object()) entries = nlohmann::json::object();
    auto entry = entries.find(_selectedCategory);
    if (entry != entries.end() && entry->is_object() && entry->value("value", "") == cell.name) {
        (*entry)["value"] = "";
        _pindo->removeCostume(_selectedCategory);
        // placeTick above has already shown the tick, so taking off has to hide it again.
        _tick->setVisible(false);
        return;
    }
    entries[_selectedCategory] = {{"part", _selectedCategory}, {"value", cell.name}};
    _pindo->update(_selectedCategory, cell.name);
}

// Needs a live _tick, which holds whenever a cell exists, since addCell makes one with the first.
// Moving it hands ownership from the old cell to the new one, and _tick stays valid.
void PindoDressingEditor::placeTick(Cell& cell) {
    if (_tick->parent() != cell.cell) {
        cell.cell->addChild(_tick->removeFromParent());
    }
    const float size = cellSize();
    _tick->setPosition(size - _tick->width(), size - _tick->height());
    _tick->setVisible(true);
}

void PindoDressingEditor::confirm() {
    SoundManager& sound = SoundManager::getInstance();
    sound.playSoundByIdInLoop("MenuLoop");
    sound.playSoundOnceById("NextButton");
    // Saving has to come before hide, which takes the costume pictures off; saved afterwards, they
    // would no longer count as worn.
    _pindo->save();
    hide();
    dispatchEventWith(DONE);
}

// The bands, icons, counter and mascot stay built; only the costume cells go, along with the tick
// inside one of them.
void PindoDressingEditor::hide() {
    _pindo->finish();
    for (engine::Quad* mark : _categoryMarks) mark->setVisible(false);
    if (_tick) _tick->setVisible(false);
    _list->content()->removeChildren();
    _cells.clear();
    _tick = nullptr;
    setVisible(false);
}

void PindoDressingEditor::show() {
    setVisible(true);
    selectCategory(CATEGORIES[0].name);
    // selectCategory puts on at most the stored hat; this restores the other categories that
    // finish took off.
    _pindo->initDressing();
}
