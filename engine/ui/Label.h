// A text control: a TextField that, unless its style provider is cleared, takes its format from
// the installed theme until a format is set on it.
#pragma once

#include <string>

#include "engine/text/TextField.h"

namespace engine {

class Label : public TextField {
public:
    Label() = default;
    explicit Label(std::string text) : TextField(std::move(text)) {}
    Label(std::string text, TextFormat format) : TextField(std::move(text), std::move(format)) {}

    // From now on the label takes nothing from the theme.
    void clearStyleProvider();
    bool hasStyleProvider() const { return !styleCleared_; }

protected:
    const TextFormat& effectiveFormat() const override;

private:
    bool styleCleared_ = false;
};

}  // namespace engine
