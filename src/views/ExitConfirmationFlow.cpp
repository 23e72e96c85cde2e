/*
 * Turns a press of the back key into a question with two outcomes. The key listener pauses the app
 * and opens the confirmation, and the string carried by its CLOSED event decides between resuming
 * the app and asking the stage to exit. _confirmation doubles as the state: while it refers to a
 * pop-up on display, no second one is opened.
 */
#include "views/ExitConfirmationFlow.h"

#include <string>

#include "engine/app/NativeStage.h"
#include "engine/ui/PopUpManager.h"
#include "utils/SoundManager.h"
#include "views/popups/QuitGameConfirmation.h"

ExitConfirmationFlow::ExitConfirmationFlow(engine::NativeStage& nativeStage,
                                           std::function<void()> pauseApp,
                                           std::function<void()> resumeApp)
    : _nativeStage(nativeStage), _pauseApp(std::move(pauseApp)), _resumeApp(std::move(resumeApp)) {
    _keyDown = _nativeStage.addEventListener(engine::kEventKeyDown, [this](engine::Event& event) {
        if (auto* key = dynamic_cast<engine::KeyboardEvent*>(&event)) onKeyDown(*key);
    });
}

void ExitConfirmationFlow::onKeyDown(engine::KeyboardEvent& event) {
    if (event.keyCode() != engine::kKeyBack) return;
    // Comes before the check below, so the key's default is prevented even while the question is
    // already open.
    event.preventDefault();
    // A second pause while the question is already open would be a pause of a paused app.
    if (isShowing()) return;
    _pauseApp();
    quitApp();
}

bool ExitConfirmationFlow::isShowing() const {
    return _confirmation && engine::PopUpManager::isPopUp(_confirmation.get());
}

void ExitConfirmationFlow::quitApp() {
    if (isShowing()) return;
    auto confirmation = std::make_unique<QuitGameConfirmation>();
    _closed =
        confirmation->addEventListener(QuitGameConfirmation::CLOSED, [this](engine::Event& event) {
            const std::string* result = event.dataAs<std::string>();
            // Passes a copy, so the text does not depend on the event. An event without a string
            // gives an empty result, which takes the exit branch.
            onClosed(result ? *result : std::string());
        });
    _confirmation = engine::PopUpManager::addPopUp(std::move(confirmation), true, true);
}

void ExitConfirmationFlow::onClosed(const std::string& result) {
    // Both are dropped before the result is acted on, so isShowing() is already false when
    // _resumeApp runs and a later back press can ask again.
    _closed.reset();
    _confirmation.reset();
    if (result == QuitGameConfirmation::RESUME) {
        SoundManager::getInstance().playSoundOnceById("NextButton");
        _resumeApp();
        return;
    }
    SoundManager::getInstance().playSoundOnceById("BackButton");
    _nativeStage.requestExit(0);
}
