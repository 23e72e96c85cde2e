// The colours of a screenshot written by a test, sampled on a grid of every third pixel: how many
// differ (a blank or half-drawn screen has few) and how much of the picture one colour covers.
#pragma once

#include <cstdint>
#include <map>
#include <string>

class ShotColours {
public:
    // Reads the PNG; an unreadable file has no colours.
    explicit ShotColours(const std::string& file);

    int distinct() const { return static_cast<int>(_counts.size()); }
    // The share of the samples, 0 to 1, that are `rgb` (0xRRGGBB, opaque).
    double share(std::uint32_t rgb) const;

private:
    std::map<std::uint32_t, int> _counts;
    int _samples = 0;
};
