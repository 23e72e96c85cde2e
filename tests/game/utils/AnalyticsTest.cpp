/*
 * Checks what Analytics hands to the advertising-free recording service in PlayerServices: the
 * player record that init() builds from the user document and saves, and the name and properties
 * of each event sent.
 */
#include <gtest/gtest.h>

#include "PlayerServices.h"
#include "utils/Analytics.h"

using nlohmann::json;

namespace {

TEST(Analytics, InitStartsTheServiceWithACustomPlayerRecordFilledFromTheDocument) {
    PlayerServices services;
    // Changes the document before init(), so the record must show the current balance: 1500 at the
    // start less 100 gives "1400", held as text like the other fields.
    UserDataModel::getInstance().addCoins(-100);
    Analytics::init();
    ASSERT_TRUE(services.analytics.initialised());
    EXPECT_EQ(services.analytics.version(), Analytics::VERSION);
    const engine::AnalyticsRecord* player = services.analytics.currentPlayer("CustomPlayer");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->fields["coinsAvailable"], "1400");
    ASSERT_EQ(services.analytics.saves().size(), 1u);
    EXPECT_EQ(services.analytics.saves().front().fields, player->fields);
    for (const auto& [field, value] : player->fields.items())
        EXPECT_TRUE(value.is_string()) << field;
}

TEST(Analytics, SendPassesObjectsTextsAndNothingAsTheyAre) {
    PlayerServices services;
    Analytics::send("HomeMenuSelected", {{"subject", "Addition"}});
    Analytics::send("Logging", "ad received");
    // Without a second argument the properties arrive as null, not as an empty object.
    Analytics::send("AdmobFullScreenAd");
    const auto& events = services.analytics.events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].name, "HomeMenuSelected");
    EXPECT_EQ(events[0].properties, (json{{"subject", "Addition"}}));
    EXPECT_EQ(events[1].properties, json("ad received"));
    EXPECT_TRUE(events[2].properties.is_null());
}

}  // namespace
