// An opaque flat quad over everything drawn before it hides it, so the batch drops it; anything
// that lets some of it show (transparency, a picture, a clip, a gap, a turn) keeps it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/RenderBatch.h"
#include "engine/render/TexturePage.h"

using namespace engine;

namespace {

// One way of drawing over the two small quads. When dropsTheRest is set a single quad must remain,
// otherwise all three.
struct Cover {
    const char* what;
    // Draws over the two quads, ending with the quad that may cover them.
    std::function<void(RenderBatch&, const TexturePage&)> draw;
    bool dropsTheRest;
};

TEST(RenderBatchCover, AnOpaqueFlatQuadOverEverythingDropsWhatItHides) {
    TexturePage page{64, 64, true};
    // A rotation without scaling, since 0.8 * 0.8 + 0.6 * 0.6 = 1.
    const Matrix turned{0.8f, 0.6f, -0.6f, 0.8f, 0, 0};
    const std::vector<Cover> cases = {
        {"opaque, over all",
         [](RenderBatch& b, auto&) { b.addQuad(Matrix{}, 100, 100, nullptr, 1, 1); }, true},
        {"opaque, edge to edge",
         [](RenderBatch& b, auto&) {
             // The two quads span 10 to 30 and 40 to 60, so a cover from 10 to 10 + 50 = 60 meets
             // their outer edges exactly. Shared edges still count as hidden.
             b.addQuad(Matrix{}, {10, 10, 50, 50}, nullptr, 0, 0, 0, 0, 1, 1);
         },
         true},
        {"half transparent",
         [](RenderBatch& b, auto&) { b.addQuad(Matrix{}, 100, 100, nullptr, 1, 0.5f); }, false},
        {"a picture",
         [](RenderBatch& b, auto& p) {
             b.addQuad(Matrix{}, {0, 0, 100, 100}, &p, 0, 0, 1, 1, 1, 1);
         },
         false},
        {"clipped",
         [](RenderBatch& b, auto&) {
             // The clip is as large as the quad and cuts nothing off, yet being clipped at all is
             // enough to rule the quad out as a cover.
             b.pushClip({0, 0, 100, 100});
             b.addQuad(Matrix{}, 100, 100, nullptr, 1, 1);
             b.popClip();
         },
         false},
        {"leaving a gap",
         [](RenderBatch& b, auto&) {
             // Ends at y 40, just where the second quad begins, so that one stays in full view.
             b.addQuad(Matrix{}, {0, 0, 100, 40}, nullptr, 0, 0, 0, 0, 1, 1);
         },
         false},
        {"over what a clip lets show",
         [](RenderBatch& b, auto&) {
             b.pushClip({0, 0, 100, 100});
             // Lies from -500 to -490, wholly outside its clip. Nothing of it shows, so the next
             // quad need not reach that far to hide everything.
             b.addQuad(Matrix{}, {-500, 0, 10, 10}, nullptr, 0, 0, 0, 0, 1, 1);
             b.popClip();
             b.addQuad(Matrix{}, 100, 100, nullptr, 1, 1);
         },
         true},
        {"turned",
         [turned](RenderBatch& b, auto&) {
             // Even turned, this square reaches 200 from the origin in every direction and hides
             // both quads, whose farthest corner is at (60, 60). The batch keeps them all the
             // same, because a turned quad is not taken as a cover.
             b.addQuad(turned, {-200, -200, 400, 400}, nullptr, 0, 0, 0, 0, 1, 1);
         },
         false},
    };
    for (const Cover& c : cases) {
        RenderBatch batch;
        batch.addQuad(Matrix{}, {10, 10, 20, 20}, &page, 0, 0, 1, 1, 0xffffff, 1);
        batch.addQuad(Matrix{}, {40, 40, 20, 20}, nullptr, 0, 0, 0, 0, 0xff0000, 1);
        c.draw(batch, page);
        // At 4 vertices and 6 indices a quad, one quad leaves 4 and 6, three leave 12 and 18.
        std::size_t quads = c.dropsTheRest ? 1 : 3;
        EXPECT_EQ(batch.vertices().size(), 4 * quads) << c.what;
        EXPECT_EQ(batch.indices().size(), 6 * quads) << c.what;
        if (c.dropsTheRest) {
            ASSERT_EQ(batch.runs().size(), 1u) << c.what;
            EXPECT_EQ(batch.runs()[0].firstIndex, 0) << c.what;
            EXPECT_EQ(batch.runs()[0].page, nullptr) << c.what;
        }
    }
}

TEST(RenderBatchCover, QuadsAfterTheCoverAreKept) {
    RenderBatch batch;
    batch.addQuad(Matrix{}, {10, 10, 20, 20}, nullptr, 0, 0, 0, 0, 0xff0000, 1);
    batch.addQuad(Matrix{}, 100, 100, nullptr, 0x00ff00, 1);
    batch.addQuad(Matrix{}, {10, 10, 20, 20}, nullptr, 0, 0, 0, 0, 0x0000ff, 1);
    // Three quads were added and the first was dropped, so vertex 0 now belongs to the green cover
    // and vertex 4 to the blue quad after it.
    ASSERT_EQ(batch.vertices().size(), 8u);
    EXPECT_EQ(batch.vertices()[0].g, 0xff);
    EXPECT_EQ(batch.vertices()[4].b, 0xff);
    // The indices count from 0 again after the drop, with the cover drawn before the quad that
    // lies on it.
    EXPECT_EQ(batch.indices(), (std::vector<int>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
}

}  // namespace
