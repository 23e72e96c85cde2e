// The game's test services with helpers to put and read the player document in their memory store.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "GameServices.h"
#include "models/UserDataModel.h"

class PlayerServices : public GameServices {
public:
    // Puts a player document text on the "device", as an earlier run would have left it. Bytes
    // that are not UTF-8 become replacement marks: a record holding them raw is not a record.
    void storeText(const std::string& text) {
        nlohmann::json record = {{UserDataModel::PROPERTY_NAME, text}};
        memoryStore.putBytes(UserDataModel::RECORD_NAME, "",
                             record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }

    // The document the store holds now, or nothing when there is no readable one.
    std::optional<nlohmann::json> stored() const {
        const std::string* bytes = memoryStore.bytesOf(UserDataModel::RECORD_NAME, "");
        if (bytes == nullptr) return std::nullopt;
        nlohmann::json record = nlohmann::json::parse(*bytes, nullptr, false);
        if (!record.is_object() || !record.contains(UserDataModel::PROPERTY_NAME))
            return std::nullopt;
        const nlohmann::json& text = record[UserDataModel::PROPERTY_NAME];
        if (!text.is_string()) return std::nullopt;
        nlohmann::json document = nlohmann::json::parse(text.get<std::string>(), nullptr, false);
        if (document.is_discarded()) return std::nullopt;
        return document;
    }
};
