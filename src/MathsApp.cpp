/*
 * Drives the app from construction to teardown. Construction prepares the player document, sizes
 * the stage, adds the root view and starts loading the pictures; the loader's completion event
 * then starts the application and initialises that view. From then on native stage events resize
 * the stage or pause and resume the app. The event handles are members, because the listeners
 * capture this object.
 */
#include "MathsApp.h"

#include <memory>

#include "engine/app/Application.h"
#include "engine/runtime/Analytics.h"
#include "engine/runtime/Device.h"
#include "engine/runtime/Services.h"
#include "engine/runtime/UncaughtErrors.h"
#include "engine/ui/PopUpManager.h"
#include "events/AppEvent.h"
#include "models/UserDataModel.h"
#include "utils/AdView.h"
#include "utils/AssetLoader.h"
#include "views/App.h"

namespace {
void reportUncaught(const std::string& message) {
    // Without an analytics service the message is dropped.
    if (engine::Analytics* analytics = engine::services().analytics) {
        analytics->error("Uncaught Error: " + message, {{"message", message}});
    }
}
}  // namespace

// The game context is the first member, so it is already current when the body asks for the
// document. The error handler goes in before any other start-up step.
MathsApp::MathsApp(engine::Application& application) : _application(application) {
    engine::setUncaughtErrorHandler(reportUncaught);
    // The first use in the process: a first run writes the first-run document here, before the
    // analytics service starts.
    UserDataModel::getInstance();
    onLoaded();
}

// Disposal that was put off is carried out here, while the game context is still alive; as the
// first member, it is destroyed last. The error handler stays until the end to cover the teardown.
MathsApp::~MathsApp() {
    engine::PopUpManager::removeAllPopUps();
    _application.stage().removeChild(_app);
    engine::disposePending();
    engine::setUncaughtErrorHandler(nullptr);
}

void MathsApp::onLoaded() {
    engine::Stage& stage = _application.stage();
    engine::NativeStage& native = _application.nativeStage();
    // Stage units are half the native pixels: a 1920 by 1080 window gives a 960 by 540 stage,
    // stretched over the full viewport.
    stage.setStageSize(native.width() / 2.0f, native.height() / 2.0f);
    stage.setViewport(
        {0, 0, static_cast<float>(native.width()), static_cast<float>(native.height())});
    _app = stage.addChild(std::make_unique<App>(native));
    onRootCreated();
    _resize = native.addEventListener(engine::kEventResize, [this](engine::Event&) { onResize(); });
    _deactivate = native.addEventListener(engine::kEventDeactivate,
                                          [this](engine::Event&) { onFocusLost(); });
}

void MathsApp::onRootCreated() {
    AssetLoader& loader = AssetLoader::getInstance();
    engine::Device* device = engine::services().device;
    // With no device service the density counts as 0, which selects scale factor 1.
    loader.setScaleFactor(scaleFactorFor(device ? device->screenDpi() : 0));
    // Listening starts before the load, so a completion raised during loadAssets() is not missed.
    _assetsComplete =
        loader.addEventListener(AppEvent::COMPLETE, [this](engine::Event&) { startApp(); });
    loader.loadAssets();
}

void MathsApp::startApp() {
    // Dropping the listener keeps a later load from initialising the root view a second time.
    _assetsComplete.reset();
    _application.start();
    _app->initialise();
    // Only phones show advertisements.
    if (AdView::isAndroid() || AdView::isIOS()) AdView::getInstance().init();
    // Set last, so started() is true only after initialise() has returned.
    _started = true;
}

void MathsApp::onResize() {
    engine::NativeStage& native = _application.nativeStage();
    engine::Stage& stage = _application.stage();
    stage.setStageSize(native.width() / 2.0f, native.height() / 2.0f);
    stage.setViewport(
        {0, 0, static_cast<float>(native.width()), static_cast<float>(native.height())});
}

void MathsApp::onFocusLost() {
    _application.stop();
    // The activate listener exists only between losing and regaining focus.
    _activate = _application.nativeStage().addEventListener(
        engine::kEventActivate, [this](engine::Event&) { onFocusRegained(); });
    _app->pauseApp();
}

void MathsApp::onFocusRegained() {
    _activate.reset();
    _application.start();
    // The application runs again either way, but the app stays paused while the exit confirmation
    // is showing.
    if (!_app->isExitConfirmationShowing()) _app->resumeApp();
}
