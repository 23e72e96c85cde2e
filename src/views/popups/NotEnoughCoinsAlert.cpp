/*
 * Makes the two icon buttons before the alert exists, hands them to AlertView and listens to both.
 * Either tap plays its own sound and closes the alert.
 */
#include "views/popups/NotEnoughCoinsAlert.h"

#include "engine/display/Stage.h"
#include "engine/runtime/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/UiEvents.h"
#include "utils/SoundManager.h"
#include "utils/ViewHelper.h"

namespace {
constexpr double kButtonFactor = 0.15;  // of the stage width
}

NotEnoughCoinsAlert::NotEnoughCoinsAlert(std::string message, std::uint32_t bg)
    : NotEnoughCoinsAlert(std::move(message), bg, makeButtons()) {}

// Moving the list hands the buttons to AlertView but leaves them where they are in memory, so the
// plain pointers in `buttons` still serve for adding the listeners afterwards.
NotEnoughCoinsAlert::NotEnoughCoinsAlert(std::string message, std::uint32_t bg, Buttons buttons)
    : AlertView(std::move(message), bg, {}, {}, std::move(buttons.list)),
      _yes(buttons.yes->addEventListener(engine::kEventTriggered,
                                         [this](engine::Event&) { close("NextButton"); })),
      _no(buttons.no->addEventListener(engine::kEventTriggered,
                                       [this](engine::Event&) { close("BackButton"); })) {
    setName("notEnoughCoinsAlert");
}

NotEnoughCoinsAlert::Buttons NotEnoughCoinsAlert::makeButtons() {
    // The width comes from the shared stage because this runs before the alert is constructed, let
    // alone added to a stage.
    const float width = engine::services().stage->stageWidth();
    Buttons buttons;
    buttons.list.push_back(ViewHelper::getIconButton(YES_TEXTURE, width, kButtonFactor));
    buttons.list.push_back(ViewHelper::getIconButton(NO_TEXTURE, width, kButtonFactor));
    buttons.yes = buttons.list[0].get();
    buttons.no = buttons.list[1].get();
    buttons.yes->setName(YES_NAME);
    buttons.no->setName(NO_NAME);
    return buttons;
}

void NotEnoughCoinsAlert::show(const std::string& message, std::uint32_t bg) {
    engine::PopUpManager::addPopUp(std::make_unique<NotEnoughCoinsAlert>(message, bg));
}

void NotEnoughCoinsAlert::close(const char* cue) {
    SoundManager::getInstance().playSoundOnceById(cue);
    // The tapped button belongs to this alert and its event is still running, so destruction is
    // put off.
    if (auto self = engine::PopUpManager::removePopUp(this)) engine::disposeLater(std::move(self));
}
