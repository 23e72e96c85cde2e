// The report's bar chart: one bar a day for the questions asked that day, the oldest day on the
// left, scaled so the busiest day fills the chart, over a base line.
#pragma once

#include <vector>

#include "engine/display/Sprite.h"

namespace engine {
class Label;
class Quad;
}  // namespace engine

class PracticeChart : public engine::Sprite {
public:
    static constexpr std::uint32_t BAR_COLOR = 0xFFD42A;

    PracticeChart(float width, float height, int days);

    // One bar per entry of `perDay` (as many as the chart has days), and the top day's count.
    void show(const std::vector<int>& perDay);
    // The height of day `index`'s bar, in stage units.
    float barHeight(int index) const;

private:
    float _width, _height;
    std::vector<engine::Quad*> _bars;
    engine::Label* _top = nullptr;
};
