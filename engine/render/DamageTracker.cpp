/*
 * Finds the native pixels that changed between two frames by comparing the pieces of the new batch
 * with a copy of the previous one. collect() drives it: keep() copies the batch into one of two
 * alternating frames, compare() pairs pieces by owner and records the bounds of those that differ,
 * and settle() reduces the rectangles to a few disjoint ones or to the full picture. The copies
 * are needed because the comparison reads the last frame after its batch has been refilled. A
 * first frame, or a new size, clear colour or pixel grid, skips the comparison and damages
 * everything.
 */
#include "engine/render/DamageTracker.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// Past this many rectangles a frame draws their bounding box: merging stays cheap.
constexpr std::size_t kMostRects = 64;
// A frame draws at most this many rectangles, each costing a pass over the batch's runs.
constexpr std::size_t kRectsDrawn = 8;

// Padding bytes would hold arbitrary values, and memcmp in sameVertices() would then report equal
// vertices as changed.
static_assert(sizeof(Vertex) == 2 * sizeof(float) + 4 + 2 * sizeof(float),
              "the vertex comparison takes a vertex's bytes for its values");

// Widened before the multiplication: 50000 by 50000 is already more than a 32-bit int holds.
std::int64_t area(const PixelRect& r) { return static_cast<std::int64_t>(r.width) * r.height; }

PixelRect unite(const PixelRect& a, const PixelRect& b) {
    int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    int right = std::max(a.x + a.width, b.x + b.width);
    int bottom = std::max(a.y + a.height, b.y + b.height);
    return {left, top, right - left, bottom - top};
}

// The comparisons are inclusive, so rectangles that share just an edge or a corner count: x 0 to
// 10 touches x 10 to 20.
bool touch(const PixelRect& a, const PixelRect& b) {
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height &&
           b.y <= a.y + a.height;
}

// Merges every pair that touches until none does.
void mergeTouching(std::vector<PixelRect>& rects) {
    // Starts over after each merge, since a grown rectangle may reach one that was passed before.
    // With spans 0-10, 20-30 and 10-20, the first skips the second, joins the third to become
    // 0-20, and now touches the second. Each merge removes a rectangle, so the loop ends.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < rects.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                if (!touch(rects[i], rects[j])) continue;
                rects[i] = unite(rects[i], rects[j]);
                rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
                break;
            }
        }
    }
}

// Merges the pair whose union adds the fewest pixels.
void mergeCheapest(std::vector<PixelRect>& rects) {
    // Needs at least two rectangles, which settle() ensures by calling it only above kRectsDrawn.
    std::size_t bestI = 0, bestJ = 1;
    std::int64_t bestCost = -1;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        for (std::size_t j = i + 1; j < rects.size(); ++j) {
            // Two 10 by 10 squares with a gap of 10 between them unite to 30 by 10, a cost of 300
            // - 100 - 100 = 100. The rectangles are disjoint here, so a cost is not negative and
            // -1 can mean that no pair has been seen yet.
            std::int64_t cost = area(unite(rects[i], rects[j])) - area(rects[i]) - area(rects[j]);
            if (bestCost < 0 || cost < bestCost) bestCost = cost, bestI = i, bestJ = j;
        }
    }
    rects[bestI] = unite(rects[bestI], rects[bestJ]);
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestJ));
}

}  // namespace

bool DamageTracker::collect(const RenderBatch& batch, std::uint32_t clearColor, int width,
                            int height) {
    const bool whole = !valid_ || clearColor != clearColor_ || width != width_ || height != height_;
    // Bound before current_ flips, so it keeps naming the previous frame while keep() overwrites
    // the other one.
    const Frame& old = frames_[current_];
    current_ = 1 - current_;
    // Runs for a full redraw too, so that the next frame has something to compare with.
    keep(batch);
    valid_ = true;
    clearColor_ = clearColor;
    // Set before compare() and settle(), which clip to this size and measure against it.
    width_ = width;
    height_ = height;
    damage_.rects.clear();
    damage_.full = whole;
    if (whole) return true;
    compare(old, frames_[current_]);
    settle();
    // False means that nothing visible changed and the kept picture can stay as it is.
    return damage_.full || !damage_.rects.empty();
}

void DamageTracker::keep(const RenderBatch& batch) {
    Frame& frame = frames_[current_];
    frame.pieces.assign(batch.pieces().begin(), batch.pieces().end());
    frame.vertices.assign(batch.vertices().begin(), batch.vertices().end());
    frame.quadPages.assign(batch.quadPages().begin(), batch.quadPages().end());
    // Sorting indices leaves the pieces in drawing order, which compare() needs for its second
    // pass.
    frame.byOwner.resize(frame.pieces.size());
    for (std::size_t i = 0; i < frame.byOwner.size(); ++i) frame.byOwner[i] = static_cast<int>(i);
    // Stable by index: an object's pieces keep their drawing order, so its n-th piece matches
    // its n-th piece of the other frame.
    std::sort(frame.byOwner.begin(), frame.byOwner.end(), [&](int a, int b) {
        const auto ownerA = frame.pieces[a].owner, ownerB = frame.pieces[b].owner;
        return ownerA != ownerB ? ownerA < ownerB : a < b;
    });
}

void DamageTracker::compare(const Frame& old, const Frame& now) {
    // For each new piece, the index of its old partner, or -1 when it has none.
    matched_.assign(now.pieces.size(), -1);
    std::size_t i = 0, j = 0;
    // Walks both owner-sorted lists in step, like the merge of a merge sort. With old owners 1, 2
    // and new owners 2, 3, piece 1 is gone, the 2s are paired and 3 is new.
    while (i < old.byOwner.size() || j < now.byOwner.size()) {
        const int o = i < old.byOwner.size() ? old.byOwner[i] : -1;
        const int n = j < now.byOwner.size() ? now.byOwner[j] : -1;
        if (n < 0 || (o >= 0 && old.pieces[o].owner < now.pieces[n].owner)) {
            damageRect(old.pieces[o].bounds);  // gone
            ++i;
        } else if (o < 0 || now.pieces[n].owner < old.pieces[o].owner) {
            damageRect(now.pieces[n].bounds);  // new
            ++j;
        } else {
            matched_[n] = o;
            if (!samePiece(old, o, now, n)) {
                // Both places are damaged: the old one to uncover what lay behind, the new one to
                // show the piece.
                damageRect(old.pieces[o].bounds);
                damageRect(now.pieces[n].bounds);
            }
            ++i, ++j;
        }
    }
    // A piece drawn before one it was drawn after changes what shows where the two overlap.
    int latestOld = -1;
    for (std::size_t n = 0; n < now.pieces.size(); ++n) {
        const int o = matched_[n];
        if (o < 0) continue;
        // Drawn A, B before and B, A now, the old indices read 1, 0: A comes after a piece that
        // used to follow it, so A is damaged although its content is the same.
        if (o < latestOld) {
            damageRect(old.pieces[o].bounds);
            damageRect(now.pieces[n].bounds);
        }
        latestOld = std::max(latestOld, o);
    }
}

bool DamageTracker::samePiece(const Frame& old, int oldIndex, const Frame& now,
                              int newIndex) const {
    const DrawnPiece& a = old.pieces[oldIndex];
    const DrawnPiece& b = now.pieces[newIndex];
    // firstQuad is left out: a piece may sit elsewhere in the batch because others came or went,
    // and still look the same.
    if (a.quadCount != b.quadCount || a.clip != b.clip) return false;
    const auto count = static_cast<std::size_t>(a.quadCount);
    if (!std::equal(old.quadPages.begin() + a.firstQuad,
                    old.quadPages.begin() + a.firstQuad + a.quadCount,
                    now.quadPages.begin() + b.firstQuad)) {
        return false;
    }
    // Four vertices a quad, so quad 3 starts at vertex 12.
    return sameVertices(&old.vertices[static_cast<std::size_t>(a.firstQuad) * 4],
                        &now.vertices[static_cast<std::size_t>(b.firstQuad) * 4], count * 4);
}

bool DamageTracker::sameVertices(const Vertex* a, const Vertex* b, std::size_t count) const {
    // Without a grid, any difference in the bytes counts as a change. With one, positions may
    // differ as long as the grid puts them on the same pixel, while colours and texture
    // coordinates must still be equal.
    if (!grid_) return std::memcmp(a, b, count * sizeof(Vertex)) == 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (!grid_->samePixel(a[i].x, a[i].y, b[i].x, b[i].y) || a[i].r != b[i].r ||
            a[i].g != b[i].g || a[i].b != b[i].b || a[i].a != b[i].a || a[i].u != b[i].u ||
            a[i].v != b[i].v) {
            return false;
        }
    }
    return true;
}

void DamageTracker::setPixelGrid(std::optional<PixelGrid> grid) {
    // The kept picture was drawn under the old grid, so the next collect() asks for a full redraw.
    if (grid != grid_) valid_ = false;
    grid_ = grid;
}

void DamageTracker::damageRect(const Rect& rect) {
    // Rounded outwards to cover partly touched pixels, then clipped to the picture: x 10.2 with
    // width 5.5 covers pixels 10 to 15, a width of 6. What lies wholly outside adds nothing.
    int left = std::max(0, static_cast<int>(std::floor(rect.x)));
    int top = std::max(0, static_cast<int>(std::floor(rect.y)));
    int right = std::min(width_, static_cast<int>(std::ceil(rect.right())));
    int bottom = std::min(height_, static_cast<int>(std::ceil(rect.bottom())));
    if (right <= left || bottom <= top) return;
    damage_.rects.push_back({left, top, right - left, bottom - top});
}

void DamageTracker::settle() {
    auto& rects = damage_.rects;
    if (rects.size() > kMostRects) {
        PixelRect box = rects.front();
        for (const PixelRect& r : rects) box = unite(box, r);
        rects.assign(1, box);
    }
    mergeTouching(rects);
    while (rects.size() > kRectsDrawn) {
        mergeCheapest(rects);
        // The union may now touch others, and the rectangles must be disjoint again for the next
        // cost and for the sum below.
        mergeTouching(rects);
    }
    std::int64_t covered = 0;
    // The sum counts no pixel twice, because the rectangles are disjoint by now. On a 100 by 100
    // picture 5000 pixels stay partial and 5001 make it full.
    for (const PixelRect& r : rects) covered += area(r);
    // Most of the picture: one pass over it costs less than several over its parts.
    if (covered * 2 > static_cast<std::int64_t>(width_) * height_) {
        damage_.full = true;
        rects.clear();
    }
}

}  // namespace engine
