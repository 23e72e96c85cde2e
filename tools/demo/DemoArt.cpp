#include "demo/DemoArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "engine/render/Bitmap.h"
#include "engine/render/TextureFactory.h"

namespace demo {

namespace {
constexpr int kCell = 64;
constexpr int kPage = 256;

// Coverage of a pixel by a shape given as a signed distance (negative inside), anti-aliased.
float coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

void put(engine::Bitmap& page, int x, int y, float grey, float alpha) {
    std::uint8_t* p = page.pixel(x, y);
    auto g = static_cast<std::uint8_t>(std::clamp(grey, 0.0f, 1.0f) * 255 + 0.5f);
    p[0] = p[1] = p[2] = g;
    p[3] = static_cast<std::uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255 + 0.5f);
}

// Fills cell (`col`, `row`) from a function of the position relative to the cell's centre that
// returns grey level and alpha.
void drawCell(engine::Bitmap& page, int col, int row,
              const std::function<void(float, float, float&, float&)>& shade) {
    for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) {
            float grey = 1, alpha = 0;
            shade(x + 0.5f - kCell / 2.0f, y + 0.5f - kCell / 2.0f, grey, alpha);
            put(page, col * kCell + x, row * kCell + y, grey, alpha);
        }
    }
}

// A white disc with a thick grey outline.
void disc(float x, float y, float& grey, float& alpha) {
    float r = std::hypot(x, y);
    alpha = coverage(r - 30);
    grey = r > 25 ? 0.35f : 1.0f;
}

// A five-pointed star, white with a grey rim.
void star(float x, float y, float& grey, float& alpha) {
    float angle = std::atan2(y, x) + std::numbers::pi_v<float> / 2;
    // 1 at each of the five points, 0 half-way between them.
    float phase = 5 * angle / (2 * std::numbers::pi_v<float>);
    float point = 1 - 2 * std::abs(phase - std::round(phase));
    float edge = 13 + 17 * point * point;
    float r = std::hypot(x, y);
    alpha = coverage(r - edge);
    grey = r > edge - 4 ? 0.4f : 1.0f;
}

// A rounded tile that fades from opaque at the top to clear at the bottom.
void tile(float x, float y, float& grey, float& alpha) {
    float qx = std::max(std::abs(x) - 22, 0.0f), qy = std::max(std::abs(y) - 22, 0.0f);
    alpha = coverage(std::hypot(qx, qy) - 8) * std::clamp(0.5f - y / 64, 0.0f, 1.0f);
    grey = 1;
}

// Frame `i` of eight: a disc with a wedge cut out, turned by an eighth of a turn each frame.
void spin(int i, float x, float y, float& grey, float& alpha) {
    float turn = 2 * std::numbers::pi_v<float> * i / 8;
    float angle = std::remainder(std::atan2(y, x) - turn, 2 * std::numbers::pi_v<float>);
    float r = std::hypot(x, y);
    alpha = std::abs(angle) < 0.6f ? 0 : coverage(r - 28);
    grey = r > 23 ? 0.3f : 0.95f;
}
}  // namespace

DemoArt::DemoArt(engine::TextureFactory& factory) {
    engine::Bitmap bitmap(kPage, kPage);
    drawCell(bitmap, 0, 0, disc);
    drawCell(bitmap, 1, 0, star);
    drawCell(bitmap, 2, 0, tile);
    for (int i = 0; i < 8; ++i) {
        drawCell(bitmap, i % 4, 1 + i / 4,
                 [i](float x, float y, float& g, float& a) { spin(i, x, y, g, a); });
    }
    std::shared_ptr<engine::TexturePage> page = factory.createPage(bitmap, true);
    // The page is drawn at 2 pixels per stage unit, like the 2x asset folder.
    auto add = [&](const std::string& name, int col, int row) {
        textures_.push_back(std::make_unique<engine::Texture>(
            page, engine::PixelRect{col * kCell, row * kCell, kCell, kCell}, 2.0f, name));
    };
    add("disc.png", 0, 0);
    add("star.png", 1, 0);
    add("tile.png", 2, 0);
    for (int i = 0; i < 8; ++i) add("spin" + std::to_string(i), i % 4, 1 + i / 4);
}

const engine::Texture* DemoArt::texture(const std::string& name) const {
    for (const auto& texture : textures_) {
        if (texture->name() == name) return texture.get();
    }
    return nullptr;
}

std::vector<const engine::Texture*> DemoArt::spinFrames() const {
    std::vector<const engine::Texture*> frames;
    for (int i = 0; i < 8; ++i) frames.push_back(texture("spin" + std::to_string(i)));
    return frames;
}

}  // namespace demo
