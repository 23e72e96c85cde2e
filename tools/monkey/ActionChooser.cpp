/*
 * Turns a seeded random stream and the current display tree into the next simulated action. One
 * roll in next() picks the kind of action; aimed taps and drags then list the touchable objects
 * and draw points until a hit test shows that one reaches the picked object. Every draw comes from
 * random_, so adding, removing or reordering a draw changes the actions that follow for the same
 * seed. Taps and drag starts are refused where the hit object or a parent is the button that
 * leaves the app.
 */
#include "ActionChooser.h"

#include <algorithm>

#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"

namespace {
// One frame at 60 frames a second, about 16.7 ms: the lower bound of the pauses and waits drawn
// here.
constexpr double kFrameMs = 1000.0 / 60.0;
// The exit confirmation's button that leaves the app: the run would end there.
constexpr const char* kLeaveButton = "quit";

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// Whether a touch at `point` goes to `target` or to something inside it.
bool reaches(engine::Stage& stage, engine::Point point, const engine::DisplayObject* target) {
    // The hit may be a child of the target, such as a picture inside a button, so the parents are
    // climbed until the target turns up. No hit at all gives false.
    for (engine::DisplayObject* hit = stage.hitTest(point); hit; hit = hit->parent()) {
        if (hit == target) return true;
    }
    return false;
}
}  // namespace

double ActionChooser::uniform(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random_);
}

// Draws a band first, then a length within it: 60% of waits last up to 1 s, 30% 1 to 5 s and 10% 5
// to 20 s. A roll of 0.7 fails the first test and passes the second, so it gives 1 to 5 s.
double ActionChooser::waitMs() {
    double kind = uniform(0, 1);
    if (kind < 0.6) return uniform(kFrameMs, 1000);
    if (kind < 0.9) return uniform(1000, 5000);
    return uniform(5000, 20000);
}

// The limits on `kind` are cumulative: 55% aimed taps, 10% taps anywhere, 15% drags, 4% back keys,
// 2% focus losses and 14% waits. A roll of 0.82 passes the drag limit of 0.8 and gives a back key.
MonkeyAction ActionChooser::next(engine::Stage& stage) {
    MonkeyAction action;
    action.pauseMs = uniform(kFrameMs, 800);
    std::vector<Target> found = targets(stage);
    double kind = uniform(0, 1);
    const Target* chosen = nullptr;
    if (kind < 0.55 && !found.empty()) {
        // With no reachable point, control falls through to the tap anywhere, because a roll below
        // 0.55 is also below 0.65. `chosen` points into `found`, which must stay unchanged while
        // it is in use.
        if (std::optional<engine::Point> point = reachablePoint(stage, found, chosen)) {
            action.kind = MonkeyAction::Kind::Tap;
            action.aim = chosen->name;
            action.from = *point;
            return action;
        }
    }
    if (kind < 0.65) {
        action.kind = MonkeyAction::Kind::Tap;
        action.aim.clear();
        action.from = anywhere(stage);
        return action;
    }
    if (kind < 0.8) {
        action.kind = MonkeyAction::Kind::Drag;
        action.ms = uniform(100, 900);
        // Both ends start as random points, so the drag is complete even without a reachable
        // target; the steps below only replace them.
        action.to = anywhere(stage);
        action.from = anywhere(stage);
        if (!found.empty() && uniform(0, 1) < 0.7) {
            if (std::optional<engine::Point> start = reachablePoint(stage, found, chosen)) {
                action.from = *start;
                action.aim = chosen->name;
            }
        }
        // A piece is often carried towards some outline, as a child trying the puzzle does.
        std::vector<Target> outlines = shown(stage, "outline_");
        if (startsWith(action.aim, "piece_") && !outlines.empty() && uniform(0, 1) < 0.6) {
            const Target& outline = outlines[std::uniform_int_distribution<std::size_t>(
                0, outlines.size() - 1)(random_)];
            // shown() does not cut bounds to the stage, so this is the outline's true middle even
            // when part of it lies outside.
            action.to = {outline.bounds.x + outline.bounds.width / 2,
                         outline.bounds.y + outline.bounds.height / 2};
        }
        return action;
    }
    if (kind < 0.84) {
        action.kind = MonkeyAction::Kind::Back;
        return action;
    }
    if (kind < 0.86) {
        action.kind = MonkeyAction::Kind::FocusLostAndGained;
        action.ms = uniform(100, 8000);
        return action;
    }
    action.kind = MonkeyAction::Kind::Wait;
    action.ms = waitMs();
    // The wait is itself the pause, so the one drawn at the top is dropped.
    action.pauseMs = 0;
    return action;
}

// Each of the eight tries draws a new target and a new point, so one covered object does not use
// them all up. `targets` must not be empty, and `chosen` is left alone on failure.
std::optional<engine::Point> ActionChooser::reachablePoint(engine::Stage& stage,
                                                           const std::vector<Target>& targets,
                                                           const Target*& chosen) {
    constexpr int kTries = 8;
    for (int i = 0; i < kTries; ++i) {
        const Target& target = pick(targets);
        engine::Point point = inside(target.bounds);
        if (reaches(stage, point, target.object) && !endsTheApp(stage, point)) {
            chosen = &target;
            return point;
        }
    }
    return std::nullopt;
}

// With 2 named objects among 10, a named one comes up 84% of the time: 80% directly, plus a fifth
// of the remaining 20%. An empty list is not allowed, as size() - 1 would wrap round.
const ActionChooser::Target& ActionChooser::pick(const std::vector<Target>& targets) {
    // Named objects are the controls; a child finds them more often than the pictures around.
    std::vector<std::size_t> named;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (!targets[i].name.empty()) named.push_back(i);
    }
    if (!named.empty() && uniform(0, 1) < 0.8) {
        return targets[named[std::uniform_int_distribution<std::size_t>(
            0, named.size() - 1)(random_)]];
    }
    return targets[std::uniform_int_distribution<std::size_t>(0, targets.size() - 1)(random_)];
}

std::vector<ActionChooser::Target> ActionChooser::targets(engine::Stage& stage) const {
    std::vector<Target> found;
    for (int i = 0; i < stage.numChildren(); ++i) collect(*stage.getChildAt(i), stage, found);
    return found;
}

void ActionChooser::collect(engine::DisplayObject& object, engine::Stage& stage,
                            std::vector<Target>& found) const {
    // Returning here skips the children too, since a hidden, untouchable or almost transparent
    // parent rules out everything inside it.
    if (!object.visible() || !object.touchable() || object.alpha() <= 0.01f) return;
    if (object.name() == kLeaveButton) return;
    engine::Rect onStage =
        object.getBounds(&stage).intersected({0, 0, stage.stageWidth(), stage.stageHeight()});
    // An object outside the stage is not listed, but its children are still visited, as they may
    // reach into view.
    if (!onStage.isEmpty()) found.push_back({object.name(), onStage, &object});
    if (auto* sprite = dynamic_cast<engine::Sprite*>(&object)) {
        for (int i = 0; i < sprite->numChildren(); ++i) {
            collect(*sprite->getChildAt(i), stage, found);
        }
    }
}

std::vector<ActionChooser::Target> ActionChooser::shown(engine::DisplayObject& object,
                                                        const char* prefix) const {
    std::vector<Target> found;
    if (!object.visible()) return found;
    if (startsWith(object.name(), prefix)) {
        auto* stage = object.stage();
        found.push_back({object.name(), object.getBounds(stage), &object});
    }
    if (auto* sprite = dynamic_cast<engine::Sprite*>(&object)) {
        for (int i = 0; i < sprite->numChildren(); ++i) {
            std::vector<Target> more = shown(*sprite->getChildAt(i), prefix);
            found.insert(found.end(), more.begin(), more.end());
        }
    }
    return found;
}

engine::Point ActionChooser::inside(const engine::Rect& bounds) {
    return {static_cast<float>(uniform(bounds.x, bounds.right())),
            static_cast<float>(uniform(bounds.y, bounds.bottom()))};
}

engine::Point ActionChooser::anywhere(engine::Stage& stage) {
    // Ends only if the leave button leaves some of the stage uncovered.
    for (;;) {
        engine::Point point = inside({0, 0, stage.stageWidth(), stage.stageHeight()});
        if (!endsTheApp(stage, point)) return point;
    }
}

bool ActionChooser::endsTheApp(engine::Stage& stage, engine::Point point) const {
    for (engine::DisplayObject* hit = stage.hitTest(point); hit; hit = hit->parent()) {
        if (hit->name() == kLeaveButton) return true;
    }
    return false;
}
