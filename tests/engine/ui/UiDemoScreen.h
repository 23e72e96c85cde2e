// A screen that shows what the text and UI toolkit draw: labels in the game's four generated
// fonts, buttons, a toggle group, a paged scroll container and, on request, a modal pop-up.
// Used by the screenshot test; a person looks at the pictures it leaves.
#pragma once

#include <memory>
#include <vector>

#include "engine/display/Sprite.h"
#include "engine/render/TextureFactory.h"
#include "engine/render/TexturePage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/ui/ToggleGroup.h"

class UiDemoScreen : public engine::Sprite {
public:
    // Generates the four fonts through `textures` and builds the screen for a stage of
    // `width` by `height` units.
    UiDemoScreen(engine::TextureFactory& textures, float width, float height);

    // Shows the exit-style dialog as a modal, centred pop-up.
    void showPopUp();

    engine::ScrollContainer* scroller() const { return scroller_; }
    const std::vector<engine::Label*>& labels() const { return labels_; }
    const std::vector<engine::Button*>& tiles() const { return tiles_; }
    engine::ToggleGroup& levels() { return levels_; }

private:
    void addFontLabels();
    void addScroller();
    void addButtons();
    std::unique_ptr<engine::Label> label(const char* font, float size, std::uint32_t color,
                                         const std::string& text);
    std::unique_ptr<engine::Button> button(const std::string& name, const std::string& text,
                                           std::uint32_t color);

    float width_, height_;
    engine::ScrollContainer* scroller_ = nullptr;
    std::vector<engine::Label*> labels_;
    std::vector<engine::Button*> tiles_;
    engine::ToggleGroup levels_;
};
