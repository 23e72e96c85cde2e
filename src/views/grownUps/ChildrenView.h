// The grown-ups' page of the children who play on the device: the back button ("childrenBack",
// which raises "childrenBack" for the owner to hide the page), the title, a line on what each
// child keeps, and the children's section.
#pragma once

#include "engine/display/BuildOnStage.h"
#include "engine/display/Sprite.h"
#include "engine/runtime/Handle.h"

class ChildrenView : public engine::Sprite {
public:
    static constexpr const char* BACK_CLICK = "childrenBack";
    static constexpr const char* KEPT_LINE =
        "each child keeps their own pindo, coins, levels and costumes. settings are shared.";

    // Builds itself when first added to the stage.
    ChildrenView();

private:
    void build();

    engine::Handle _back;
    engine::BuildOnStage _build{*this, [this] { build(); }};
};
