// The test build's window into the game for the browser tests: the driver's "tree" and "state"
// answers, as JSON text, so that the tests find controls by their names as the driver tests do;
// the tree comes with the stage's size.
#include <emscripten.h>

#include <nlohmann/json.hpp>
#include <string>

#include "GameState.h"
#include "WebGame.h"
#include "engine/backends/headless/TreeDump.h"
#include "engine/runtime/Services.h"

namespace {
// The answer stays valid until the next call, long enough for the page to copy it.
const char* answer(const nlohmann::json& json) {
    static std::string text;
    text = json.dump();
    return text.c_str();
}
}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* pindo_tree() {
    if (!WebGame::current) return answer(nullptr);
    engine::Stage& stage = WebGame::current->host->app().stage();
    return answer({{"tree", engine::TreeDump::describe(stage, &stage)},
                   {"stage", {stage.stageWidth(), stage.stageHeight()}}});
}

EMSCRIPTEN_KEEPALIVE const char* pindo_state() {
    if (!WebGame::current || !engine::services().store) return answer(nullptr);
    return answer(GameState::describe(*WebGame::current->game, *engine::services().store));
}
}
