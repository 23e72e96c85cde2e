/*
 * Keeps an ordered list of button pointers and one selected index, and passes changes of that
 * index on to the buttons. setSelectedIndex stores the index first, then updates the items through
 * applySelected, then raises the group's own "change". Adding or removing items keeps the index on
 * the button it pointed at.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/ToggleButton.h"
#include "engine/ui/UiEvents.h"

namespace engine {

ToggleGroup::~ToggleGroup() {
    for (ToggleButton* item : items_) item->joinGroup(nullptr);
}

void ToggleGroup::addItem(ToggleButton* item) {
    if (!item || getItemIndex(item) >= 0) return;
    if (ToggleGroup* old = item->toggleGroup()) old->removeItem(item);
    items_.push_back(item);
    item->joinGroup(this);
    if (selectedIndex_ < 0 && (selectionRequired_ || item->isSelected())) {
        setSelectedIndex(numItems() - 1);
    } else {
        item->applySelected(false);
    }
}

void ToggleGroup::removeItem(ToggleButton* item) {
    int index = getItemIndex(item);
    if (index < 0) return;
    items_.erase(items_.begin() + index);
    item->joinGroup(nullptr);
    if (index < selectedIndex_) {
        // With index 2 selected, removing item 0 makes it 1: the same button stays selected, so no
        // event is raised.
        --selectedIndex_;
    } else if (index == selectedIndex_) {
        // Cleared first: if item 0 was the selected one, its successor is also index 0, and
        // setSelectedIndex would return without selecting it.
        selectedIndex_ = -1;
        setSelectedIndex(selectionRequired_ && !items_.empty() ? 0 : -1);
        // setSelectedIndex(-1) finds the index already at -1 and returns silently, so the lost
        // selection is announced here.
        if (selectedIndex_ < 0) dispatchEventWith(kEventChange);
    }
}

void ToggleGroup::forget(ToggleButton* item) {
    int index = getItemIndex(item);
    if (index < 0) return;
    items_.erase(items_.begin() + index);
    if (index < selectedIndex_) {
        --selectedIndex_;
    } else if (index == selectedIndex_) {
        // The rest of the group is left as it is while one of its buttons is being destroyed.
        selectedIndex_ = -1;
    }
}

void ToggleGroup::removeAllItems() {
    for (ToggleButton* item : items_) item->joinGroup(nullptr);
    items_.clear();
    bool changed = selectedIndex_ >= 0;
    selectedIndex_ = -1;
    if (changed) dispatchEventWith(kEventChange);
}

ToggleButton* ToggleGroup::getItemAt(int index) const {
    return index >= 0 && index < numItems() ? items_[index] : nullptr;
}

int ToggleGroup::getItemIndex(const ToggleButton* item) const {
    auto found = std::find(items_.begin(), items_.end(), item);
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

void ToggleGroup::setSelectedIndex(int index) {
    if (index < 0 || index >= numItems()) {
        if (selectionRequired_ && !items_.empty()) return;
        index = -1;
    }
    if (index == selectedIndex_) return;
    selectedIndex_ = index;
    // A listener may also destroy the group, so the token is checked before items_ is touched
    // again.
    LifeToken alive = lifeToken();
    // By index: an item's "change" listener may change the group.
    for (int i = 0; i < numItems() && isAlive(alive); ++i) items_[i]->applySelected(i == index);
    if (isAlive(alive)) dispatchEventWith(kEventChange);
}

void ToggleGroup::setSelectionRequired(bool required) {
    selectionRequired_ = required;
    if (required && selectedIndex_ < 0 && !items_.empty()) setSelectedIndex(0);
}

}  // namespace engine
