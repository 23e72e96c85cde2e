/*
 * Turns a display object and its descendants into nested JSON nodes. describe() fills the common
 * fields, lets the built-in and then the registered describers add theirs, and calls itself for a
 * sprite's children. The describer list is shared by the whole process.
 */
#include "engine/backends/headless/TreeDump.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <typeinfo>
#include <vector>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "engine/ui/Button.h"

namespace engine {

namespace {
// Made on first use, so a describer can be registered even during static initialisation.
std::vector<TreeDump::Describer>& describers() {
    static std::vector<TreeDump::Describer> list;
    return list;
}

// Two decimals are plenty for stage units and keep the dump readable.
double rounded(float value) { return std::round(value * 100.0) / 100.0; }

// An image without a texture gets no "texture" key.
void describeTexture(const DisplayObject& object, nlohmann::json& node) {
    if (const auto* image = dynamic_cast<const Image*>(&object)) {
        if (image->texture()) node["texture"] = image->texture()->name();
    }
}

void describeText(const DisplayObject& object, nlohmann::json& node) {
    if (const auto* field = dynamic_cast<const TextField*>(&object)) node["text"] = field->text();
    if (const auto* button = dynamic_cast<const Button*>(&object)) node["label"] = button->label();
}
}  // namespace

void TreeDump::addDescriber(Describer describer) { describers().push_back(std::move(describer)); }

// typeid on a reference gives the object's actual class, not DisplayObject. The demangled text is
// allocated with malloc, hence std::free; if demangling fails the mangled name serves.
// "engine::Image" becomes "Image".
std::string TreeDump::typeName(const DisplayObject& object) {
    const char* mangled = typeid(object).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 ? demangled.get() : mangled;
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

// `space` is passed down unchanged, so the bounds of nested objects can be compared directly.
nlohmann::json TreeDump::describe(const DisplayObject& object, const DisplayObject* space) {
    Rect bounds = object.getBounds(space);
    nlohmann::json node = {
        {"type", typeName(object)},
        {"name", object.name()},
        {"bounds",
         {rounded(bounds.x), rounded(bounds.y), rounded(bounds.width), rounded(bounds.height)}},
        {"visible", object.visible()},
        {"alpha", rounded(object.alpha())},
        {"touchable", object.touchable()},
    };
    describeTexture(object, node);
    describeText(object, node);
    // Runs after the built-in fields, so a describer can overwrite them, but a sprite's "children"
    // is set afterwards and wins.
    for (const auto& describer : describers()) describer(object, node);
    // A sprite without children gets an empty array; other objects have no "children" key.
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        nlohmann::json children = nlohmann::json::array();
        for (int i = 0; i < sprite->numChildren(); ++i) {
            children.push_back(describe(*sprite->getChildAt(i), space));
        }
        node["children"] = std::move(children);
    }
    return node;
}

}  // namespace engine
