/*
 * Turns a folder's descriptor into named textures and loads pages either at once or on first use.
 * loadFolder checks everything in local containers and merges them into the store last. Lookups go
 * through textureOf, which loads a missing page and makes the texture the first time a name is
 * asked for. Entries of one page share a Page object, so a single load serves them all. Because
 * lookups are const, the lazily filled members are mutable.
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

// Returns false so that callers can report and give up in one statement.
bool fail(const std::string& where, const std::string& why) {
    std::cerr << "AssetStore: " << where << ": " << why << "\n";
    return false;
}

// `json` is assigned only on success.
bool readJson(const std::string& path, nlohmann::json& json) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail(path, "cannot be read");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::optional<nlohmann::json> parsed = JsonText::parseObject(text);
    if (!parsed) return fail(path, "is not a JSON object");
    json = std::move(*parsed);
    return true;
}

// Rejects negative or non-integer fields and empty regions. Whether the region fits its page is
// left to inside(), since the page sizes are known only to the caller.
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

// Touching the edge is allowed: x 96 with width 32 fits a page 128 wide.
bool inside(const PixelRect& r, int pageWidth, int pageHeight) {
    return r.x + r.width <= pageWidth && r.y + r.height <= pageHeight;
}

// An on-demand page's size, from its descriptor entry: it is not read before it is needed.
bool readSize(const nlohmann::json& page, int& width, int& height) {
    if (!page.contains("width") || !page.contains("height") || !page["width"].is_number_integer() ||
        !page["height"].is_number_integer()) {
        return false;
    }
    width = page["width"].get<int>();
    height = page["height"].get<int>();
    return width > 0 && height > 0;
}

}  // namespace

// Nothing in the store changes before the merge loop near the end, so each early return leaves it
// as it was. Keep new checks ahead of that loop.
bool AssetStore::loadFolder(const std::string& folder, TextureFactory& factory, float scale) {
    const std::string descriptor = (std::filesystem::path(folder) / kDescriptor).string();
    nlohmann::json json;
    if (!readJson(descriptor, json)) return false;
    if (!json.contains("pages") || !json["pages"].is_array() || !json.contains("textures") ||
        !json["textures"].is_object()) {
        return fail(descriptor, "has no pages or no textures");
    }
    std::vector<std::shared_ptr<Page>> pages;
    std::vector<std::pair<int, int>> sizes;
    std::vector<std::string> now;
    std::vector<std::size_t> nowIndex;
    for (const auto& page : json["pages"]) {
        if (!page.contains("file") || !page["file"].is_string()) {
            return fail(descriptor, "names a page without a file");
        }
        const std::string file =
            (std::filesystem::path(folder) / page["file"].get<std::string>()).string();
        const bool onDemand = page.contains("onDemand") && page["onDemand"].is_boolean() &&
                              page["onDemand"].get<bool>();
        int width = 0, height = 0;
        if (onDemand && !readSize(page, width, height)) {
            return fail(descriptor, "names an on-demand page without its size");
        }
        // `now` lists the files to load and nowIndex their places in `pages`. If only the second
        // of three pages is on demand, nowIndex is {0, 2}, and the second loaded page goes to
        // pages[2].
        if (!onDemand) {
            now.push_back(file);
            nowIndex.push_back(pages.size());
        }
        // Pages loaded at once get 0 by 0 here, replaced by their real size after loading. `sizes`
        // must stay parallel to `pages`.
        sizes.emplace_back(width, height);
        pages.push_back(std::make_shared<Page>(Page{file, scale, &factory, nullptr}));
    }
    std::vector<std::shared_ptr<TexturePage>> loaded = factory.loadPages(now);
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        if (!loaded[i]) return fail(now[i], "cannot be loaded");
        pages[nowIndex[i]]->loaded = loaded[i];
        sizes[nowIndex[i]] = {loaded[i]->width(), loaded[i]->height()};
    }
    std::map<std::string, Entry> added;
    for (const auto& [name, entry] : json["textures"].items()) {
        PixelRect region;
        size_t page = 0;
        // The order matters: the page index is checked before it is used on `sizes`.
        if (!readRegion(entry, region, page) || page >= pages.size() ||
            !inside(region, sizes[page].first, sizes[page].second)) {
            return fail(descriptor, "the region of \"" + name + "\" is not on its page");
        }
        Entry made{pages[page], region, std::nullopt};
        // Entries of on-demand pages keep an empty texture, which textureOf fills later.
        if (pages[page]->loaded) made.texture.emplace(pages[page]->loaded, region, scale, name);
        added.emplace(name, std::move(made));
    }
    for (auto& [name, entry] : added) {
        textures_.insert_or_assign(name, std::move(entry));
        // Forgetting the old miss lets a later failure of the replaced name be reported again.
        reportedMissing_.erase(name);
    }
    resident_.insert(resident_.end(), now.begin(), now.end());
    return true;
}

// The pointer leads into the map's entry, so it is good only while that entry keeps its texture.
const Texture* AssetStore::textureOf(const std::string& name, const Entry& entry) const {
    if (entry.texture) return &*entry.texture;
    Page& page = *entry.page;
    // Another name on the same page may have loaded it already. After a failure `loaded` stays
    // null, so each later request tries again, though the message appears once per name.
    if (!page.loaded) {
        page.loaded = page.factory->loadPage(page.file);
        if (!page.loaded) {
            if (reportedMissing_.insert(name).second) {
                std::cerr << "AssetStore: " << page.file << " cannot be loaded for \"" << name
                          << "\"\n";
            }
            return nullptr;
        }
        resident_.push_back(page.file);
    }
    entry.texture.emplace(page.loaded, entry.region, page.scale, name);
    return &*entry.texture;
}

const Texture* AssetStore::getTexture(const std::string& name) const {
    auto it = textures_.find(name);
    if (it != textures_.end()) return textureOf(name, it->second);
    if (reportedMissing_.insert(name).second) {
        std::cerr << "AssetStore: no picture named \"" << name << "\"\n";
    }
    return nullptr;
}

std::vector<const Texture*> AssetStore::getTextures(const std::string& prefix) const {
    std::vector<const Texture*> frames;
    // The map is sorted, so names sharing a prefix lie side by side and the walk can stop at the
    // first mismatch. The order is by character: "walk_10" comes before "walk_2", so frame numbers
    // need leading zeros. An empty prefix matches every name.
    for (auto it = textures_.lower_bound(prefix);
         it != textures_.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it) {
        // This may load on-demand pages. A frame whose page fails is left out, so the list can be
        // shorter than the number of matching names.
        if (const Texture* texture = textureOf(it->first, it->second)) frames.push_back(texture);
    }
    return frames;
}

std::vector<std::string> AssetStore::residentPages() const { return resident_; }

std::vector<std::string> AssetStore::names() const {
    std::vector<std::string> out;
    out.reserve(textures_.size());
    for (const auto& entry : textures_) out.push_back(entry.first);
    return out;
}

// Destroys the textures that getTexture and getTextures point to, so none of those pointers may be
// used afterwards.
void AssetStore::clear() {
    textures_.clear();
    resident_.clear();
    reportedMissing_.clear();
}

}  // namespace engine
