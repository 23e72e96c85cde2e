// Builds its object once, the first time the object is added to the stage (when the stage's size
// and the loaded assets are known), or earlier when a caller needs the parts at once. Keep it as
// a member of the object:
//     engine::BuildOnStage _build{*this, [this] { build(); }};
#pragma once

#include <functional>

#include "engine/runtime/Handle.h"

namespace engine {

class DisplayObject;

class BuildOnStage {
public:
    BuildOnStage(DisplayObject& object, std::function<void()> build);
    BuildOnStage(const BuildOnStage&) = delete;
    BuildOnStage& operator=(const BuildOnStage&) = delete;

    // Builds now unless already built; later additions to the stage build nothing.
    void now();
    bool built() const { return built_; }

private:
    std::function<void()> build_;
    bool built_ = false;
    Handle added_;
};

}  // namespace engine
