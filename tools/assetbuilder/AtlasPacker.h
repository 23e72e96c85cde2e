// Packs named pictures into as few pages as fit, none larger than the maximum side.
#pragma once

#include <string>
#include <vector>

#include "RgbaImage.h"

struct PackedPicture {
    std::string name;
    int page = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct PackedPage {
    int width = 0;
    int height = 0;
};

class AtlasPacker {
public:
    AtlasPacker(int maxSide, int padding) : maxSide_(maxSide), padding_(padding) {}

    // Places every picture; throws std::runtime_error when one is larger than a page.
    void pack(const std::vector<std::pair<std::string, const RgbaImage*>>& pictures);

    const std::vector<PackedPage>& pages() const { return pages_; }
    const std::vector<PackedPicture>& placed() const { return placed_; }

private:
    // Packs what fits of `pending` onto one page of the given size; returns what was left.
    std::vector<size_t> packPage(const std::vector<size_t>& pending, int width, int height,
                                 bool keep);
    std::vector<std::pair<int, int>> pageSizes() const;

    int maxSide_;
    int padding_;
    std::vector<std::pair<std::string, const RgbaImage*>> pictures_;
    std::vector<PackedPage> pages_;
    std::vector<PackedPicture> placed_;
};
