/*
 * Builds one button per power-up row, wires its tap to the row's handler and copies the player's
 * counts into the labels. The constructor does not read the counts, so they show 0 until refresh
 * is called or a change is announced.
 */
#include "views/gameView/PowerUpBar.h"

#include <memory>

#include "engine/display/Sprite.h"
#include "engine/ui/UiEvents.h"
#include "models/PowerUpTable.h"
#include "models/UserDataModel.h"
#include "utils/Fonts.h"
#include "utils/GameStyle.h"
#include "utils/ViewHelper.h"
#include "views/gameView/PowerUpButton.h"

PowerUpBar::PowerUpBar(engine::Sprite& screen, PowerUpHandlers& handlers, float fontSize,
                       float iconHeight) {
    for (const PowerUpTable::Row* row : PowerUpTable::ROWS) {
        PowerUpButton* button = screen.addChild(
            std::make_unique<PowerUpButton>(row->name, row->icon, Fonts::myriadProBold, fontSize,
                                            iconHeight, GameStyle::MIN_TOUCH));
        _buttons.push_back(button);
        // A row without a handler still gets its button, which shows a count but takes no touch.
        if (row->handler == nullptr) {
            button->setTouchable(false);
            continue;
        }
        _taps.push_back(button->addEventListener(
            engine::kEventTriggered,
            [&handlers, handler = row->handler](engine::Event&) { (handlers.*handler)(); }));
    }
    // A count can change while this screen is hidden or by what it does not own (a bonus stage's
    // power-up, a daily prize).
    _countsChanged = UserDataModel::getInstance().addEventListener(
        UserDataModel::POWER_UPS_UPDATE, [this](engine::Event&) { refresh(); });
}

void PowerUpBar::refresh() {
    const UserDataModel& data = UserDataModel::getInstance();
    // Button i belongs to row i, because the constructor adds a button for each row without
    // skipping.
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        _buttons[i]->setCount(data.getBonus(PowerUpTable::ROWS[i]->key));
    }
}

void PowerUpBar::layOut(const engine::Rect& timerBar, float gap, float stageHeight) {
    const float barBottom = timerBar.y + timerBar.height;
    // With the bar ending at 400, a stage 480 high and buttons 44 high, y is 400 + (80 - 44) / 2 =
    // 418. Needs at least one button.
    const float y = barBottom + (stageHeight - barBottom - _buttons.front()->height()) / 2;
    ViewHelper::placeRow({_buttons.begin(), _buttons.end() - 1}, timerBar.x, y, gap);
    PowerUpButton* last = _buttons.back();
    last->setPosition(timerBar.x + timerBar.width - last->width(), y);
}
