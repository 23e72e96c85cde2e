#include "engine/render/RenderBatch.h"

#include <algorithm>
#include <cassert>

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
    int base = static_cast<int>(vertices_.size());
    auto corner = [&](float x, float y, float u, float v) {
        Point p = toNative.apply(Point{x, y});
        vertices_.push_back({p.x, p.y, r, g, b, a, u, v});
    };
    corner(local.x, local.y, u0, v0);
    corner(local.right(), local.y, u1, v0);
    corner(local.right(), local.bottom(), u1, v1);
    corner(local.x, local.bottom(), u0, v1);
    for (int offset : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + offset);
    if (runs_.empty() || runs_.back().page != page || runs_.back().clip != clip) {
        runs_.push_back({page, static_cast<int>(indices_.size()) - 6, 0, clip});
    }
    runs_.back().indexCount += 6;
}

}  // namespace engine
