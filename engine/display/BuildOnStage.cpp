/*
 * Runs a stored function once, on the first addedToStage event or direct now().
 */
#include "engine/display/BuildOnStage.h"

#include "engine/display/DisplayObject.h"

namespace engine {

BuildOnStage::BuildOnStage(DisplayObject& object, std::function<void()> build)
    : build_(std::move(build)),
      added_(object.addEventListener(kEventAddedToStage, [this](Event&) { now(); })) {}

void BuildOnStage::now() {
    if (built_) return;
    // Set before build_() runs, so a nested now() returns at once.
    built_ = true;
    added_.reset();
    build_();
}

}  // namespace engine
