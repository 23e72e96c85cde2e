// What one frame draws: vertices in native pixels, and runs of them that share one texture page.
// The vertex layout matches SDL_Vertex, so the SDL backend hands the arrays over unchanged.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/display/Geometry.h"
#include "engine/render/Texture.h"

namespace engine {

struct Vertex {
    float x, y;
    std::uint8_t r, g, b, a;
    float u, v;
};

// The consecutive quads one display object added under one clip, in the order added: what the
// damage tracker compares from frame to frame.
struct DrawnPiece {
    std::uint64_t owner;  // DisplayObject::serial() of the object that added them
    int firstQuad;        // quad n has the vertices 4n to 4n + 3
    int quadCount;
    std::optional<Rect> clip;
    Rect bounds;  // the native pixels the quads may touch
};

struct DrawRun {
    const TexturePage* page;  // nullptr for flat colour
    int firstIndex;
    int indexCount;
    std::optional<Rect> clip;  // native pixels; nothing outside it is drawn
};

// Collects the quads of a frame into runs of one page and one clip. A quad joins an earlier run of
// its page and clip when it overlaps nothing drawn after that run, so the picture stays the same
// while alternating pages (a key's flat face, then its label) need no draw call each.
// An opaque flat quad that covers everything added before it drops what it hides.
// Its vectors keep their capacity from frame to frame, so a steady scene allocates nothing.
class RenderBatch {
public:
    void clear();
    // A quad of `width` by `height` local units at the local origin, mapped by `toNative`;
    // `texture` may be nullptr for a flat quad. `color` is 0xRRGGBB, `alpha` in [0, 1].
    void addQuad(const Matrix& toNative, float width, float height, const Texture* texture,
                 std::uint32_t color, float alpha);
    // The same with explicit texture coordinates of `page` (glyphs, sub-regions).
    void addQuad(const Matrix& toNative, Rect local, const TexturePage* page, float u0, float v0,
                 float u1, float v1, std::uint32_t color, float alpha);
    // Quads added until the matching popClip() show only inside `nativeRect` and every clip
    // pushed before it.
    void pushClip(Rect nativeRect);
    void popClip();
    // Quads added until the matching endObject() belong to the display object of that serial.
    void beginObject(std::uint64_t owner) { owners_.push_back(owner); }
    void endObject() { owners_.pop_back(); }

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    const std::vector<DrawRun>& runs() const { return runs_; }
    // The native pixels each run's quads may touch.
    const std::vector<Rect>& runBounds() const { return runBounds_; }
    const std::vector<DrawnPiece>& pieces() const { return pieces_; }
    // Each quad's page serial (0 for flat colour), in the order added.
    const std::vector<std::uint64_t>& quadPages() const { return quadPages_; }

private:
    // Whether the upright rectangle of `corners` holds everything drawn so far that can show.
    bool coversAll(const Point (&corners)[4]) const;
    // The earliest run the quad may join without passing a quad it overlaps; -1 for none.
    int runToJoin(const TexturePage* page, const std::optional<Rect>& clip, const Rect& box) const;
    // Whether a quad of `run` overlaps `box`; true also once `budget` tests are spent.
    bool runOverlaps(std::size_t run, const Rect& box, int& budget) const;
    void addToRun(std::size_t run, int firstVertex, const Rect& box);
    void addToPiece(const TexturePage* page, const std::optional<Rect>& clip, const Rect& box);

    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<DrawRun> runs_;
    // The native pixels each quad may touch, in the order of the indices, and each run's union.
    std::vector<Rect> quadBounds_;
    std::vector<Rect> runBounds_;
    std::vector<Rect> clips_;  // each entry already cut by the ones below it
    std::vector<DrawnPiece> pieces_;
    std::vector<std::uint64_t> quadPages_;
    std::vector<std::uint64_t> owners_;
};

}  // namespace engine
