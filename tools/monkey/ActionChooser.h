// Chooses what a small child does next, from a seed: most often a tap on something shown that
// takes touches, sometimes a tap anywhere, a drag (often from a piece or a scroll area), the back
// key, a trip away from the app, or a wait of one frame to 20 s.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "MonkeyAction.h"
#include "engine/display/Geometry.h"

namespace engine {
class DisplayObject;
class Stage;
}  // namespace engine

class ActionChooser {
public:
    explicit ActionChooser(std::uint32_t seed) : random_(seed) {}

    MonkeyAction next(engine::Stage& stage);

private:
    struct Target {
        std::string name;
        engine::Rect bounds;  // in stage units, cut to the stage
        engine::DisplayObject* object = nullptr;
    };

    // Every visible, touchable object with some of its area on the stage, except what would end
    // the app.
    std::vector<Target> targets(engine::Stage& stage) const;
    void collect(engine::DisplayObject& object, engine::Stage& stage,
                 std::vector<Target>& found) const;
    // A point on the stage that a tap may land on without ending the app.
    // The visible objects under `object` whose names start with `prefix`, touchable or not.
    std::vector<Target> shown(engine::DisplayObject& object, const char* prefix) const;
    engine::Point anywhere(engine::Stage& stage);
    engine::Point inside(const engine::Rect& bounds);
    bool endsTheApp(engine::Stage& stage, engine::Point point) const;
    const Target& pick(const std::vector<Target>& targets);
    // A point inside one of `targets` where a tap reaches it (nothing drawn over it there, such as
    // a modal pop-up's overlay) and does not end the app; the target is put in `chosen`.
    std::optional<engine::Point> reachablePoint(engine::Stage& stage,
                                                const std::vector<Target>& targets,
                                                const Target*& chosen);
    double uniform(double low, double high);
    double waitMs();

    std::mt19937 random_;
};
