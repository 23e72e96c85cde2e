// The power-ups, one row each: the player document's count, the picture of its buttons, the
// shop's offer, the daily challenge prize that adds to it and what its button does. The bars,
// the shop, the player document and the daily challenge read them from here.
#pragma once

#include <array>
#include <string_view>

#include "models/PowerUpHandlers.h"

class PowerUpTable {
public:
    struct Row {
        // The count's key in the player document's `bonus`.
        const char* key;
        // Its buttons' name, which the driver taps by, and their picture.
        const char* name;
        const char* icon;
        // The shop's offer: coins for one.
        int price;
        const char* shopTitle;
        const char* description;
        // The daily challenge prize type that adds to the count, and its name there.
        const char* prize;
        const char* prizeName;
        // The handler a tap on its button runs; null for a button that only shows the count.
        void (PowerUpHandlers::*handler)();
    };

    static constexpr Row SKIP = {
        .key = "skips",
        .name = "bulb",
        .icon = "bulb.png",
        .price = 150,
        .shopTitle = "eureka",
        .description = "get the answer to a question without losing a life",
        .prize = "skip",
        .prizeName = "skips",
        .handler = &PowerUpHandlers::autoAnswerHandler};
    static constexpr Row HOUR_GLASS = {.key = "hourGlasses",
                                       .name = "hourglass",
                                       .icon = "hourglass.png",
                                       .price = 100,
                                       .shopTitle = "timer",
                                       .description = "top up your time with a timer boost",
                                       .prize = "hourglass",
                                       .prizeName = "extra timers",
                                       .handler = &PowerUpHandlers::hourGlassHandler};
    static constexpr Row HINT = {.key = "hints",
                                 .name = "hint",
                                 .icon = "hint.png",
                                 .price = 100,
                                 .shopTitle = "hint",
                                 .description = "gives you a single digit hint at a time",
                                 .prize = "hint",
                                 .prizeName = "hints",
                                 .handler = &PowerUpHandlers::hintHandler};
    // Spent only by the save-me offer at the end of a game.
    static constexpr Row BATTERY = {.key = "batteries",
                                    .name = "battery",
                                    .icon = "battery-vertical.png",
                                    .price = 100,
                                    .shopTitle = "battery",
                                    .description = "continue your game when you run out of lives",
                                    .prize = "battery",
                                    .prizeName = "batteries",
                                    .handler = nullptr};

    // In the order of the bars and the shop.
    static constexpr std::array<const Row*, 4> ROWS = {&SKIP, &HOUR_GLASS, &HINT, &BATTERY};

    // The row of that document key or daily challenge prize type, or nullptr.
    static constexpr const Row* forKey(std::string_view key) {
        for (const Row* row : ROWS) {
            if (key == row->key) return row;
        }
        return nullptr;
    }
    static constexpr const Row* forPrize(std::string_view prize) {
        for (const Row* row : ROWS) {
            if (prize == row->prize) return row;
        }
        return nullptr;
    }
};
