// assetbuilder: packs the pictures of one asset folder into atlas pages and writes the descriptor.
//
//   assetbuilder MANIFEST IMAGE_DIR SUFFIX OUT_DIR SCALE [ON_DEMAND_PREFIX...]
//
// MANIFEST has one "<file stem><TAB><texture name>" line per picture; IMAGE_DIR/<stem><SUFFIX>.png
// is the picture. OUT_DIR receives atlas0.png, atlas1.png, ... and atlas.json. The pictures whose
// names begin with an ON_DEMAND_PREFIX go onto pages of their own, marked "onDemand": the game
// loads them only when a screen first shows one.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "AtlasPacker.h"
#include "RgbaImage.h"

namespace {

constexpr int kMaxSide = 2048;
constexpr int kPadding = 2;
constexpr int kBleedPasses = 3;

// Keyed by texture name, so the pictures reach the packer in name order, whatever the order of the
// manifest's lines.
std::map<std::string, std::string> readManifest(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::map<std::string, std::string> names;  // texture name -> stem
    std::string line;
    while (std::getline(in, line)) {
        // Splits at the first tab: "cat<TAB>pet" is stored as names["pet"] = "cat". A line without
        // a tab, a blank one included, stops the build.
        auto tab = line.find('\t');
        if (tab == std::string::npos) throw std::runtime_error("bad manifest line: " + line);
        // emplace keeps the existing entry and reports false when the texture name is taken. Two
        // names may still share one stem.
        if (!names.emplace(line.substr(tab + 1), line.substr(0, tab)).second) {
            throw std::runtime_error("texture named twice: " + line.substr(tab + 1));
        }
    }
    return names;
}

// Without this, a build that needs fewer pages than the last would leave stale ones, such as
// atlas2.png, beside the new set. The folder must exist, or the directory iterator throws.
// atlas.json is kept here because its extension differs.
void removeOldPages(const std::filesystem::path& out) {
    for (const auto& entry : std::filesystem::directory_iterator(out)) {
        std::string file = entry.path().filename().string();
        if (file.rfind("atlas", 0) == 0 && entry.path().extension() == ".png") {
            std::filesystem::remove(entry.path());
        }
    }
}

using Pictures = std::vector<std::pair<std::string, const RgbaImage*>>;

// The pages of every group, numbered one after the other.
struct Atlas {
    std::vector<PackedPage> pages;
    std::vector<PackedPicture> placed;
    // Runs parallel to `pages`: entry i is the mark of page i, so both must grow together.
    std::vector<bool> onDemand;
};

// Each packer numbers its pages from 0, so its pictures are shifted by the pages already in the
// atlas. If those are 2, the new group's page 0 becomes page 2.
void append(Atlas& atlas, const AtlasPacker& packer, bool onDemand) {
    const int first = static_cast<int>(atlas.pages.size());
    for (const PackedPage& page : packer.pages()) {
        atlas.pages.push_back(page);
        atlas.onDemand.push_back(onDemand);
    }
    for (PackedPicture picture : packer.placed()) {
        picture.page += first;
        atlas.placed.push_back(picture);
    }
}

Atlas pack(const Pictures& pictures, const std::vector<std::string>& onDemandPrefixes) {
    Pictures always, later;
    for (const auto& picture : pictures) {
        bool onDemand = std::any_of(
            onDemandPrefixes.begin(), onDemandPrefixes.end(),
            [&](const std::string& prefix) { return picture.first.rfind(prefix, 0) == 0; });
        (onDemand ? later : always).push_back(picture);
    }
    Atlas atlas;
    // The pages that are always loaded come first and get the lowest numbers. A fresh packer for
    // each group keeps the two from sharing a page.
    for (bool onDemand : {false, true}) {
        const Pictures& group = onDemand ? later : always;
        if (group.empty()) continue;
        AtlasPacker packer(kMaxSide, kPadding);
        packer.pack(group);
        append(atlas, packer, onDemand);
    }
    return atlas;
}

// Page i is listed as atlas<i>.png, the same name `build` saves it under; the two must change
// together.
nlohmann::json describe(const Atlas& atlas, int scale) {
    nlohmann::json json;
    json["format"] = 1;
    json["scale"] = scale;
    json["pages"] = nlohmann::json::array();
    for (size_t i = 0; i < atlas.pages.size(); ++i) {
        const PackedPage& page = atlas.pages[i];
        nlohmann::json entry = {{"file", "atlas" + std::to_string(i) + ".png"},
                                {"width", page.width},
                                {"height", page.height}};
        // The key is written only for on-demand pages; for the others it is absent, not false.
        if (atlas.onDemand[i]) entry["onDemand"] = true;
        json["pages"].push_back(entry);
    }
    // Set up front so that an atlas without pictures still has an empty object here, not a missing
    // key.
    json["textures"] = nlohmann::json::object();
    for (const PackedPicture& p : atlas.placed) {
        json["textures"][p.name] = {
            {"page", p.page}, {"x", p.x}, {"y", p.y}, {"width", p.width}, {"height", p.height}};
    }
    return json;
}

void build(const std::string& manifest, const std::string& imageDir, const std::string& suffix,
           const std::string& outDir, int scale, const std::vector<std::string>& onDemandPrefixes) {
    // Owns the pixels that `pictures` points to. A std::map does not move its elements when it
    // grows, so the pointers stay valid; a vector could break them.
    std::map<std::string, RgbaImage> images;
    Pictures pictures;
    for (const auto& [name, stem] : readManifest(manifest)) {
        RgbaImage image = RgbaImage::load(imageDir + "/" + stem + suffix + ".png");
        image.bleedEdges(kBleedPasses);
        pictures.emplace_back(name, &images.emplace(name, std::move(image)).first->second);
    }
    // Loading and packing come before anything in the output folder is touched, so an unreadable
    // or oversized picture leaves the previous atlas as it was.
    const Atlas atlas = pack(pictures, onDemandPrefixes);

    std::filesystem::create_directories(outDir);
    removeOldPages(outDir);
    std::vector<RgbaImage> pages;
    // New pages start with all bytes zero, so whatever no picture covers stays transparent.
    for (const PackedPage& page : atlas.pages) pages.emplace_back(page.width, page.height);
    for (const PackedPicture& p : atlas.placed) {
        pages[static_cast<size_t>(p.page)].blit(images.at(p.name), p.x, p.y);
    }
    for (size_t i = 0; i < pages.size(); ++i) {
        pages[i].save(outDir + "/atlas" + std::to_string(i) + ".png");
    }
    std::ofstream out(outDir + "/atlas.json");
    out << describe(atlas, scale).dump(1) << "\n";
    // A file that could not be opened is noticed here too, since the failed stream ignores the
    // writes.
    if (!out) throw std::runtime_error("cannot write " + outDir + "/atlas.json");
}

}  // namespace

// Exits with 2 for missing arguments, 1 for a failed build and 0 for success.
int main(int argc, char** argv) {
    if (argc < 6) {
        std::cerr << "usage: assetbuilder MANIFEST IMAGE_DIR SUFFIX OUT_DIR SCALE "
                     "[ON_DEMAND_PREFIX...]\n";
        return 2;
    }
    try {
        // A scale that is not a number makes stoi throw, which ends in the handler below. With
        // exactly five arguments argc is 6, both pointers are equal and the prefix list is empty.
        build(argv[1], argv[2], argv[3], argv[4], std::stoi(argv[5]),
              std::vector<std::string>(argv + 6, argv + argc));
    } catch (const std::exception& e) {
        std::cerr << "assetbuilder: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
