/*
 * Shows a modal yes/no alert and hands the tapped answer to one callback; the alert stays up until
 * close() is called. open() and close() share the pointer to the shown alert, which is null while
 * none is up and so decides whether a new one may open.
 */
#include "views/gameView/QuitConfirmation.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/display/Quad.h"
#include "engine/ui/Button.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/UiEvents.h"
#include "utils/ViewHelper.h"
#include "views/AlertView.h"

QuitConfirmation::QuitConfirmation(std::function<void(bool yes)> answered)
    : _answered(std::move(answered)) {}

QuitConfirmation::~QuitConfirmation() = default;

void QuitConfirmation::open(float stageWidth, std::uint32_t color) {
    if (_alert) return;
    std::vector<std::unique_ptr<engine::Button>> buttons;
    for (const char* name : {"yes", "no"}) {
        auto button = ViewHelper::getIconButton(std::string(name) + ".png", stageWidth, 0.2);
        button->setName(name);
        bool yes = std::string(name) == "yes";
        _listeners.push_back(button->addEventListener(
            engine::kEventTriggered, [this, yes](engine::Event&) { _answered(yes); }));
        buttons.push_back(std::move(button));
    }
    auto alert = std::make_unique<AlertView>(MESSAGE, 0xFFFFFF, "", "", std::move(buttons), 0.2f);
    alert->setName("quitAlert");
    _alert = engine::PopUpManager::addPopUp(std::move(alert), true, true, [color] {
        return std::make_unique<engine::Quad>(1, 1, color);
    });
}

void QuitConfirmation::close() {
    _listeners.clear();
    // The alert may have left the pop-up manager already, so it is removed only while still
    // listed. Disposal is put off because close() may be called from a tap on one of its buttons.
    if (_alert && engine::PopUpManager::isPopUp(_alert)) {
        engine::disposeLater(engine::PopUpManager::removePopUp(_alert));
    }
    _alert = nullptr;
}
