// A headless stage of 360 by 640 units with the packaged pictures loaded and a player document in
// memory: enough to build and dress the mascot.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/backends/headless/HeadlessHost.h"
#include "engine/display/Stage.h"
#include "engine/runtime/FixedDevice.h"
#include "engine/runtime/MemoryLocalStore.h"
#include "engine/runtime/RecordingAnalytics.h"
#include "engine/runtime/Services.h"
#include "models/UserDataModel.h"
#include "utils/AssetLoader.h"

struct CharacterStage {
    CharacterStage() {
        engine::Services& s = engine::services();
        s.store = &store;
        s.analytics = &analytics;
        s.device = &device;
        AssetLoader::getInstance().loadAssets();
    }
    ~CharacterStage() {
        host.stage().removeChildren();
        engine::disposePending();
        engine::Services& s = engine::services();
        s.store = nullptr;
        s.analytics = nullptr;
        s.device = nullptr;
    }
    CharacterStage(const CharacterStage&) = delete;
    CharacterStage& operator=(const CharacterStage&) = delete;

    // Puts `object` on the stage, which builds it.
    template <class T>
    T* show(std::unique_ptr<T> object) {
        return host.stage().addChild(std::move(object));
    }
    float stageHeight() { return host.stage().stageHeight(); }
    // The remote log's error lines that mention `text`.
    int errorsMentioning(const std::string& text) const {
        int count = 0;
        for (const auto& entry : analytics.log()) {
            if (entry.level == "error" && entry.text.find(text) != std::string::npos) ++count;
        }
        return count;
    }

    engine::HeadlessHost host{720, 1280};
    engine::MemoryLocalStore store;
    engine::RecordingAnalytics analytics;
    engine::FixedDevice device;
};
