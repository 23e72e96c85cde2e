/*
 * Drives a group of real buttons through taps and direct calls, then compares the group's index,
 * the buttons' own flags and the number of change events. The fixture's constructor puts the
 * buttons on the stage, which owns them, and gives the group raw pointers. Tests alter `group` or
 * a button and read the result through `selection()` and `*changes`, so both sides of the link are
 * checked.
 */
#include "UiFixture.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/ui/ToggleButton.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiEvents.h"

using engine::ToggleButton;
using engine::ToggleGroup;

namespace {

// Three 50 by 50 toggle buttons side by side at y = 0, x = 0, 60 and 120.
class ToggleGroupTest : public UiFixture {
protected:
    // The change counter is attached after the last `addItem`, so the automatic selection of the
    // first item is not counted and `*changes` starts at 0 in each test.
    ToggleGroupTest() {
        for (int i = 0; i < 3; ++i) {
            auto button = std::make_unique<ToggleButton>();
            button->setUpSkin(std::make_unique<engine::Quad>(1, 1, 0xFFFFFF));
            button->setSelectedSkin(std::make_unique<engine::Quad>(1, 1, 0xFFB145));
            button->setWidth(50);
            button->setHeight(50);
            button->setX(60.0f * i);
            buttons.push_back(stage().addChild(std::move(button)));
            group->addItem(buttons.back());
        }
        changes = &count(*group, engine::kEventChange);
    }

    std::vector<bool> selection() const {
        std::vector<bool> out;
        for (ToggleButton* b : buttons) out.push_back(b->isSelected());
        return out;
    }

    std::unique_ptr<ToggleGroup> group = std::make_unique<ToggleGroup>();
    std::vector<ToggleButton*> buttons;
    // Points at an int held by the fixture's `counters`, so it stays valid even after the group is
    // destroyed.
    int* changes;
};

TEST_F(ToggleGroupTest, TheFirstItemStartsSelectedAndATapMovesTheSelection) {
    EXPECT_EQ(group->selectedIndex(), 0);
    EXPECT_EQ(selection(), (std::vector<bool>{true, false, false}));
    // x = 145 is the middle of the third button, which spans 120 to 170.
    tap(145, 25);
    EXPECT_EQ(group->selectedIndex(), 2);
    EXPECT_EQ(group->selectedItem(), buttons[2]);
    EXPECT_EQ(selection(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(*changes, 1);
    // The selected look shows on the selected button only.
    buttons[0]->validate();
    // A tap runs no frame here, so the buttons are validated by hand before their skins are read.
    buttons[2]->validate();
    EXPECT_TRUE(buttons[2]->selectedSkin()->visible());
    EXPECT_FALSE(buttons[0]->selectedSkin()->visible());
}

TEST_F(ToggleGroupTest, TappingTheSelectedItemKeepsItSelectedWithoutAChange) {
    // Counting on the button itself also catches a switch off and on again, which the final state
    // would hide.
    int& itemChanges = count(*buttons[0], engine::kEventChange);
    tap(25, 25);
    EXPECT_EQ(group->selectedIndex(), 0);
    EXPECT_TRUE(buttons[0]->isSelected());
    EXPECT_EQ(*changes, 0);
    EXPECT_EQ(itemChanges, 0);
}

TEST_F(ToggleGroupTest, SelectionByIndexByItemAndOutOfRange) {
    group->setSelectedIndex(1);
    EXPECT_EQ(selection(), (std::vector<bool>{false, true, false}));
    buttons[2]->setSelected(true);
    EXPECT_EQ(group->selectedIndex(), 2);
    // A required selection cannot be cleared.
    buttons[2]->setSelected(false);
    group->setSelectedIndex(5);
    group->setSelectedIndex(-1);
    EXPECT_EQ(group->selectedIndex(), 2);
    // The two changes are the moves to index 1 and to index 2; the three refused calls add none.
    EXPECT_EQ(*changes, 2);
    group->setSelectionRequired(false);
    group->setSelectedIndex(-1);
    EXPECT_EQ(selection(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(*changes, 3);
}

TEST_F(ToggleGroupTest, RemovedAndDestroyedItemsLeaveTheGroup) {
    group->setSelectedIndex(2);
    group->removeItem(buttons[0]);
    EXPECT_EQ(group->numItems(), 2);
    // Removing an earlier item shifts the index from 2 to 1 while the selected item stays the
    // same.
    EXPECT_EQ(group->selectedIndex(), 1);
    EXPECT_EQ(group->selectedItem(), buttons[2]);
    // `removeChild` hands back ownership and `reset` destroys the button, so `buttons[1]` dangles
    // from here on and `selection()` must not be called.
    stage().removeChild(buttons[1]).reset();
    EXPECT_EQ(group->numItems(), 1);
    EXPECT_EQ(group->selectedItem(), buttons[2]);
    // The removed button toggles on its own now.
    tap(25, 25);
    tap(25, 25);
    EXPECT_FALSE(buttons[0]->isSelected());
    tap(25, 25);
    EXPECT_TRUE(buttons[0]->isSelected());
    EXPECT_TRUE(buttons[2]->isSelected());
}

TEST_F(ToggleGroupTest, ButtonsOutliveTheirGroup) {
    // The listener handles are released while the group they listen to still exists.
    handles.clear();
    group.reset();
    EXPECT_EQ(buttons[0]->toggleGroup(), nullptr);
    tap(85, 25);
    EXPECT_TRUE(buttons[1]->isSelected());
    EXPECT_TRUE(buttons[0]->isSelected());
}

}  // namespace
