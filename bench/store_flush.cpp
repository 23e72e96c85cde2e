// flush() of a 4 KB record in the real file store: temporary file, sync, rename, folder sync.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/runtime/FileLocalStore.h"

namespace {

// Returns an empty string when the folder cannot be made; the caller tests for that.
std::string makeFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bench-store-XXXXXX").string();
    return mkdtemp(pattern.data()) ? pattern : "";
}

void BM_Flush4KbRecord(benchmark::State& state) {
    std::string folder = makeFolder();
    if (folder.empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    {
        engine::FileLocalStore store(folder);
        engine::LocalRecord& record = store.open("user_data_pindo_v2");
        // 4,076 characters, which leaves 20 bytes for the JSON key, quotes and braces around them.
        std::string document(4096 - 20, 'x');
        std::int64_t counter = 0;
        for (auto _ : state) {
            // Changes one character per pass, so no flush repeats the last content: pass 0 puts
            // 'a' at index 0, and pass 4,076 comes back there with 'u'.
            document[counter % document.size()] = static_cast<char>('a' + counter % 26);
            record.set("jsonstring", document);
            if (!record.flush()) {
                state.SkipWithError(record.lastError().c_str());
                // SkipWithError does not leave the loop by itself.
                break;
            }
            ++counter;
        }
        state.SetBytesProcessed(state.iterations() *
                                static_cast<std::int64_t>(record.properties().dump().size()));
    }
    std::filesystem::remove_all(folder);
}

}  // namespace

// Waiting for a sync uses hardly any CPU time, so wall time is what counts here.
BENCHMARK(BM_Flush4KbRecord)->Unit(benchmark::kMicrosecond)->UseRealTime();

BENCHMARK_MAIN();
