/*
 * Turns a folder's descriptor into named textures over shared atlas pages and answers lookups from
 * a map sorted by name. loadFolder builds the new textures in a local map and merges it into the
 * store only after the last check has passed, so a failed load leaves the held ones as they were.
 * Lookups return pointers into the map: clear() ends them, while replacing a name assigns to the
 * same element, so an old pointer then shows the new picture.
 */
#include "engine/assets/AssetStore.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/runtime/JsonText.h"

namespace engine {

namespace {

// Returns false so that a caller can report and give up in one statement.
bool fail(const std::string& where, const std::string& why) {
    std::cerr << "AssetStore: " << where << ": " << why << "\n";
    return false;
}

bool readJson(const std::string& path, nlohmann::json& json) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail(path, "cannot be read");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::optional<nlohmann::json> parsed = JsonText::parseObject(text);
    if (!parsed) return fail(path, "is not a JSON object");
    json = std::move(*parsed);
    return true;
}

// A region needs all five fields as whole numbers; page and position may be 0, the width and
// height may not.
bool readRegion(const nlohmann::json& entry, PixelRect& region, size_t& page) {
    for (const char* key : {"page", "x", "y", "width", "height"}) {
        if (!entry.contains(key) || !entry[key].is_number_integer() || entry[key].get<int>() < 0) {
            return false;
        }
    }
    page = entry["page"].get<size_t>();
    region = {entry["x"].get<int>(), entry["y"].get<int>(), entry["width"].get<int>(),
              entry["height"].get<int>()};
    return region.width > 0 && region.height > 0;
}

// Edges may touch: on a page 128 wide, a region of width 32 fits at x 96 but not at x 97.
bool inside(const PixelRect& r, const TexturePage& page) {
    return r.x + r.width <= page.width() && r.y + r.height <= page.height();
}

}  // namespace

bool AssetStore::loadFolder(const std::string& folder, TextureFactory& factory, float scale) {
    const std::string descriptor = (std::filesystem::path(folder) / kDescriptor).string();
    nlohmann::json json;
    if (!readJson(descriptor, json)) return false;
    if (!json.contains("pages") || !json["pages"].is_array() || !json.contains("textures") ||
        !json["textures"].is_object()) {
        return fail(descriptor, "has no pages or no textures");
    }
    std::vector<std::string> files;
    for (const auto& page : json["pages"]) {
        if (!page.contains("file") || !page["file"].is_string()) {
            return fail(descriptor, "names a page without a file");
        }
        files.push_back((std::filesystem::path(folder) / page["file"].get<std::string>()).string());
    }
    std::vector<std::shared_ptr<TexturePage>> pages = factory.loadPages(files);
    // A page has the same index in the descriptor, in files and in pages; that is how a failure
    // finds its path here and a region its page below.
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (!pages[i]) return fail(files[i], "cannot be loaded");
    }
    std::map<std::string, Texture> added;
    for (const auto& [name, entry] : json["textures"].items()) {
        PixelRect region;
        size_t page = 0;
        // The page index is checked before it is used, as || stops at the first test that holds.
        if (!readRegion(entry, region, page) || page >= pages.size() ||
            !inside(region, *pages[page])) {
            return fail(descriptor, "the region of \"" + name + "\" is not on its page");
        }
        added.emplace(name, Texture(pages[page], region, scale, name));
    }
    for (auto& [name, texture] : added) {
        textures_.insert_or_assign(name, std::move(texture));
        // Keeps reportedMissing_ to names the store does not hold.
        reportedMissing_.erase(name);
    }
    return true;
}

const Texture* AssetStore::getTexture(const std::string& name) const {
    auto it = textures_.find(name);
    if (it != textures_.end()) return &it->second;
    if (reportedMissing_.insert(name).second) {
        std::cerr << "AssetStore: no picture named \"" << name << "\"\n";
    }
    return nullptr;
}

std::vector<const Texture*> AssetStore::getTextures(const std::string& prefix) const {
    std::vector<const Texture*> frames;
    // Names with a common prefix are neighbours in the sorted map, so the walk starts at the first
    // name not below the prefix and ends at the first without it. The order goes by character:
    // "run_10" comes before "run_2", so frame numbers need leading zeros to play in order.
    for (auto it = textures_.lower_bound(prefix);
         it != textures_.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it) {
        frames.push_back(&it->second);
    }
    return frames;
}

std::vector<std::string> AssetStore::names() const {
    std::vector<std::string> out;
    out.reserve(textures_.size());
    for (const auto& entry : textures_) out.push_back(entry.first);
    return out;
}

void AssetStore::clear() {
    textures_.clear();
    reportedMissing_.clear();
}

}  // namespace engine
