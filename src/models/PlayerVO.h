// One child who plays on this device: the fur of their Pindo, which also names their records,
// and the name a grown-up gave them (empty when none was given).
#pragma once

#include <string>

struct PlayerVO {
    std::string colour;
    std::string name;

    bool operator==(const PlayerVO&) const = default;
};
