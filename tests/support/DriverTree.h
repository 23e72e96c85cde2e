// Reading the driver's "tree" answer as a player sees the screen: an object counts only while it
// and every object above it are visible.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

inline const nlohmann::json& childrenOf(const nlohmann::json& node) {
    static const nlohmann::json none = nlohmann::json::array();
    auto found = node.find("children");
    return found != node.end() ? *found : none;
}

// The first shown object named `name` at or under `node`, depth first; null when none is shown.
inline const nlohmann::json* findNamed(const nlohmann::json& node, const std::string& name) {
    if (node.value("name", "") == name && node.value("visible", false)) return &node;
    if (!node.value("visible", false)) return nullptr;
    for (const nlohmann::json& child : childrenOf(node)) {
        if (const nlohmann::json* found = findNamed(child, name)) return found;
    }
    return nullptr;
}

// Whether `text` is shown at or under `node`.
inline bool showsText(const nlohmann::json& node, const std::string& text) {
    if (!node.value("visible", false)) return false;
    if (node.value("text", "") == text) return true;
    for (const nlohmann::json& child : childrenOf(node)) {
        if (showsText(child, text)) return true;
    }
    return false;
}

// The first text shown at or under `node`.
inline std::string firstText(const nlohmann::json& node) {
    if (!node.value("visible", false)) return "";
    if (node.contains("text")) return node["text"];
    for (const nlohmann::json& child : childrenOf(node)) {
        std::string text = firstText(child);
        if (!text.empty()) return text;
    }
    return "";
}

// The names of the shown objects whose names begin with `prefix`, in tree order.
inline void namesStarting(const nlohmann::json& node, const std::string& prefix,
                          std::vector<std::string>& names) {
    if (!node.value("visible", false)) return;
    std::string name = node.value("name", "");
    if (name.rfind(prefix, 0) == 0) names.push_back(name);
    for (const nlohmann::json& child : childrenOf(node)) namesStarting(child, prefix, names);
}
