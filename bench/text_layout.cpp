// Laying out a 200-character label that wraps, and drawing an unchanged label (which must reuse
// its cached layout and allocate nothing).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include "AllocationCounter.h"
#include "NullTextureFactory.h"
#include "engine/render/RenderBatch.h"
#include "engine/render/TextureFactory.h"
#include "engine/render/TexturePage.h"
#include "engine/text/FontGenerator.h"
#include "engine/text/FontRegistry.h"
#include "engine/text/TextField.h"
#include "engine/text/Utf8.h"

namespace {

// 200 characters of the game's kind of text.
const std::string kText =
    "Great job! You answered every question in time and earned 200 coins. Tap play to try the "
    "next level, or go back to pick another game. Keep practising a little every day: 5 minutes "
    "is enough!! Hooray!!";

// Each benchmark below calls this first, and the library may enter a benchmark function several
// times while it looks for an iteration count. The flag keeps the costly generation to a single
// run.
void registerFont() {
    static bool done = false;
    if (done) return;
    done = true;
    std::filesystem::path built =
        std::filesystem::path(MATHSAPP_ASSET_DIR) / "fonts" / "OpenSans-Semibold.ttf";
    engine::FontGenerationOptions options;
    options.name = "semibold";
    options.fontPath = std::filesystem::exists(built)
                           ? built.string()
                           : "/usr/share/fonts/truetype/open-sans/OpenSans-Semibold.ttf";
    options.size = 100;
    options.characters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz'><+=/"
        ",.-_!?1234567890\u00C2\u00A3$:% ";
    options.horizontalMargin = -3;
    // Static, so the factory is still there for as long as the registered font is in use.
    static bench::NullTextureFactory textures;
    // The returned font is not kept here: generating it also registers it under its name, and the
    // benchmarks find it as "semibold".
    engine::FontGenerator::generate(options, textures);
}

engine::TextFormat format() {
    engine::TextFormat f;
    f.font = "semibold";
    // 27.69, so a font generated at size 100 is laid out at a little over a quarter of that size.
    f.size = 13 * 2.13f;
    f.color = 0xFFFFFF;
    f.align = engine::HorizontalAlign::Center;
    return f;
}

void BM_LayOutWrappedLabel(benchmark::State& state) {
    registerFont();
    auto font = engine::FontRegistry::get("semibold");
    // Decoded before the loop, so the timing covers the layout and the building of its format, but
    // not the UTF-8 decoding.
    std::u32string text = engine::decodeUtf8(kText);
    engine::TextLayout layout;
    for (auto _ : state) {
        layout.layout(text, font.get(), format(), 300, 0, true);
        benchmark::DoNotOptimize(layout.glyphs().data());
    }
    // Counts code points, not bytes; for this plain ASCII text the two agree.
    state.counters["chars"] = static_cast<double>(text.size());
    state.counters["lines"] = static_cast<double>(layout.lines().size());
}
BENCHMARK(BM_LayOutWrappedLabel)->Unit(benchmark::kMicrosecond);

// A label whose text changes every frame, as a counting score does: layout and quads rebuilt.
void BM_ChangedLabelFrame(benchmark::State& state) {
    registerFont();
    engine::TextField field(kText, format());
    field.setWidth(300);
    field.setWordWrap(true);
    engine::RenderBatch batch;
    // The second text drops the first character and gains one at the end, so both have the same
    // length and the work per frame stays comparable.
    const std::string texts[2] = {kText, kText.substr(1) + "!"};
    int frame = 0;
    for (auto _ : state) {
        // Alternates between index 0 and 1, so from the second pass on the label never gets the
        // text it already has.
        field.setText(texts[frame++ & 1]);
        batch.clear();
        field.render(batch, {}, 1);
        benchmark::DoNotOptimize(batch.vertices().data());
    }
}
BENCHMARK(BM_ChangedLabelFrame)->Unit(benchmark::kMicrosecond);

void BM_UnchangedLabelFrame(benchmark::State& state) {
    registerFont();
    engine::TextField field(kText, format());
    field.setWidth(300);
    field.setWordWrap(true);
    engine::RenderBatch batch;
    // The first render builds the layout and lets the batch grow. It has to come before the
    // allocation count is read, or that one-time cost would be spread over the frames.
    field.render(batch, {}, 1);
    long before = bench::allocations.load();
    for (auto _ : state) {
        batch.clear();
        field.render(batch, {}, 1);
        benchmark::DoNotOptimize(batch.vertices().data());
    }
    // kAvgIterations divides the total by the number of passes, so a label that reuses everything
    // reports 0.
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(bench::allocations.load() - before),
                           benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_UnchangedLabelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
