// Toggle buttons of which one at a time is selected. The group does not own its buttons (the
// display tree does); a button that dies leaves the group. Raises "change" when the selected
// index changes.
#pragma once

#include <vector>

#include "engine/events/EventDispatcher.h"
#include "engine/runtime/Lifetime.h"

namespace engine {

class ToggleButton;

class ToggleGroup : public EventDispatcher {
public:
    ToggleGroup() = default;
    ~ToggleGroup() override;

    // Adds `item` at the end (leaving any group it was in). With a selection required, the first
    // item added becomes selected; a selected item added to a group with a selection is
    // deselected.
    void addItem(ToggleButton* item);
    void removeItem(ToggleButton* item);
    void removeAllItems();
    int numItems() const { return static_cast<int>(items_.size()); }
    ToggleButton* getItemAt(int index) const;
    // -1 when `item` is not in the group.
    int getItemIndex(const ToggleButton* item) const;

    // -1 when nothing is selected.
    int selectedIndex() const { return selectedIndex_; }
    // Out-of-range indices select nothing, unless a selection is required (then nothing changes).
    void setSelectedIndex(int index);
    ToggleButton* selectedItem() const { return getItemAt(selectedIndex_); }
    void setSelectedItem(ToggleButton* item) { setSelectedIndex(getItemIndex(item)); }

    // True by default: the group always has a selected item once it has items.
    bool isSelectionRequired() const { return selectionRequired_; }
    void setSelectionRequired(bool required);

    LifeToken lifeToken() const { return lifetime_.token(); }

private:
    friend class ToggleButton;
    // Called by an item that is being destroyed.
    void forget(ToggleButton* item);

    std::vector<ToggleButton*> items_;
    int selectedIndex_ = -1;
    bool selectionRequired_ = true;
    Lifetime lifetime_;
};

}  // namespace engine
