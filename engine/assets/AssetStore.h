// The pictures of one asset folder: atlas pages described by the folder's atlas.json, handed out
// as textures by name and as flip-books (all names with a prefix, in name order).
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/TextureFactory.h"
#include "engine/render/TexturePage.h"

namespace engine {

class AssetStore {
public:
    // The descriptor every asset folder holds.
    static constexpr const char* kDescriptor = "atlas.json";

    // Loads the pages of `folder` through `factory` and adds their textures, `scale` pixels per
    // stage unit. On a missing or damaged descriptor or page it reports why on stderr, adds
    // nothing and returns false. A name that is already held is replaced.
    bool loadFolder(const std::string& folder, TextureFactory& factory, float scale);

    // nullptr when the store holds no such picture; the first miss of a name is reported on
    // stderr.
    const Texture* getTexture(const std::string& name) const;
    bool hasTexture(const std::string& name) const { return textures_.count(name) != 0; }
    // Every texture whose name begins with `prefix`, in name order (empty when there is none).
    std::vector<const Texture*> getTextures(const std::string& prefix) const;
    std::vector<std::string> names() const;
    size_t size() const { return textures_.size(); }
    void clear();

private:
    std::map<std::string, Texture> textures_;
    mutable std::set<std::string> reportedMissing_;
};

}  // namespace engine
