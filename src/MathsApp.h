// The entry object: makes the game context, obtains the player document, puts the root view on
// the display layer, loads the pictures for the screen density, and routes the device's
// notifications (focus, resize) to the root view.
#pragma once

#include "GameContext.h"
#include "engine/runtime/Handle.h"

namespace engine {
class Application;
}
class App;

class MathsApp {
public:
    // Densities from this many dots per inch up load the 2x pictures.
    static constexpr double HIGH_DENSITY_DPI = 350;

    // Runs the whole start-up on `application`, which must outlive this object.
    explicit MathsApp(engine::Application& application);
    // Takes the root view and the pop-ups off the stage first: they go while the context that
    // their screens use still stands.
    ~MathsApp();
    MathsApp(const MathsApp&) = delete;
    MathsApp& operator=(const MathsApp&) = delete;

    App& root() const { return *_app; }
    // True once the pictures are in and the root view has been initialised.
    bool started() const { return _started; }

    // 1 below 350 dots per inch, 2 from there up.
    static int scaleFactorFor(double dpi) { return dpi < HIGH_DENSITY_DPI ? 1 : 2; }

private:
    void onLoaded();
    void onRootCreated();
    void startApp();
    void onResize();
    void onFocusLost();
    void onFocusRegained();

    GameContext _context;
    engine::Application& _application;
    App* _app = nullptr;
    bool _started = false;
    engine::Handle _assetsComplete, _resize, _deactivate, _activate;
};
