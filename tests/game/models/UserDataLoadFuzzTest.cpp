#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "DocumentMutator.h"
#include "DocumentShape.h"
#include "models/UserDataDocument.h"

using nlohmann::json;

namespace {

// 100,000 stored texts in all, in ten runs that the test runner may spread over its workers.
class UserDataLoadFuzz : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(UserDataLoadFuzz, EveryStoredTextGivesAUsableDocument) {
    DocumentMutator mutator(GetParam());
    int refused = 0;
    int repaired = 0;
    int cases = 0;
    for (int round = 0; round < 2500; ++round) {
        for (const std::string& text : mutator.next(3)) {
            ++cases;
            std::optional<json> document = UserDataDocument::parse(text);
            if (!document) {
                // Set aside; the game starts from the first-run document.
                ++refused;
                continue;
            }
            if (UserDataDocument::repair(*document)) ++repaired;
            ASSERT_EQ(firstFaultOf(*document), "")
                << "case " << cases << ": " << text.substr(0, 300);
            // What the game writes back reads back as the same document (on a sample: the
            // reading above is what is under test).
            if (cases % 16 != 0) continue;
            std::optional<json> again =
                UserDataDocument::parse(UserDataDocument::serialise(*document));
            ASSERT_TRUE(again.has_value()) << "case " << cases;
            ASSERT_FALSE(UserDataDocument::repair(*again)) << "case " << cases;
            ASSERT_EQ(*again, *document) << "case " << cases;
        }
    }
    EXPECT_EQ(cases, 10000);
    // The mix reached both roads and the repairs.
    EXPECT_GT(refused, 2000);
    EXPECT_GT(repaired, 2000);
}

INSTANTIATE_TEST_SUITE_P(TenSeeds, UserDataLoadFuzz,
                         ::testing::Values(11u, 23u, 37u, 53u, 71u, 89u, 107u, 131u, 151u, 173u));

}  // namespace
