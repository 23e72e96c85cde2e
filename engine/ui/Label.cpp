/*
 * Chooses a label's format afresh at each call, falling back to format() when no theme is
 * installed.
 */
#include "engine/ui/Label.h"

#include "engine/ui/Theme.h"

namespace engine {

void Label::clearStyleProvider() {
    styleCleared_ = true;
    invalidate();
}

const TextFormat& Label::effectiveFormat() const {
    const Theme* theme = Theme::current();
    if (!hasOwnFormat() && !styleCleared_ && theme) return theme->labelFormat;
    return format();
}

}  // namespace engine
