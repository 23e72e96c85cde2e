/*
 * Sends a selection change through the button's group or, without one, straight to applySelected,
 * which stores the state, switches the skin and raises "change". A group answers by calling
 * applySelected on its items, so that method must not ask the group again.
 */
#include "engine/ui/ToggleButton.h"

#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiEvents.h"

namespace engine {

ToggleButton::~ToggleButton() {
    if (ToggleGroup* group = toggleGroup()) group->forget(this);
}

ToggleGroup* ToggleButton::toggleGroup() const { return group_.get(); }

void ToggleButton::joinGroup(ToggleGroup* group) { group_ = group; }

void ToggleButton::setSelected(bool selected) {
    ToggleGroup* group = toggleGroup();
    if (!group) return applySelected(selected);
    if (selected) return group->setSelectedItem(this);
    // An unselected button must not clear the selection another item holds.
    if (selected_ && !group->isSelectionRequired()) group->setSelectedIndex(-1);
}

void ToggleButton::applySelected(bool selected) {
    // The group calls this on items whose state may already match; those raise nothing.
    if (selected_ == selected) return;
    selected_ = selected;
    showOnly(currentSkin());
    dispatchEventWith(kEventChange);
}

void ToggleButton::setSelectedSkin(std::unique_ptr<DisplayObject> skin) {
    replaceSkin(selectedSkin_, std::move(skin));
}

DisplayObject* ToggleButton::currentSkin() const {
    // While pressed, even a selected button shows the base class's skin.
    if (selected_ && selectedSkin_ && !isDown()) return selectedSkin_;
    return Button::currentSkin();
}

void ToggleButton::showOnly(DisplayObject* skin) {
    Button::showOnly(skin);
    if (selectedSkin_) selectedSkin_->setVisible(selectedSkin_ == skin);
}

void ToggleButton::stretchSkins() {
    Button::stretchSkins();
    stretch(selectedSkin_);
}

void ToggleButton::afterTrigger() {
    if (toggleGroup()) {
        setSelected(true);
    } else {
        applySelected(!selected_);
    }
}

}  // namespace engine
