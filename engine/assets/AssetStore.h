// The pictures of one asset folder: atlas pages described by the folder's atlas.json, handed out
// as textures by name and as flip-books (all names with a prefix, in name order). A page the
// descriptor marks "onDemand" is loaded only when one of its pictures is first asked for, so a
// screen's own pictures (the dressing editor's costumes) take no memory before it is opened.
#pragma once

#include <map>
#include <memory>
#include <optional>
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
    // stage unit; the on-demand pages load later through the same factory, which must outlive
    // the store. On a missing or damaged descriptor or page it reports why on stderr, adds
    // nothing and returns false. A name that is already held is replaced.
    bool loadFolder(const std::string& folder, TextureFactory& factory, float scale);

    // nullptr when the store holds no such picture, or its page cannot be loaded; the first miss
    // of a name is reported on stderr.
    const Texture* getTexture(const std::string& name) const;
    bool hasTexture(const std::string& name) const { return textures_.count(name) != 0; }
    // Every texture whose name begins with `prefix`, in name order (empty when there is none).
    std::vector<const Texture*> getTextures(const std::string& prefix) const;
    std::vector<std::string> names() const;
    size_t size() const { return textures_.size(); }
    // The files of the pages in memory, in the order they were loaded.
    std::vector<std::string> residentPages() const;
    void clear();

private:
    struct Page {
        std::string file;
        float scale;
        TextureFactory* factory;
        std::shared_ptr<TexturePage> loaded;  // nullptr until an on-demand page is needed
    };
    struct Entry {
        std::shared_ptr<Page> page;
        PixelRect region;
        mutable std::optional<Texture> texture;  // made once its page is in memory
    };
    // The entry's texture, loading its page first where it is not yet in memory.
    const Texture* textureOf(const std::string& name, const Entry& entry) const;

    std::map<std::string, Entry> textures_;
    mutable std::vector<std::string> resident_;
    mutable std::set<std::string> reportedMissing_;
};

}  // namespace engine
