/*
 * A button made of child objects: up and down skins at the back, then an optional icon, then the
 * label. Most setters just store a value; validate() later applies the theme, measures, stretches
 * the skins and places the content, and it runs before drawing, hit testing and reporting bounds.
 * Touches run through onTouch(), which follows one finger from press to release, switches the skin
 * and sends the triggered event. The skin, icon and label members are plain pointers to children
 * that the display list holds.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/events/TouchEvent.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiEvents.h"

namespace engine {

Button::Button() {
    labelField_ = addChild(std::make_unique<TextField>());
    touchListener_ = addEventListener(
        kEventTouch, [this](Event& event) { onTouch(static_cast<const TouchEvent&>(event)); });
}

Button::Button(std::string label) : Button() { setLabel(std::move(label)); }

// Takes the slot by reference so that one routine serves both skins. The old skin leaves the child
// list at once and is handed to disposeLater(); a null skin just empties the slot.
void Button::replaceSkin(DisplayObject*& slot, std::unique_ptr<DisplayObject> skin) {
    if (slot) disposeLater(removeChild(slot));
    slot = nullptr;
    if (!skin) return;
    // Skins lie under the icon and the label.
    slot = addChildAt(std::move(skin), 0);
    // Touches should land on the button itself and not on its parts.
    slot->setTouchable(false);
}

void Button::setUpSkin(std::unique_ptr<DisplayObject> skin) {
    // The theme's two skins go together, so its down skin is not left beside a custom up skin.
    // Clearing the flag also keeps clearStyleProvider() from removing the new skin.
    if (themeSkins_) {
        themeSkins_ = false;
        replaceSkin(downSkin_, nullptr);
    }
    replaceSkin(upSkin_, std::move(skin));
}

void Button::setDownSkin(std::unique_ptr<DisplayObject> skin) {
    replaceSkin(downSkin_, std::move(skin));
}

void Button::setFlatSkin(std::uint32_t color, float alpha) {
    // The quad is one unit in size because stretch() gives it the button's size, and measure()
    // ignores a Quad's own size.
    auto quad = std::make_unique<Quad>(1, 1, color);
    quad->setAlpha(alpha);
    setUpSkin(std::move(quad));
}

void Button::setIcon(std::unique_ptr<DisplayObject> icon) {
    if (icon_) disposeLater(removeChild(icon_));
    // Inserting at the label's index puts the icon directly under the label and above the skins.
    // The index is read after the old icon has been removed, as that removal shifts it.
    icon_ = icon ? addChildAt(std::move(icon), getChildIndex(labelField_)) : nullptr;
    if (icon_) icon_->setTouchable(false);
}

void Button::setIconPosition(IconPosition position) { iconPosition_ = position; }

void Button::setGap(float gap) { gap_ = gap; }

void Button::setLabel(std::string label) { labelField_->setText(std::move(label)); }

void Button::setTextFormat(TextFormat format) { format_ = std::move(format); }

void Button::setPadding(float padding) { padding_ = padding; }

void Button::setContentAlign(HorizontalAlign horizontal, VerticalAlign vertical) {
    contentAlign_ = horizontal;
    contentVerticalAlign_ = vertical;
}

void Button::setWidth(float width) {
    // Stored in local units: a width of 120 at scale 0.5 becomes 240. A width of 0 or less returns
    // to sizing by skin and content.
    explicitWidth_ = width > 0 && scaleX() != 0 ? width / scaleX() : 0;
}

void Button::setHeight(float height) {
    explicitHeight_ = height > 0 && scaleY() != 0 ? height / scaleY() : 0;
}

void Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) {
        // Forgetting the held finger means its later release cannot trigger the button, even if
        // the button is enabled again by then.
        touchId_ = -1;
        setDown(false);
    }
}

void Button::clearStyleProvider() {
    // From here on applyTheme() sees no theme, so neither its format nor its skins come back.
    styleCleared_ = true;
    if (themeSkins_) {
        themeSkins_ = false;
        replaceSkin(upSkin_, nullptr);
        replaceSkin(downSkin_, nullptr);
    }
}

void Button::applyTheme() {
    const Theme* theme = styleCleared_ ? nullptr : Theme::current();
    static const TextFormat none;
    // The button's own format wins, then the theme's, then a default one. The default is static,
    // so the pointer stays valid and no format is built per frame.
    const TextFormat* format = format_ ? &*format_ : theme ? &theme->buttonFormat : &none;
    // Runs at every frame's drawing: the label's own format is set again without a copy.
    labelField_->setFormat(*format);
    // Theme skins are made only while there is no up skin, so this happens once and not at each
    // validation.
    if (theme && !upSkin_) {
        auto up = std::make_unique<Quad>(1, 1, theme->buttonUpColor);
        auto down = std::make_unique<Quad>(1, 1, theme->buttonDownColor);
        up->setAlpha(theme->buttonAlpha);
        down->setAlpha(theme->buttonAlpha);
        replaceSkin(upSkin_, std::move(up));
        replaceSkin(downSkin_, std::move(down));
        padding_ = theme->buttonPadding;
        themeSkins_ = true;
    }
}

Rect Button::contentSize() const {
    bool hasLabel = !labelField_->text().empty();
    float labelW = hasLabel ? labelField_->width() : 0,
          labelH = hasLabel ? labelField_->height() : 0;
    float iconW = icon_ ? icon_->width() : 0, iconH = icon_ ? icon_->height() : 0;
    // The gap counts only between two parts; an icon or a label alone gets none.
    float gap = icon_ && hasLabel ? gap_ : 0;
    bool across = iconPosition_ == IconPosition::Left || iconPosition_ == IconPosition::Right;
    // Side by side, the widths add up and the larger height counts: a 20 by 20 icon, a gap of 5
    // and a 60 by 16 label make 85 by 20.
    if (across) return {0, 0, iconW + gap + labelW, std::max(iconH, labelH)};
    return {0, 0, std::max(iconW, labelW), iconH + gap + labelH};
}

void Button::measure() {
    Rect content = contentSize();
    float skinW = 0, skinH = 0;
    // A skin's own size (a picture's) counts unless it is a one-unit flat quad.
    if (upSkin_ && !dynamic_cast<Quad*>(upSkin_)) {
        // The last validation stretched this skin to the button's size. Without resetting the
        // scale, the button would measure its own earlier size and could never shrink.
        upSkin_->setScale(1);
        skinW = upSkin_->width();
        skinH = upSkin_->height();
    }
    // An explicit size wins outright, even over larger content. Otherwise content 85 wide with a
    // padding of 10 needs 105, and a picture skin 120 wide raises that to 120.
    width_ = explicitWidth_ > 0 ? explicitWidth_ : std::max(skinW, content.width + 2 * padding_);
    height_ =
        explicitHeight_ > 0 ? explicitHeight_ : std::max(skinH, content.height + 2 * padding_);
}

void Button::arrangeContent() {
    Rect content = contentSize();
    float spareX = width_ - content.width, spareY = height_ - content.height;
    // With a width of 200, content of 85 and a padding of 10, the left edge is 10 for Left, 105
    // for Right and 57.5 when centred. Centring ignores the padding, and content wider than the
    // button sticks out on both sides.
    float left = contentAlign_ == HorizontalAlign::Left    ? padding_
                 : contentAlign_ == HorizontalAlign::Right ? spareX - padding_
                                                           : spareX / 2;
    float top = contentVerticalAlign_ == VerticalAlign::Top      ? padding_
                : contentVerticalAlign_ == VerticalAlign::Bottom ? spareY - padding_
                                                                 : spareY / 2;
    bool hasLabel = !labelField_->text().empty();
    float gap = icon_ && hasLabel ? gap_ : 0;
    float labelW = hasLabel ? labelField_->width() : 0,
          labelH = hasLabel ? labelField_->height() : 0;
    float iconW = icon_ ? icon_->width() : 0, iconH = icon_ ? icon_->height() : 0;
    // Each part is centred across the content's other direction.
    auto place = [](DisplayObject* object, float x, float y) { object->placeBoundsAt(x, y); };
    switch (iconPosition_) {
        case IconPosition::Left:
        case IconPosition::Right: {
            bool iconFirst = iconPosition_ == IconPosition::Left;
            // With left at 10, a 20 wide icon, a gap of 5 and a 60 wide label, an icon on the left
            // puts the label at 35; an icon on the right stands at 75.
            float iconX = iconFirst ? left : left + labelW + gap;
            float labelX = iconFirst ? left + iconW + gap : left;
            if (icon_) place(icon_, iconX, top + (content.height - iconH) / 2);
            place(labelField_, labelX, top + (content.height - labelH) / 2);
            break;
        }
        case IconPosition::Top:
        case IconPosition::Bottom: {
            bool iconFirst = iconPosition_ == IconPosition::Top;
            float iconY = iconFirst ? top : top + labelH + gap;
            float labelY = iconFirst ? top + iconH + gap : top;
            if (icon_) place(icon_, left + (content.width - iconW) / 2, iconY);
            place(labelField_, left + (content.width - labelW) / 2, labelY);
            break;
        }
    }
}

// A button without a down skin keeps showing its up skin while pressed.
DisplayObject* Button::currentSkin() const { return down_ && downSkin_ ? downSkin_ : upSkin_; }

void Button::showOnly(DisplayObject* skin) {
    if (upSkin_) upSkin_->setVisible(upSkin_ == skin);
    if (downSkin_) downSkin_->setVisible(downSkin_ == skin);
}

void Button::stretch(DisplayObject* skin) const {
    if (!skin) return;
    skin->setPosition(0, 0);
    skin->setWidth(width_);
    skin->setHeight(height_);
}

// The hidden skin is stretched too, so setDown() can swap skins between validations and show one
// of the right size.
void Button::stretchSkins() {
    stretch(upSkin_);
    stretch(downSkin_);
}

// The order matters: the theme sets the format and padding that measure() reads, and measure()
// sets the size that the skins and the content are fitted to.
void Button::validate() {
    applyTheme();
    measure();
    stretchSkins();
    showOnly(currentSkin());
    arrangeContent();
}

Rect Button::localBounds() const { return {0, 0, width_, height_}; }

// Measuring needs the children laid out; a button is never really const, so this is safe.
Rect Button::getBounds(const DisplayObject* targetSpace) const {
    const_cast<Button*>(this)->validate();
    return getTransformationMatrix(targetSpace).apply(localBounds());
}

// Validates first because the touch area depends on the current size. It answers the button
// itself, never a child, and nothing while the button is disabled.
DisplayObject* Button::hitTest(Point local) {
    if (!visible() || !touchable() || !enabled_) return nullptr;
    validate();
    return isOver(local) ? this : nullptr;
}

bool Button::isOver(Point local) const {
    float m = touchMargin_;
    // The margin widens the area on each side: a margin of 10 around a 100 by 40 button covers 120
    // by 60, starting at -10, -10.
    return Rect{-m, -m, width_ + 2 * m, height_ + 2 * m}.contains(local);
}

void Button::render(RenderBatch& batch, const Matrix& toNative, float parentAlpha) {
    validate();
    Sprite::render(batch, toNative, parentAlpha);
}

void Button::setDown(bool down) {
    if (down_ == down) return;
    down_ = down;
    // Only visibility changes here, so a press needs no new layout.
    showOnly(currentSkin());
}

void Button::onTouch(const TouchEvent& event) {
    const Touch& touch = event.touch();
    if (!enabled_) return;
    // A negative touchId_ means that no finger is held. The first finger to begin is adopted, and
    // others are ignored until it ends or is cancelled.
    if (touchId_ < 0) {
        if (touch.phase != TouchPhase::Began) return;
        touchId_ = touch.id;
        setDown(true);
        return;
    }
    if (touch.id != touchId_) return;
    bool over = isOver(touch.getLocation(this));
    switch (touch.phase) {
        case TouchPhase::Began:
        case TouchPhase::Moved:
            // Sliding off the button shows it as released but keeps the finger, so sliding back
            // presses it again.
            setDown(over);
            return;
        case TouchPhase::Cancelled:
            touchId_ = -1;
            setDown(false);
            return;
        case TouchPhase::Ended:
            // The press is cleared before the event goes out, so listeners find the button idle.
            touchId_ = -1;
            setDown(false);
            // A button taken off the stage while held is not tapped by the release.
            if (!over || !stage()) return;
            // A listener may destroy the button, so the token is taken before dispatching, and
            // afterTrigger() runs only if the button still lives.
            LifeToken alive = lifeToken();
            dispatchEventWith(kEventTriggered);
            if (isAlive(alive)) afterTrigger();
            return;
    }
}

}  // namespace engine
