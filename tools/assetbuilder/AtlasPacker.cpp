/*
 * Packs pictures with stb_rect_pack, page by page. Page sizes are tried from the smallest area up
 * as dry runs, and the first that holds everything pending is packed for real. When none does, a
 * page of the full side is filled and the rest goes into the next round. Only pointers to the
 * pictures are held, so the images must stay alive while pack runs.
 */
#include "AtlasPacker.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <stdexcept>

void AtlasPacker::pack(const std::vector<std::pair<std::string, const RgbaImage*>>& pictures) {
    pictures_ = pictures;
    pages_.clear();
    placed_.clear();
    std::vector<size_t> pending(pictures.size());
    for (size_t i = 0; i < pending.size(); ++i) {
        const RgbaImage& image = *pictures[i].second;
        // An oversized picture would stay pending for ever and the loop below would not end. The
        // padding counts towards its size.
        if (image.width + padding_ > maxSide_ || image.height + padding_ > maxSide_) {
            throw std::runtime_error(pictures[i].first + " is larger than an atlas page");
        }
        pending[i] = i;
    }
    while (!pending.empty()) {
        bool done = false;
        for (auto [w, h] : pageSizes()) {
            // With keep false nothing is recorded, so a size that fails leaves no trace.
            if (packPage(pending, w, h, false).empty()) {
                packPage(pending, w, h, true);
                pending.clear();
                done = true;
                break;
            }
        }
        if (!done) pending = packPage(pending, maxSide_, maxSide_, true);
    }
}

std::vector<std::pair<int, int>> AtlasPacker::pageSizes() const {
    std::vector<std::pair<int, int>> sizes;
    for (int w = 64; w <= maxSide_; w *= 2) {
        for (int h = w / 2; h <= w; h *= 2) {
            // Drops the 32 that w = 64 starts with; the sizes begin 64x64, 128x64, 128x128,
            // 256x128.
            if (h >= 64) sizes.emplace_back(w, h);
        }
    }
    std::stable_sort(sizes.begin(), sizes.end(),
                     [](auto a, auto b) { return a.first * a.second < b.first * b.second; });
    return sizes;
}

std::vector<size_t> AtlasPacker::packPage(const std::vector<size_t>& pending, int width, int height,
                                          bool keep) {
    std::vector<stbrp_rect> rects(pending.size());
    for (size_t i = 0; i < pending.size(); ++i) {
        const RgbaImage& image = *pictures_[pending[i]].second;
        rects[i].id = static_cast<int>(pending[i]);
        rects[i].w = image.width + padding_;
        rects[i].h = image.height + padding_;
    }
    std::vector<stbrp_node> nodes(static_cast<size_t>(width));
    stbrp_context context;
    stbrp_init_target(&context, width, height, nodes.data(), width);
    stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));
    std::vector<size_t> left;
    // The page is appended only after the loop, so the current count is its index.
    int page = static_cast<int>(pages_.size());
    for (const stbrp_rect& r : rects) {
        if (!r.was_packed) {
            left.push_back(static_cast<size_t>(r.id));
            continue;
        }
        if (keep) {
            const auto& [name, image] = pictures_[static_cast<size_t>(r.id)];
            // The size is the picture's own; the padding stays as a gap to its right and below.
            placed_.push_back({name, page, r.x, r.y, image->width, image->height});
        }
    }
    if (keep) pages_.push_back({width, height});
    std::sort(left.begin(), left.end());
    return left;
}
