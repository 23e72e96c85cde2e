// The on-screen number pad: keys in a grid across the stage width and, above them, the display
// of what has been typed (at most six characters). Every key press raises "keypat_change" with
// the whole display text. While the pad is on the stage, the keyboard's digits, "." and
// Backspace press the matching keys, exactly when and as a tap on them would. A pad built while
// clearer keys are on draws opaque dark faces with labels that stand out by at least 4.5:1.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/display/BuildOnStage.h"
#include "engine/display/Sprite.h"
#include "engine/runtime/Handle.h"

namespace engine {
struct TextFormat;
class Button;
class Label;
class Quad;
}  // namespace engine

class Keypad : public engine::Sprite {
public:
    static constexpr int maxChars = 6;
    static constexpr const char* DELETE_LABEL = "Del";

    // Builds itself when first added to the stage. The keys fill `cols` columns row by row, as
    // many rows as they need. Keys are named "key_" + their first label ("key_7", "key_.",
    // "key_Del"), so a relabelled key keeps its name.
    explicit Keypad(int max = 12, int rows = 4, int cols = 3);

    const std::string& text() const { return _text; }
    void setText(std::string text);
    // Hides the display and its backing: the pad shows keys only.
    void hideLabel();
    // Relabels the first keys, in order.
    void setLabels(const std::vector<std::string>& labels);
    // Gives every key its own face again.
    void resetButtonColor();
    // Tints the background of every key labelled `text` (with clearer keys, its label takes the
    // colour that stands out from it).
    void setButtonColorByTextValue(const std::string& text, std::uint32_t color);

    int maxButtons() const { return _maxButtons; }
    // The labels of the keys, in order.
    const std::vector<std::string>& labels() const { return _labels; }
    // The key at `index`, or nullptr before the pad is built.
    engine::Button* key(int index) const;
    // The background colour of the key at `index` (white before the pad is built).
    std::uint32_t keyColor(int index) const;
    // The label a key starts with: its number, except the last three ".", "0" and "Del".
    static std::string defaultLabel(int index, int max);
    // The label a keyboard key stands for: "0" to "9", "." and "Del" (Backspace); "" for others.
    static std::string labelOfKeyboardKey(int keyCode);
    // Presses the key labelled as `keyCode` stands for, as a tap on it does, if a tap on its
    // centre would reach it (shown, touchable, nothing above it); false when nothing was pressed.
    bool pressKeyboardKey(int keyCode);

private:
    struct Key {
        engine::Button* button;
        engine::Quad* background;
        engine::Quad* downBackground;
        engine::Handle triggered;
    };
    void build();
    void addDisplay(float width, float height);
    void addKey(int index, float width, float height, float top);
    void press(int index);
    bool reachable(const engine::Button& key) const;
    static engine::TextFormat keyFormat(std::uint32_t color);
    void showText();

    int _maxButtons, _cols;
    std::vector<std::string> _labels;
    std::vector<Key> _keys;
    std::string _text;
    engine::Quad* _displayBacking = nullptr;
    engine::Label* _display = nullptr;
    bool _labelHidden = false;
    bool _clearer = false;
    engine::Handle _onStage, _offStage, _keyboard;
    engine::BuildOnStage _build{*this, [this] { build(); }};
};
