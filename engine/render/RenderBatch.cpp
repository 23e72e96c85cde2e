/*
 * Turns the quads of one frame into vertex and index arrays cut into runs, so that each run can be
 * drawn with one page and one clip. Each quad passes through addQuad, which maps its corners, may
 * discard what it hides, records it under its owner and then picks a run for it. Vertices stay in
 * the order added and only indices are grouped by run, so the pieces and page serials describe the
 * frame independently of the batching. Clips and owners are stacks that must be set before the
 * quads they apply to.
 */
#include "engine/render/RenderBatch.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <iterator>

namespace engine {

namespace {

// Past this many overlap tests a quad looks no further back: a long frame stays cheap.
constexpr int kOverlapTestsPerQuad = 256;

// Rasterising and clip rounding may touch the pixel beyond a quad's edge.
Rect touchedPixels(const Point (&corners)[4], const std::optional<Rect>& clip) {
    float left = corners[0].x, right = left, top = corners[0].y, bottom = top;
    for (const Point& corner : corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        top = std::min(top, corner.y);
        bottom = std::max(bottom, corner.y);
    }
    Rect box{left, top, right - left, bottom - top};
    if (clip) box = box.intersected(*clip);
    // The margin goes on after the clip, so a box from 10 to 30 becomes 9 to 31. Quads that merely
    // share an edge therefore count as overlapping and keep their order.
    return {box.x - 1, box.y - 1, box.width + 2, box.height + 2};
}

bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

}  // namespace

// Also empties the clip and owner stacks, so nothing left pushed carries over into the next frame.
void RenderBatch::clear() {
    vertices_.clear();
    indices_.clear();
    runs_.clear();
    quadBounds_.clear();
    runBounds_.clear();
    clips_.clear();
    pieces_.clear();
    quadPages_.clear();
    owners_.clear();
}

void RenderBatch::pushClip(Rect nativeRect) {
    // Storing the intersection lets addQuad read only the top entry to know the whole clip.
    clips_.push_back(clips_.empty() ? nativeRect : clips_.back().intersected(nativeRect));
}

void RenderBatch::popClip() {
    assert(!clips_.empty() && "popClip without a matching pushClip");
    clips_.pop_back();
}

bool RenderBatch::coversAll(const Point (&corners)[4]) const {
    if (runs_.empty()) return false;
    // Relies on the corner order of addQuad. A mirrored rectangle passes, hence the min and abs
    // below; one turned by 90 degrees does not, and simply hides nothing.
    bool upright = corners[0].y == corners[1].y && corners[2].y == corners[3].y &&
                   corners[0].x == corners[3].x && corners[1].x == corners[2].x;
    if (!upright) return false;
    Rect cover{std::min(corners[0].x, corners[1].x), std::min(corners[0].y, corners[3].y),
               std::abs(corners[1].x - corners[0].x), std::abs(corners[3].y - corners[0].y)};
    auto inside = [&](float x, float y) {
        return x >= cover.x && x <= cover.right() && y >= cover.y && y <= cover.bottom();
    };
    // A clipped run shows nothing outside its clip, wherever its quads lie.
    return std::all_of(runs_.begin(), runs_.end(), [&](const DrawRun& run) {
        if (run.clip) {
            return inside(run.clip->x, run.clip->y) &&
                   inside(run.clip->right(), run.clip->bottom());
        }
        auto first = indices_.begin() + run.firstIndex;
        return std::all_of(first, first + run.indexCount, [&](int index) {
            return inside(vertices_[index].x, vertices_[index].y);
        });
    });
}

void RenderBatch::addQuad(const Matrix& toNative, float width, float height, const Texture* texture,
                          std::uint32_t color, float alpha) {
    Rect local{0, 0, width, height};
    if (texture) {
        // Runs keep this bare pointer, so the page has to outlive the batch's use of it.
        addQuad(toNative, local, texture->page().get(), texture->u0(), texture->v0(), texture->u1(),
                texture->v1(), color, alpha);
    } else {
        addQuad(toNative, local, nullptr, 0, 0, 0, 0, color, alpha);
    }
}

void RenderBatch::addQuad(const Matrix& toNative, Rect local, const TexturePage* page, float u0,
                          float v0, float u1, float v1, std::uint32_t color, float alpha) {
    // Rounds to the nearest level: 0.5 gives 128, and an alpha below about 0.002 gives 0 and adds
    // no quad.
    auto a = static_cast<std::uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f + 0.5f);
    if (a == 0) return;
    std::optional<Rect> clip;
    if (!clips_.empty()) clip = clips_.back();
    if (clip && clip->isEmpty()) return;
    auto r = static_cast<std::uint8_t>(color >> 16);
    auto g = static_cast<std::uint8_t>(color >> 8);
    auto b = static_cast<std::uint8_t>(color);
    const Point corners[4] = {toNative.apply(Point{local.x, local.y}),
                              toNative.apply(Point{local.right(), local.y}),
                              toNative.apply(Point{local.right(), local.bottom()}),
                              toNative.apply(Point{local.x, local.bottom()})};
    // What an opaque flat quad covers cannot be seen: a frame under a full-screen page (the menu
    // over the home screen) then stays the same picture while the page underneath animates.
    if (!page && a == 255 && !clip && coversAll(corners)) {
        // Unlike clear(), this leaves the clip and owner stacks alone, because the scopes around
        // this quad are still open. Quad numbering restarts at 0 in the vertices and the pieces
        // together.
        vertices_.clear();
        indices_.clear();
        runs_.clear();
        quadBounds_.clear();
        runBounds_.clear();
        pieces_.clear();
        quadPages_.clear();
    }
    int firstVertex = static_cast<int>(vertices_.size());
    const float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
    for (int i = 0; i < 4; ++i) {
        vertices_.push_back({corners[i].x, corners[i].y, r, g, b, a, us[i], vs[i]});
    }
    const Rect box = touchedPixels(corners, clip);
    addToPiece(page, clip, box);
    int run = runToJoin(page, clip, box);
    if (run < 0) {
        // Starts with no indices; addToRun adds the six and grows the count.
        runs_.push_back({page, static_cast<int>(indices_.size()), 0, clip});
        runBounds_.push_back(box);
        run = static_cast<int>(runs_.size()) - 1;
    }
    addToRun(static_cast<std::size_t>(run), firstVertex, box);
}

void RenderBatch::addToPiece(const TexturePage* page, const std::optional<Rect>& clip,
                             const Rect& box) {
    const int quad = static_cast<int>(quadPages_.size());
    // Page serials start at 1, so 0 cannot be mistaken for a page.
    quadPages_.push_back(page ? page->serial() : 0);
    const std::uint64_t owner = owners_.empty() ? 0 : owners_.back();
    if (!pieces_.empty()) {
        DrawnPiece& last = pieces_.back();
        // An object that draws, lets a child draw and then draws again gets two pieces, with the
        // child's between them.
        if (last.owner == owner && last.clip == clip && last.firstQuad + last.quadCount == quad) {
            ++last.quadCount;
            last.bounds = last.bounds.united(box);
            return;
        }
    }
    pieces_.push_back({owner, quad, 1, clip, box});
}

int RenderBatch::runToJoin(const TexturePage* page, const std::optional<Rect>& clip,
                           const Rect& box) const {
    int found = -1;
    int budget = kOverlapTestsPerQuad;
    for (std::size_t run = runs_.size(); run-- > 0;) {
        // Checked before the overlap test because the quad goes after the run's own quads, so
        // overlapping them is harmless. Only going further back would put it beneath them.
        if (runs_[run].page == page && runs_[run].clip == clip) {
            found = static_cast<int>(run);
            // Joining the last run keeps the order as added: nothing to test.
            if (run + 1 == runs_.size()) break;
        }
        if (runOverlaps(run, box, budget)) break;
    }
    return found;
}

bool RenderBatch::runOverlaps(std::size_t run, const Rect& box, int& budget) const {
    // The budget is shared by all runs of one search. Running out counts as an overlap, which can
    // cost an extra draw call but cannot change the picture.
    if (--budget < 0) return true;
    if (!overlap(runBounds_[run], box)) return false;
    // Six indices make a quad, and quadBounds_ follows the index order, so the division finds the
    // run's first box.
    const auto first = static_cast<std::size_t>(runs_[run].firstIndex / 6);
    const auto count = static_cast<std::size_t>(runs_[run].indexCount / 6);
    for (std::size_t quad = first + count; quad-- > first;) {
        if (--budget < 0 || overlap(quadBounds_[quad], box)) return true;
    }
    return false;
}

void RenderBatch::addToRun(std::size_t run, int firstVertex, const Rect& box) {
    DrawRun& target = runs_[run];
    const int at = target.firstIndex + target.indexCount;
    const int offsets[6] = {0, 1, 2, 0, 2, 3};
    int quad[6];
    for (int i = 0; i < 6; ++i) quad[i] = firstVertex + offsets[i];
    // With runs of 12 and 6 indices, a quad joining the first goes in at index 12 and its box at
    // 2, and the second run then starts at 18. Vertices don't move, so the index values already
    // stored stay right.
    indices_.insert(indices_.begin() + at, std::begin(quad), std::end(quad));
    quadBounds_.insert(quadBounds_.begin() + at / 6, box);
    target.indexCount += 6;
    runBounds_[run] = runBounds_[run].united(box);
    for (std::size_t later = run + 1; later < runs_.size(); ++later) runs_[later].firstIndex += 6;
}

}  // namespace engine
