// What the root view does with the device's back key: pause the app and ask, with one exit
// confirmation at a time, whether to leave. "resume" resumes the app; "quit" ends it with
// status 0 (the player document is already on disk).
#pragma once

#include <functional>

#include "engine/runtime/Handle.h"
#include "engine/runtime/Ref.h"

namespace engine {
class DisplayObject;
class KeyboardEvent;
class NativeStage;
}  // namespace engine

class ExitConfirmationFlow {
public:
    // `pauseApp` and `resumeApp` are the root view's; listens for the back key on `nativeStage`,
    // which must outlive this flow.
    ExitConfirmationFlow(engine::NativeStage& nativeStage, std::function<void()> pauseApp,
                         std::function<void()> resumeApp);

    // Shows the exit confirmation as a modal, centred pop-up, unless one already shows.
    void quitApp();
    bool isShowing() const;

private:
    void onKeyDown(engine::KeyboardEvent& event);
    void onClosed(const std::string& result);

    engine::NativeStage& _nativeStage;
    std::function<void()> _pauseApp, _resumeApp;
    engine::Ref<engine::DisplayObject> _confirmation;
    engine::Handle _keyDown, _closed;
};
