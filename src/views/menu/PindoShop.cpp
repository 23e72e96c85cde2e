/*
 * Sells the power-ups of PowerUpTable for the player's coins. build() makes a row for each table
 * entry and a counter for each along the bottom; the position in the table ties a row to its two
 * tap handles and its count label. A tap on a row leads to describe(), one on its buy button to
 * buy(), which changes the player's data and then has updateCoins() and updateBonusView() read it
 * again. Those two may also be called from outside, and do nothing before the shop is built.
 */
#include "views/menu/PindoShop.h"

#include <algorithm>

#include "controls/CoinsDisplay.h"
#include "engine/assets/AssetStore.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/UiEvents.h"
#include "models/UserDataModel.h"
#include "utils/AssetLoader.h"
#include "utils/Fonts.h"
#include "utils/SoundManager.h"
#include "utils/ViewHelper.h"
#include "views/AlertView.h"
#include "views/menu/MenuLayout.h"
#include "views/popups/NotEnoughCoinsAlert.h"

namespace {
constexpr float kCoinsSize = 14;
constexpr float kTitleSize = 13, kPriceSize = 9, kBuySize = 12, kCountSize = 12;
constexpr float kRowHeight = 0.12f, kRowGap = 0.015f;  // of the stage height
constexpr double kPictureFactor = 0.13;                // of the stage width
constexpr double kCounterPictureFactor = 0.09;         // of the stage width
constexpr float kBuyWidth = 0.22f;                     // of the stage width
constexpr float kBuyHeight = 0.075f;                   // of the stage height
constexpr float kCountersBottom = 0.04f;               // of the stage height
constexpr std::uint32_t kBuyColor = 0x3DBE5A;
}  // namespace

PindoShop::PindoShop() { setName("pindoShop"); }

void PindoShop::build() {
    const engine::Stage& stage = *this->stage();
    const float width = stage.stageWidth();
    // Comes first because it brings the page's background, which must lie under the rest.
    _back = MenuLayout::addHeader(*this, "shop", "pindo shop", [this] { close(); });
    auto coins = std::make_unique<CoinsDisplay>(kCoinsSize, false, false, false);
    coins->setName("shopCoins");
    // Given no position here: that depends on the width of the amount, so updateCoins() sets it.
    _coins = addChild(std::move(coins));

    float top = MenuLayout::contentTop(width);
    for (std::size_t i = 0; i < PowerUpTable::ROWS.size(); ++i) {
        addRow(*PowerUpTable::ROWS[i], i, top);
        // On a stage 800 high a row takes 96 units and the gap 12, so rows start 108 apart.
        top += stage.stageHeight() * (kRowHeight + kRowGap);
    }
    addCounters();
    // The coins and the counts have no contents until these two calls, which need the display and
    // the labels made above.
    updateCoins();
    updateBonusView();
}

// The tap listeners keep a reference to `item`, so it must outlive the shop. Positions inside the
// row are measured from the row's own top left corner.
void PindoShop::addRow(const PowerUpTable::Row& item, std::size_t index, float top) {
    const engine::Stage& stage = *this->stage();
    const float f = static_cast<float>(AssetLoader::getInstance().fontScaleFactor());
    const float margin = MenuLayout::margin(stage.stageWidth());
    const float width = stage.stageWidth() - 2 * margin;
    const float height = stage.stageHeight() * kRowHeight;
    auto row = std::make_unique<engine::Sprite>();
    row->setName(std::string("row_") + item.shopTitle);
    row->setPosition(margin, top);
    engine::Sprite& added = *addChild(std::move(row));

    // The row's background is what a tap on the rest of the row lands on.
    auto info = std::make_unique<engine::Button>();
    info->clearStyleProvider();
    info->setFlatSkin(MenuLayout::BAND_COLOR);
    info->setWidth(width);
    info->setHeight(height);
    info->setName("rowInfo");
    _rowTaps[index] = added.addChild(std::move(info))
                          ->addEventListener(engine::kEventTriggered,
                                             [this, &item](engine::Event&) { describe(item); });

    // Every picture fits the same square slot, so the titles and prices of all rows line up.
    const float slot = static_cast<float>(stage.stageWidth() * kPictureFactor);
    // Without a texture the row simply has no picture; the texts stay in line because they are
    // placed by the slot, not by the picture.
    if (const engine::Texture* texture =
            AssetLoader::getInstance().assets().getTexture(item.icon)) {
        auto picture = std::make_unique<engine::Image>(texture);
        // Scaled by the longer side so that neither side leaves the slot: on a stage 400 wide the
        // slot is 52, and a texture of 100 by 200 becomes 26 by 52, with 13 units free on its left
        // and right.
        picture->setScale(static_cast<float>(
            ViewHelper::getScaleToFactor(slot, std::max(texture->width(), texture->height()), 1)));
        // Like the title and price below, it lets touches through, so a tap on it reaches the
        // row's background and opens the description.
        picture->setTouchable(false);
        picture->setPosition(margin + (slot - picture->width()) / 2,
                             (height - picture->height()) / 2);
        added.addChild(std::move(picture));
    }
    const float textLeft = margin * 2 + slot;
    auto title =
        ViewHelper::getPreFormattedLabel(Fonts::myriadProBold, kTitleSize * f, {}, 0xFFFFFF);
    title->setText(item.shopTitle);
    title->setTouchable(false);
    title->setName("rowTitle");
    engine::Label* titleLabel = added.addChild(std::move(title));
    auto price =
        ViewHelper::getPreFormattedLabel(Fonts::myriadProSemi, kPriceSize * f, {}, 0xFFE08A);
    price->setText(std::to_string(item.price) + " coins");
    price->setTouchable(false);
    price->setName("rowPrice");
    engine::Label* priceLabel = added.addChild(std::move(price));
    // Centres title and price as one block, which needs their texts set first: in a row 96 high,
    // heights of 20 and 14 put the title at 31 and the price at 51.
    const float textTop = (height - titleLabel->height() - priceLabel->height()) / 2;
    titleLabel->setPosition(textLeft, textTop);
    priceLabel->setPosition(textLeft, textTop + titleLabel->height());

    auto buy = ViewHelper::getPreFormattedButton(
        Fonts::myriadProBold, kBuySize * f, 0, "buy", 0xFFFFFF, kBuyColor, 1,
        stage.stageWidth() * kBuyWidth, stage.stageHeight() * kBuyHeight);
    buy->setDownSkin(
        std::make_unique<engine::Quad>(1, 1, ViewHelper::getDarkerColor(kBuyColor, 0.8)));
    buy->setName(std::string("buy_") + item.shopTitle);
    // Ends one margin before the row's right edge. On a stage 800 high the button is 60 tall in a
    // row of 96, which leaves 18 units above and below.
    buy->setPosition(width - margin - stage.stageWidth() * kBuyWidth,
                     (height - stage.stageHeight() * kBuyHeight) / 2);
    // Added after the row's background, so it lies on top and gets its own taps. The local `buy`
    // hides the method of that name, hence `this->` in the listener.
    _buyTaps[index] = added.addChild(std::move(buy))
                          ->addEventListener(engine::kEventTriggered,
                                             [this, &item](engine::Event&) { this->buy(item); });
}

void PindoShop::addCounters() {
    const engine::Stage& stage = *this->stage();
    const float f = static_cast<float>(AssetLoader::getInstance().fontScaleFactor());
    // The counters share the stage width equally, one cell for each table entry.
    const float cellWidth = stage.stageWidth() / PowerUpTable::ROWS.size();
    for (std::size_t i = 0; i < PowerUpTable::ROWS.size(); ++i) {
        auto cell = std::make_unique<engine::Sprite>();
        cell->setTouchable(false);
        cell->setName(std::string("counter_") + PowerUpTable::ROWS[i]->key);
        const engine::Texture* texture =
            AssetLoader::getInstance().assets().getTexture(PowerUpTable::ROWS[i]->icon);
        // Stays 0 when there is no texture, and the number then moves to the left of its cell.
        float pictureWidth = 0;
        if (texture) {
            auto picture = std::make_unique<engine::Image>(texture);
            // Sized by height, so the narrow battery stands as tall as the others.
            picture->setScale(static_cast<float>(ViewHelper::getScaleToFactor(
                stage.stageWidth(), texture->height(), kCounterPictureFactor)));
            pictureWidth = cell->addChild(std::move(picture))->width();
        }
        auto count =
            ViewHelper::getPreFormattedLabel(Fonts::myriadProBold, kCountSize * f, {}, 0xFFFFFF);
        count->setName(std::string("count_") + PowerUpTable::ROWS[i]->key);
        count->setX(pictureWidth + stage.stageWidth() * 0.015f);
        // Keeps a pointer to a label that the cell owns; updateBonusView() gives it its text and
        // its height in the cell.
        _counts[i] = cell->addChild(std::move(count));
        // The pictures end kCountersBottom above the stage's bottom edge: on a stage of 400 by 800
        // a picture is 36 tall and the cell starts at 768 - 36 = 732.
        cell->setPosition(cellWidth * i + cellWidth * 0.15f,
                          stage.stageHeight() * (1 - kCountersBottom) -
                              stage.stageWidth() * kCounterPictureFactor);
        addChild(std::move(cell));
    }
}

void PindoShop::updateCoins() {
    if (!_coins) return;
    // Has to come before the width is read, since the new amount can be wider or narrower than the
    // last.
    _coins->display();
    const float width = stage() ? stage()->stageWidth() : 0;
    const float margin = MenuLayout::margin(width);
    // Keeps the right edge one margin from the stage's edge, so a longer amount grows to the left.
    _coins->setPosition(width - margin - _coins->width(), margin + margin / 2);
}

void PindoShop::updateBonusView() {
    UserDataModel& data = UserDataModel::getInstance();
    for (std::size_t i = 0; i < PowerUpTable::ROWS.size(); ++i) {
        if (!_counts[i]) continue;
        _counts[i]->setText(std::to_string(data.getBonus(PowerUpTable::ROWS[i]->key)));
        // Centres the number on the picture's height beside it.
        auto* cell = _counts[i]->parent();
        // A cell with a picture has two children, the picture first. A cell with only the number
        // has nothing to centre on, and the number stays at the top.
        if (cell->numChildren() > 1) {
            const float pictureHeight = cell->getChildAt(0)->height();
            _counts[i]->setY((pictureHeight - _counts[i]->height()) / 2);
        }
    }
}

void PindoShop::buy(const PowerUpTable::Row& item) {
    UserDataModel& data = UserDataModel::getInstance();
    // Coins equal to the price are enough: at a price of 50, a player with 50 can buy and one with
    // 49 gets the alert. The return comes before anything is changed.
    if (data.getCoins() < item.price) {
        NotEnoughCoinsAlert::show(NOT_ENOUGH_COINS, ALERT_COLOR);
        return;
    }
    SoundManager::getInstance().playSoundOnceById("CheckOut");
    // The purchase goes into the player's data before the two updates, which read the coins and
    // counts back from there.
    data.buyBonus(item.key, item.price);
    updateCoins();
    updateBonusView();
    auto added =
        std::make_unique<AlertView>(std::string(item.shopTitle) + " added", ALERT_COLOR, item.icon);
    added->setName("addedAlert");
    engine::PopUpManager::addPopUp(std::move(added));
}

// Only tells what the item does, with its title as an extra argument to the alert; no coins or
// counts change.
void PindoShop::describe(const PowerUpTable::Row& item) {
    auto alert =
        std::make_unique<AlertView>(item.description, ALERT_COLOR, item.icon, item.shopTitle);
    alert->setName("descriptionAlert");
    engine::PopUpManager::addPopUp(std::move(alert));
}

void PindoShop::close() {
    SoundManager::getInstance().playSoundOnceById("BackButton");
    // The shop is hidden, not removed, which uncovers the menu. MenuView::showShop() makes it
    // visible again and refreshes the coins and counts.
    setVisible(false);
}
