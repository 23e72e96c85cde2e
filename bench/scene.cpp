// Traversal and batching of a busy scene: 1,000 atlas images in a tree 20 containers deep, drawn
// on the counting renderer. Reports draw calls and heap allocations per frame once steady.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "AllocationCounter.h"
#include "engine/animation/Tween.h"
#include "engine/app/Application.h"
#include "engine/backends/headless/CountingRenderer.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "engine/runtime/VirtualClock.h"

namespace {
constexpr int kImages = 1000;
constexpr int kDepth = 20;

// One atlas page with 16 regions; the scene's images, a tween and a flip-book use them.
struct Scene {
    engine::VirtualClock clock;
    engine::Application app{clock, 720, 1280};
    std::shared_ptr<engine::TexturePage> page =
        std::make_shared<engine::TexturePage>(1024, 1024, true);
    std::vector<std::unique_ptr<engine::Texture>> regions;
    std::vector<engine::Handle> handles;
    engine::CountingRenderer renderer;

    Scene() {
        for (int i = 0; i < 16; ++i) {
            regions.push_back(std::make_unique<engine::Texture>(
                page, engine::PixelRect{(i % 4) * 256, (i / 4) * 256, 64, 64}, 2.0f));
        }
        // A chain of 20 containers, each a little moved, turned and scaled; the images spread
        // over every level.
        std::vector<engine::Sprite*> levels;
        engine::Sprite* parent = &app.stage();
        for (int depth = 0; depth < kDepth; ++depth) {
            auto* level = parent->addChild(std::make_unique<engine::Sprite>());
            level->setPosition(3, 5);
            level->setRotation(0.01f);
            level->setScale(0.99f);
            levels.push_back(level);
            parent = level;
        }
        for (int i = 0; i < kImages; ++i) {
            auto* image = levels[i % kDepth]->addChild(
                std::make_unique<engine::Image>(regions[i % regions.size()].get()));
            image->setPosition(static_cast<float>(i % 30) * 10, static_cast<float>(i / 30) * 10);
            image->setColor(0xff8080 + static_cast<std::uint32_t>(i % 64));
            image->setAlpha(0.5f + static_cast<float>(i % 2) * 0.5f);
        }
        animate(levels.back());
    }

    // Something moves every frame, as on a real screen: a repeating tween, a flip-book and a
    // repeating timer.
    void animate(engine::Sprite* level) {
        auto* moving = static_cast<engine::Image*>(level->getChildAt(0));
        auto tween = std::make_shared<engine::Tween>(moving, 0.5);
        tween->moveTo(200, 100).setRepeatCount(0);
        handles.push_back(app.juggler().add(tween, moving->lifeToken()));
        std::vector<const engine::Texture*> frames;
        for (const auto& region : regions) frames.push_back(region.get());
        auto* clip = level->addChild(std::make_unique<engine::MovieClip>(frames, 30));
        handles.push_back(app.juggler().add(*clip, clip->lifeToken()));
        handles.push_back(app.timers().every(100, [] {}));
    }

    void frame() {
        clock.setNow(clock.nowMs() + 1000.0 / 60.0);
        app.frame();
        if (app.collectChanges(renderer)) renderer.draw(app.batch(), 0, app.damage());
    }
};

void BM_FrameOfAThousandImages(benchmark::State& state) {
    long atStart = bench::allocations.load();
    Scene scene;
    // Building the scene allocates: proof that the hook counts.
    state.counters["setup_allocs"] = static_cast<double>(bench::allocations.load() - atStart);
    // Settle: the batch's vectors grow to their steady size.
    for (int i = 0; i < 10; ++i) scene.frame();
    long before = bench::allocations.load();
    for (auto _ : state) {
        scene.frame();
        benchmark::DoNotOptimize(scene.app.batch().vertices().data());
    }
    long allocated = bench::allocations.load() - before;
    state.counters["draw_calls"] = scene.renderer.lastDrawCalls();
    state.counters["vertices"] = scene.renderer.lastVertices();
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocated) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameOfAThousandImages)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
