// "dressingUpdateEvent": what the character wears, raised on the player state model when the
// character is saved. The list travels both as records and, in the event's data, as the JSON
// array the player state model keeps.
#pragma once

#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "com/customise/data/DressingPartInfo.h"
#include "engine/events/Event.h"

class DressingEvent : public engine::Event {
public:
    static constexpr const char* DRESSING_UPDATE_EVENT = "dressingUpdateEvent";

    explicit DressingEvent(std::vector<DressingPartInfo> dressingData)
        : engine::Event(DRESSING_UPDATE_EVENT, asJson(dressingData)),
          _dressingData(std::move(dressingData)) {}

    const std::vector<DressingPartInfo>& dressingData() const { return _dressingData; }

private:
    static nlohmann::json asJson(const std::vector<DressingPartInfo>& list) {
        nlohmann::json array = nlohmann::json::array();
        for (const DressingPartInfo& info : list) array.push_back(info.toJson());
        return array;
    }

    std::vector<DressingPartInfo> _dressingData;
};
