// A record kept with the analytics service: a type (like "CustomPlayer"), an identity (empty for a
// player-type record, which belongs to the current player) and its fields.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace engine {

struct AnalyticsRecord {
    std::string type;
    std::string identity;
    nlohmann::json fields = nlohmann::json::object();
};

}  // namespace engine
