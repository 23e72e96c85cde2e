/*
 * Keeps one name-to-font map and one change counter per engine context, both reached through
 * registry(). Changing the map raises the counter, so a caller that remembers version() can tell
 * when to look its font up again.
 */
#include "engine/text/FontRegistry.h"

#include <cassert>
#include <map>

#include "engine/runtime/EngineContext.h"

namespace engine {

namespace {

struct Registry {
    std::map<std::string, std::shared_ptr<BitmapFont>, std::less<>> fonts;
    unsigned version = 0;
};

Registry& registry() { return EngineContext::current().part<Registry>(); }

}  // namespace

void FontRegistry::add(std::shared_ptr<BitmapFont> font) {
    assert(font && "only an existing font can be registered");
    Registry& r = registry();
    // std::move is only a cast here: font->name() still reads a live pointer, and the map takes it
    // over afterwards.
    r.fonts[font->name()] = std::move(font);
    ++r.version;
}

void FontRegistry::remove(const std::string& name) {
    Registry& r = registry();
    // An unknown name leaves the version alone, which spares labels a needless layout.
    if (r.fonts.erase(name) > 0) ++r.version;
}

void FontRegistry::clear() {
    Registry& r = registry();
    r.fonts.clear();
    ++r.version;
}

std::shared_ptr<BitmapFont> FontRegistry::get(const std::string& name) {
    Registry& r = registry();
    auto found = r.fonts.find(name);
    return found == r.fonts.end() ? nullptr : found->second;
}

unsigned FontRegistry::version() { return registry().version; }

}  // namespace engine
