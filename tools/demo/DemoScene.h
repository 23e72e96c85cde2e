// A small scene to look at until the game has screens: tinted, semi-transparent and turned
// pictures, a flip-book, a tween, and a button ("demo_button") that changes the tints.
#pragma once

#include <memory>
#include <vector>

#include "demo/DemoArt.h"
#include "engine/display/Sprite.h"
#include "engine/runtime/Handle.h"

namespace engine {
class Application;
class Image;
}  // namespace engine

namespace demo {

class DemoScene : public engine::Sprite {
public:
    // Builds the scene for `app`'s stage and keeps it fitted to the stage when the native stage
    // is resized; stops the display layer while focus is lost, as the game does.
    DemoScene(engine::Application& app, engine::TextureFactory& factory);

    // How often the button was tapped.
    int taps() const { return taps_; }

private:
    void build();
    void addTints();
    void addBlending();
    void addTurns();
    void addFlipBook();
    void addTween();
    void addButton();
    void fitStage();
    void onButtonTouch(const engine::Event& event);

    engine::Application& app_;
    DemoArt art_;
    std::vector<engine::Image*> tinted_;
    std::vector<engine::Handle> handles_;
    int taps_ = 0;
};

}  // namespace demo
