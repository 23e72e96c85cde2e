// A quad joins an earlier run of its page and clip only past quads it does not touch, so the
// batch needs fewer runs and every pair of quads that overlap keeps the order they were added in.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/RenderBatch.h"
#include "engine/render/TexturePage.h"

using namespace engine;

namespace {

// One quad: its page ('a', 'b' or '-' for flat), where it lies, and whether it is drawn under
// the clip {0, 0, 10, 10}.
struct Placed {
    char page;
    Rect where;
    bool clipped = false;
};

// A list of quads and the runs they should give. "a:0,2 -:1" means that the first run draws quads
// 0 and 2 with page a, and the second draws the flat quad 1.
struct Ordering {
    const char* what;
    std::vector<Placed> quads;
    // Each run as its page, '*' when clipped, and the numbers of its quads in the order added.
    std::string runs;
};

struct OrderBatch : ::testing::Test {
    RenderBatch batch;
    // The two pages are alike in size, so describe() tells them apart by address.
    TexturePage pageA{64, 64, true};
    TexturePage pageB{64, 64, true};

    void add(const Placed& quad) {
        const TexturePage* page = quad.page == 'a' ? &pageA : quad.page == 'b' ? &pageB : nullptr;
        // The clip is pushed and popped for each quad on its own, so clipped quads can share a run
        // only if equal clips from separate pushes are treated as one.
        if (quad.clipped) batch.pushClip({0, 0, 10, 10});
        batch.addQuad(Matrix{}, quad.where, page, 0, 0, 1, 1, 0xffffff, 1);
        if (quad.clipped) batch.popClip();
    }
    // Writes the runs as text in the form Ordering uses, so one string comparison checks pages,
    // clips, grouping and order together.
    std::string describe() const {
        std::string out;
        for (const DrawRun& run : batch.runs()) {
            if (!out.empty()) out += ' ';
            out += run.page == &pageA ? 'a' : run.page == &pageB ? 'b' : '-';
            if (run.clip) out += '*';
            // Steps one quad at a time. Each quad owns four vertices in the order added, so its
            // first index divided by 4 is its number: index 8 belongs to quad 2, wherever its run
            // is drawn. This holds only while no quad has been dropped from the batch.
            for (int index = run.firstIndex; index < run.firstIndex + run.indexCount; index += 6) {
                out += (index == run.firstIndex ? ':' : ',') +
                       std::to_string(batch.indices()[index] / 4);
            }
        }
        return out;
    }
};

TEST_F(OrderBatch, AQuadJoinsAnEarlierRunOfItsPageOnlyPastQuadsItDoesNotTouch) {
    // In the second case the flat quad spans 20 to 30 and the last one starts at 25, so they
    // overlap. In the third it starts at 30.5 and is still held back. In the last two cases the
    // clip cuts the flat quad down to 0 to 10, which a quad at 40 misses and a quad at 5 touches.
    const std::vector<Ordering> cases = {
        {"a flat quad between two quads of one page, touching neither",
         {{'a', {0, 0, 10, 10}}, {'-', {20, 0, 10, 10}}, {'a', {40, 0, 10, 10}}},
         "a:0,2 -:1"},
        {"the last quad lies over the one between",
         {{'a', {0, 0, 10, 10}}, {'-', {20, 0, 10, 10}}, {'a', {25, 0, 10, 10}}},
         "a:0 -:1 a:2"},
        {"half a pixel apart counts as touching",
         {{'a', {0, 0, 10, 10}}, {'-', {20, 0, 10, 10}}, {'a', {30.5f, 0, 10, 10}}},
         "a:0 -:1 a:2"},
        {"keys: flat faces on a flat ground, each with a label of one page",
         {{'-', {0, 0, 100, 40}},
          {'-', {5, 5, 20, 20}},
          {'a', {10, 10, 10, 10}},
          {'-', {35, 5, 20, 20}},
          {'a', {40, 10, 10, 10}},
          {'-', {65, 5, 20, 20}},
          {'a', {70, 10, 10, 10}}},
         "-:0,1,3,5 a:2,4,6"},
        {"it goes back to the earliest run it may join, past several pages",
         {{'a', {0, 0, 10, 10}},
          {'b', {20, 0, 10, 10}},
          {'a', {40, 0, 10, 10}},
          {'b', {60, 0, 10, 10}},
          {'a', {80, 0, 10, 10}}},
         "a:0,2,4 b:1,3"},
        {"it stops at the first run holding a quad it touches",
         {{'a', {0, 0, 10, 10}},
          {'b', {20, 0, 10, 10}},
          {'a', {20, 0, 10, 10}},
          {'b', {60, 0, 10, 10}},
          {'a', {80, 0, 10, 10}}},
         "a:0 b:1,3 a:2,4"},
        {"a clipped quad never shares a run with an unclipped one of its page",
         {{'a', {0, 0, 10, 10}, true}, {'a', {40, 0, 10, 10}}, {'a', {2, 2, 5, 5}, true}},
         "a*:0,2 a:1"},
        {"what the clip cuts off does not hold a quad back",
         {{'a', {0, 0, 10, 10}}, {'-', {0, 0, 100, 100}, true}, {'a', {40, 40, 10, 10}}},
         "a:0,2 -*:1"},
        {"what the clip shows does",
         {{'a', {20, 0, 10, 10}}, {'-', {0, 0, 100, 100}, true}, {'a', {5, 5, 10, 10}}},
         "a:0 -*:1 a:2"},
    };
    for (const Ordering& c : cases) {
        // Starts the numbering of quads from 0 again for the next case.
        batch.clear();
        for (const Placed& quad : c.quads) add(quad);
        EXPECT_EQ(describe(), c.runs) << c.what;
    }
}

TEST_F(OrderBatch, EveryQuadIsDrawnOnceAndRunsFollowEachOther) {
    // Twelve keys in three columns and four rows, 40 apart. A face is 30 wide, so neighbours have
    // a gap of 10, and a label lies 5 inside its own face. Faces get the even quad numbers and
    // labels the odd ones, with page b for keys 0, 2, 4 and so on: quads 1, 5, 9.
    for (int key = 0; key < 12; ++key) {
        float x = static_cast<float>(key % 3) * 40, y = static_cast<float>(key / 3) * 40;
        add({'-', {x, y, 30, 30}});
        add({key % 2 ? 'a' : 'b', {x + 5, y + 5, 20, 20}});
    }
    ASSERT_EQ(describe(), "-:0,2,4,6,8,10,12,14,16,18,20,22 b:1,5,9,13,17,21 a:3,7,11,15,19,23");
    int next = 0;
    for (const DrawRun& run : batch.runs()) {
        // Each run must start where the one before ended, so the runs fill the index buffer with
        // no gap or overlap, up to 24 * 6 = 144.
        EXPECT_EQ(run.firstIndex, next);
        next += run.indexCount;
    }
    EXPECT_EQ(next, static_cast<int>(batch.indices().size()));
    std::vector<int> drawn(batch.indices().begin(), batch.indices().end());
    // Sorting undoes the regrouping into runs, so every six indices belong to one quad again. The
    // pattern 0, 1, 2, 0, 2, 3 becomes 0, 0, 1, 2, 2, 3, and a quad lost or drawn twice would
    // break the groups.
    std::sort(drawn.begin(), drawn.end());
    for (int quad = 0; quad < 24; ++quad) {
        const std::vector<int> corners(drawn.begin() + quad * 6, drawn.begin() + quad * 6 + 6);
        EXPECT_EQ(corners, (std::vector<int>{quad * 4, quad * 4, quad * 4 + 1, quad * 4 + 2,
                                             quad * 4 + 2, quad * 4 + 3}));
    }
}

}  // namespace
