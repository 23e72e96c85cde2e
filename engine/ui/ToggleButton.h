// A button that stays selected: a tap selects it (or, outside a group, flips it) and it raises
// "change" whenever its selection changes. In a ToggleGroup the group keeps one item selected.
#pragma once

#include "engine/runtime/Ref.h"
#include "engine/ui/Button.h"

namespace engine {

class ToggleGroup;

class ToggleButton : public Button {
public:
    using Button::Button;
    ~ToggleButton() override;

    bool isSelected() const { return selected_; }
    // In a group, selecting selects it in the group; a group that requires a selection keeps
    // its selected item selected.
    void setSelected(bool selected);
    // The look while selected (the up skin when none).
    void setSelectedSkin(std::unique_ptr<DisplayObject> skin);
    DisplayObject* selectedSkin() const { return selectedSkin_; }
    ToggleGroup* toggleGroup() const;

protected:
    DisplayObject* currentSkin() const override;
    void showOnly(DisplayObject* skin) override;
    void stretchSkins() override;
    void afterTrigger() override;

private:
    friend class ToggleGroup;
    // Sets the state without asking the group; raises "change" when it changes.
    void applySelected(bool selected);
    void joinGroup(ToggleGroup* group);

    bool selected_ = false;
    DisplayObject* selectedSkin_ = nullptr;
    Ref<ToggleGroup> group_;
};

}  // namespace engine
