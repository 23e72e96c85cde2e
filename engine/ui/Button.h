// A tappable control: a skin (a picture, or a flat quad at an alpha) stretched to its size, an
// optional icon and a label. It shows its down look while a touch that began on it is over its
// touch area, its up look otherwise, and raises "triggered" when that touch ends over it. A
// cancelled touch (taken over by a scroll container, or the app going to the background) never
// triggers. Children are laid out by the button; it is the target of every touch on it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/Sprite.h"
#include "engine/text/Alignment.h"
#include "engine/text/TextField.h"
#include "engine/text/TextFormat.h"

namespace engine {

class TouchEvent;

class Button : public Sprite {
public:
    enum class IconPosition { Left, Right, Top, Bottom };

    Button();
    explicit Button(std::string label);

    // Skins are stretched to the button. Without a down skin the up skin shows while pressed.
    void setUpSkin(std::unique_ptr<DisplayObject> skin);
    void setDownSkin(std::unique_ptr<DisplayObject> skin);
    // An up skin made of a flat quad of `color` at `alpha`.
    void setFlatSkin(std::uint32_t color, float alpha = 1);
    DisplayObject* upSkin() const { return upSkin_; }
    DisplayObject* downSkin() const { return downSkin_; }

    void setIcon(std::unique_ptr<DisplayObject> icon);
    DisplayObject* icon() const { return icon_; }
    void setIconPosition(IconPosition position);
    // Space between icon and label.
    void setGap(float gap);

    const std::string& label() const { return labelField_->text(); }
    void setLabel(std::string label);
    // The label's format; without one the theme's button format is used.
    void setTextFormat(TextFormat format);
    // The format given with setTextFormat, or nullptr while the theme's is used.
    const TextFormat* textFormat() const { return format_ ? &*format_ : nullptr; }
    TextField* labelField() const { return labelField_; }

    // Space between the edges and the content, when the button sizes itself to its content.
    void setPadding(float padding);
    void setContentAlign(HorizontalAlign horizontal, VerticalAlign vertical);
    // Fix the size in the parent's space (not the scale); 0 or less returns to measuring.
    void setWidth(float width) override;
    void setHeight(float height) override;
    // The touch area reaches `margin` stage units beyond the button on every side.
    void setTouchMargin(float margin) { touchMargin_ = margin; }
    float touchMargin() const { return touchMargin_; }

    // A disabled button takes no touches.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isDown() const { return down_; }

    // From now on the button takes nothing from the theme.
    void clearStyleProvider();

    // Lays out skins, icon and label now (also done before drawing, measuring and hit tests).
    void validate();

    Rect getBounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(Point local) override;
    void render(RenderBatch& batch, const Matrix& toNative, float parentAlpha) override;

protected:
    Rect localBounds() const override;
    // The skin to show now; a toggle button adds its selected looks.
    virtual DisplayObject* currentSkin() const;
    // Runs after "triggered" was raised, while the button still exists.
    virtual void afterTrigger() {}
    void replaceSkin(DisplayObject*& slot, std::unique_ptr<DisplayObject> skin);
    // Shows `skin` and hides the button's other skins.
    virtual void showOnly(DisplayObject* skin);
    // Stretches every skin over the button's measured size.
    virtual void stretchSkins();
    void stretch(DisplayObject* skin) const;

private:
    void onTouch(const TouchEvent& event);
    bool isOver(Point local) const;
    void setDown(bool down);
    void applyTheme();
    void measure();
    void arrangeContent();
    Rect contentSize() const;

    DisplayObject* upSkin_ = nullptr;
    DisplayObject* downSkin_ = nullptr;
    DisplayObject* icon_ = nullptr;
    TextField* labelField_ = nullptr;
    std::optional<TextFormat> format_;
    IconPosition iconPosition_ = IconPosition::Left;
    HorizontalAlign contentAlign_ = HorizontalAlign::Center;
    VerticalAlign contentVerticalAlign_ = VerticalAlign::Middle;
    float gap_ = 4, padding_ = 0, touchMargin_ = 0;
    float explicitWidth_ = 0, explicitHeight_ = 0;
    bool enabled_ = true, down_ = false, styleCleared_ = false;
    int touchId_ = -1;
    Handle touchListener_;
    bool themeSkins_ = false;
    // The measured size, from the last validate().
    float width_ = 0, height_ = 0;
};

}  // namespace engine
