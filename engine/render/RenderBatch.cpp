#include "engine/render/RenderBatch.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

void RenderBatch::clear() {
    vertices_.clear();
    indices_.clear();
    runs_.clear();
    clips_.clear();
}

void RenderBatch::pushClip(Rect nativeRect) {
    clips_.push_back(clips_.empty() ? nativeRect : clips_.back().intersected(nativeRect));
}

void RenderBatch::popClip() {
    assert(!clips_.empty() && "popClip without a matching pushClip");
    clips_.pop_back();
}

bool RenderBatch::coversAll(const Point (&corners)[4]) const {
    if (runs_.empty()) return false;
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
        addQuad(toNative, local, texture->page().get(), texture->u0(), texture->v0(), texture->u1(),
                texture->v1(), color, alpha);
    } else {
        addQuad(toNative, local, nullptr, 0, 0, 0, 0, color, alpha);
    }
}

void RenderBatch::addQuad(const Matrix& toNative, Rect local, const TexturePage* page, float u0,
                          float v0, float u1, float v1, std::uint32_t color, float alpha) {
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
        vertices_.clear();
        indices_.clear();
        runs_.clear();
    }
    int base = static_cast<int>(vertices_.size());
    const float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
    for (int i = 0; i < 4; ++i) {
        vertices_.push_back({corners[i].x, corners[i].y, r, g, b, a, us[i], vs[i]});
    }
    for (int offset : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + offset);
    if (runs_.empty() || runs_.back().page != page || runs_.back().clip != clip) {
        runs_.push_back({page, static_cast<int>(indices_.size()) - 6, 0, clip});
    }
    runs_.back().indexCount += 6;
}

}  // namespace engine
