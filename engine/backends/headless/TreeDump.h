// The display tree as JSON for the driver and the tests: per object its type, name, bounds in
// stage units, visibility, alpha, touchability, texture name, and whatever the registered
// describers add (a text field adds its text).
#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>

namespace engine {

class DisplayObject;

class TreeDump {
public:
    // Adds fields to an object's node; it ignores objects that are not its kind.
    using Describer = std::function<void(const DisplayObject& object, nlohmann::json& node)>;

    // Registers a describer for every later dump of the process.
    static void addDescriber(Describer describer);
    // `object` and its children, bounds in the space of `space` (the stage).
    static nlohmann::json describe(const DisplayObject& object, const DisplayObject* space);
    // The class name without namespace, as the tree shows it ("Image", "HomeScreen").
    static std::string typeName(const DisplayObject& object);
};

}  // namespace engine
