// The player document: one change written through the file store (serialise, replace the record
// atomically with its syncs), and the reading of a stored document at start.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "GameContext.h"
#include "engine/runtime/FileLocalStore.h"
#include "engine/runtime/Services.h"
#include "models/UserDataDocument.h"
#include "models/UserDataModel.h"

namespace {

void BM_WriteThroughFileStore(benchmark::State& state) {
    // mkdtemp overwrites the six X's in place, so the path is kept in a writable string, which
    // afterwards names the real folder.
    std::string folder = (std::filesystem::temp_directory_path() / "player-bench-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    {
        // This inner scope destroys the store and the context before the folder is deleted below.
        GameContext context;
        engine::FileLocalStore store(folder);
        engine::services().store = &store;
        UserDataModel& data = UserDataModel::getInstance();
        for (auto _ : state) data.addCoins(1);
        if (!data.lastWriteSucceeded()) state.SkipWithError(data.lastWriteError().c_str());
        // The services hold a bare pointer to a local, so it is cleared before the store goes out
        // of scope.
        engine::services().store = nullptr;
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WriteThroughFileStore)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly();

// The text is built once, outside the loop, so only parsing and repairing are timed.
void BM_ReadStoredDocument(benchmark::State& state) {
    nlohmann::json document = UserDataDocument::firstRun();
    // Two plain strings become a JSON array; an object would need each element to be a key and
    // value pair.
    document["gameData"]["purchasedCostumes"]["hats"] = {"costume0001", "costume0002"};
    std::string text = UserDataDocument::serialise(document);
    for (auto _ : state) {
        std::optional<nlohmann::json> parsed = UserDataDocument::parse(text);
        UserDataDocument::repair(*parsed);
        benchmark::DoNotOptimize(parsed);
    }
}
BENCHMARK(BM_ReadStoredDocument)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
