/*
 * Draws a fixed set of bars over a base line and rescales them on demand. The constructor makes
 * every bar with no height; show() then only changes heights and positions, so it can be called
 * again and again without adding children.
 */
#include "views/grownUps/PracticeChart.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/display/Quad.h"
#include "engine/ui/Label.h"
#include "utils/AssetLoader.h"
#include "utils/Fonts.h"
#include "utils/ViewHelper.h"

namespace {
constexpr float kBarGap = 0.25f;  // of a day's width
constexpr float kLabelSize = 6;
constexpr float kBaseLine = 1.5f;    // stage units
constexpr float kLabelRoom = 0.22f;  // of the height, above the bars
}  // namespace

PracticeChart::PracticeChart(float width, float height, int days) : _width(width), _height(height) {
    setName("reportChart");
    setTouchable(false);
    auto base = std::make_unique<engine::Quad>(width, kBaseLine, 0xFFFFFF);
    base->setY(height - kBaseLine);
    addChild(std::move(base));
    // For a width of 300 and 30 days each day gets 10 units: a bar of 7.5 and a gap of 2.5 to its
    // right. `days` must be above zero.
    const float day = width / static_cast<float>(days);
    for (int i = 0; i < days; ++i) {
        auto bar = std::make_unique<engine::Quad>(day * (1 - kBarGap), 0, BAR_COLOR);
        bar->setName("reportBar_" + std::to_string(i));
        bar->setX(day * static_cast<float>(i));
        bar->setY(height - kBaseLine);
        _bars.push_back(addChild(std::move(bar)));
    }
    const float f = static_cast<float>(AssetLoader::getInstance().fontScaleFactor());
    auto top = ViewHelper::getPreFormattedLabel(Fonts::myriadProSemi, kLabelSize * f, {}, 0xFFFFFF,
                                                "right", width);
    top->setName("reportChartTop");
    _top = addChild(std::move(top));
}

void PracticeChart::show(const std::vector<int>& perDay) {
    const int most = perDay.empty() ? 0 : *std::max_element(perDay.begin(), perDay.end());
    // A chart 100 high leaves 76.5 for the bars: 78 below the label's room, less 1.5 for the base
    // line. If the busiest day has 20 questions, a day with 10 gets a bar of 38.25.
    const float room = _height * (1 - kLabelRoom) - kBaseLine;
    for (std::size_t i = 0; i < _bars.size(); ++i) {
        // Days missing from the end of a short list count as zero, which also clears bars left
        // from an earlier call.
        const int asked = i < perDay.size() ? perDay[i] : 0;
        // Without any questions the division is skipped and the bars lie flat.
        const float height = most == 0 ? 0 : room * static_cast<float>(asked) / most;
        _bars[i]->setHeight(height);
        // y grows downwards, so a taller bar needs a smaller y to keep its foot on the base line.
        _bars[i]->setY(_height - kBaseLine - height);
    }
    _top->setText(most == 0 ? "no questions yet" : "busiest day: " + std::to_string(most));
}

float PracticeChart::barHeight(int index) const {
    return index >= 0 && index < static_cast<int>(_bars.size()) ? _bars[index]->height() : 0;
}
