// Start-up cost of the game's four bitmap fonts: 80 characters each, three at size 100 and one
// at 80, drawn from the packaged vector fonts with a horizontal margin of -3.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "NullTextureFactory.h"
#include "engine/render/TextureFactory.h"
#include "engine/render/TexturePage.h"
#include "engine/text/FontGenerator.h"
#include "engine/text/FontRegistry.h"

namespace {

// Prefers the font in the build's asset folder and falls back to the system one without testing
// that it exists. The fallback is a plain string join, so `systemFolder` has to end with a slash.
std::string fontFile(const std::string& name, const std::string& systemFolder) {
    std::filesystem::path built = std::filesystem::path(MATHSAPP_ASSET_DIR) / "fonts" / name;
    return std::filesystem::exists(built) ? built.string() : systemFolder + name;
}

// The two escaped characters take two bytes each in UTF-8, so the 80 characters fill 82 bytes.
const std::string kCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz'><+=/,.-_!?1234567890\u00C2\u00A3$:% ";

engine::FontGenerationOptions options(const std::string& name, const std::string& path, float size,
                                      bool bold) {
    engine::FontGenerationOptions o;
    o.name = name;
    o.fontPath = path;
    o.size = size;
    o.characters = kCharacters;
    o.horizontalMargin = -3;
    o.bold = bold;
    return o;
}

void BM_GenerateStartupFonts(benchmark::State& state) {
    const std::string openSans = "/usr/share/fonts/truetype/open-sans/";
    const std::string roboto = "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/";
    const engine::FontGenerationOptions fonts[] = {
        options("regular", fontFile("OpenSans-Regular.ttf", openSans), 100, false),
        options("semibold", fontFile("OpenSans-Semibold.ttf", openSans), 100, true),
        options("bold", fontFile("OpenSans-Bold.ttf", openSans), 100, true),
        options("roboto", fontFile("Roboto-Bold.ttf", roboto), 80, true),
    };
    bench::NullTextureFactory textures;
    // Set back to zero in each pass, so the counter reports the glyphs of one set of four fonts,
    // however many passes the library runs.
    std::size_t glyphs = 0;
    for (auto _ : state) {
        glyphs = 0;
        for (const auto& font : fonts) {
            glyphs += engine::FontGenerator::generate(font, textures)->glyphCount();
        }
    }
    state.counters["glyphs"] = static_cast<double>(glyphs);
    // Emptied after the timed loop, so the clean-up is not part of the measurement.
    engine::FontRegistry::clear();
}
// One pass is slow, so two seconds of running time are asked for to average over enough of them.
BENCHMARK(BM_GenerateStartupFonts)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
