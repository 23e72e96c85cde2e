/*
 * Adds equal small quads to a RenderBatch under different clips and checks the draw runs that come
 * out. Each quad takes six indices, so a run's first index and index count tell which quads it
 * holds. A clip applies to the quads added between its push and its pop, and a run carries that
 * clip or none.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/render/RenderBatch.h"
#include "engine/render/TexturePage.h"

using namespace engine;

namespace {

// Quads of one page, so only the clips can split the runs.
struct ClipBatch : ::testing::Test {
    RenderBatch batch;
    TexturePage page{64, 64, true};

    void quad() { batch.addQuad(Matrix{}, {0, 0, 10, 10}, &page, 0, 0, 1, 1, 0xffffff, 1); }
};

void expectRun(const DrawRun& run, int firstIndex, int indexCount, std::optional<Rect> clip) {
    EXPECT_EQ(run.firstIndex, firstIndex);
    EXPECT_EQ(run.indexCount, indexCount);
    EXPECT_EQ(run.clip.has_value(), clip.has_value());
    if (run.clip && clip) {
        EXPECT_FLOAT_EQ(run.clip->x, clip->x);
        EXPECT_FLOAT_EQ(run.clip->y, clip->y);
        EXPECT_FLOAT_EQ(run.clip->width, clip->width);
        EXPECT_FLOAT_EQ(run.clip->height, clip->height);
    }
}

TEST_F(ClipBatch, AClipChangeStartsARunAndQuadsUnderOneClipShareOne) {
    quad();
    batch.pushClip({5, 5, 20, 20});
    quad();
    quad();
    batch.popClip();
    // This quad has the state of the first one but cannot join its run, because it overlaps what
    // the clip shows of the two quads between them.
    quad();
    ASSERT_EQ(batch.runs().size(), 3u);
    expectRun(batch.runs()[0], 0, 6, std::nullopt);
    // Two quads make 2 * 6 = 12 indices from index 6 on, so the last run starts at 18.
    expectRun(batch.runs()[1], 6, 12, Rect{5, 5, 20, 20});
    expectRun(batch.runs()[2], 18, 6, std::nullopt);
}

TEST_F(ClipBatch, AClipWithNothingDrawnInsideDoesNotSplitARun) {
    quad();
    batch.pushClip({5, 5, 20, 20});
    batch.popClip();
    quad();
    ASSERT_EQ(batch.runs().size(), 1u);
    expectRun(batch.runs()[0], 0, 12, std::nullopt);
}

TEST_F(ClipBatch, NestedClipsIntersectAndPoppingRestoresTheOuterClip) {
    batch.pushClip({0, 0, 100, 100});
    batch.pushClip({50, -10, 100, 40});
    quad();
    batch.popClip();
    quad();
    batch.popClip();
    ASSERT_EQ(batch.runs().size(), 2u);
    // The outer clip spans 0 to 100 both ways, the inner one 50 to 150 across and -10 to 30 down,
    // which leaves 50 to 100 by 0 to 30. The quad lies left of that area and still gets its run.
    expectRun(batch.runs()[0], 0, 6, Rect{50, 0, 50, 30});
    expectRun(batch.runs()[1], 6, 6, Rect{0, 0, 100, 100});
}

TEST_F(ClipBatch, NothingIsKeptUnderClipsThatDoNotOverlap) {
    struct Case {
        const char* what;
        Rect inner;
    };
    // The outer clip ends at 20, so an inner clip starting at 20 shares an edge but no area, and
    // that counts as no overlap.
    const Case cases[] = {
        {"beside the outer clip", {30, 0, 10, 10}},
        {"touching its edge only", {20, 0, 10, 10}},
        {"below it", {0, 25, 10, 10}},
    };
    for (const Case& c : cases) {
        batch.clear();
        batch.pushClip({0, 0, 20, 20});
        batch.pushClip(c.inner);
        quad();
        batch.popClip();
        batch.popClip();
        EXPECT_TRUE(batch.vertices().empty()) << c.what;
        EXPECT_TRUE(batch.runs().empty()) << c.what;
    }
}

TEST_F(ClipBatch, ClearStartsTheNextFrameUnclipped) {
    batch.pushClip({0, 0, 1, 1});
    // The push above has no pop, so clear() must empty the clip stack as well as the quads.
    batch.clear();
    quad();
    ASSERT_EQ(batch.runs().size(), 1u);
    expectRun(batch.runs()[0], 0, 6, std::nullopt);
}

}  // namespace
