// The children of the device, as the grown-ups' corner shows them: a row per child (their Pindo's
// fur, their name, and "remove", named "removeChild_N", while another child stays) and, while
// fewer than four play, "add a child" ("addChild"), which puts in the list's place an optional
// name typed on letter keys and the free furs ("colour_<fur>"); a fur's tap adds the child, and
// "addChild" again goes back to the list. A removal asks first; the
// child's document is then kept aside. After each change the section builds itself again and
// raises "players_changed", which bubbles, so the host can lay itself out and the root view can
// bring its screens up to date.
#pragma once

#include <vector>

#include "engine/display/BuildOnStage.h"
#include "engine/display/Sprite.h"
#include "engine/runtime/Handle.h"

namespace engine {
class Button;
class Label;
}  // namespace engine
class LetterKeys;

class ChildrenSection : public engine::Sprite {
public:
    static constexpr const char* PLAYERS_CHANGED = "players_changed";
    static constexpr const char* ADD_LABEL = "add a child";
    static constexpr const char* CANCEL_LABEL = "back to the children";
    static constexpr const char* NAME_PROMPT = "their name, if you like: ";
    static constexpr const char* REMOVE_LABEL = "remove";

    // Laid out `width` stage units wide; builds itself the first time it is put on the stage.
    explicit ChildrenSection(float width);
    ~ChildrenSection() override;

private:
    void build();
    float addHeading(const std::string& text, float top);
    float addChildRow(int index, float top);
    float addAddButton(float top);
    float addAddPanel(float top);
    float addColourChoice(float top);
    void showTypedName();
    void showMessage(const std::string& text, float top);
    void add(const std::string& colour);
    void askToRemove(int index);
    void confirmRemove(int index, bool yes);
    void closeConfirmation();
    void changed();
    std::unique_ptr<engine::Button> button(const std::string& name, const std::string& label,
                                           float width);

    float _width;
    bool _adding = false;
    std::string _typedName;
    LetterKeys* _keys = nullptr;
    engine::Label* _nameField = nullptr;
    engine::DisplayObject* _confirmation = nullptr;
    std::vector<engine::Handle> _taps, _confirmTaps;
    engine::BuildOnStage _build{*this, [this] { build(); }};
};
