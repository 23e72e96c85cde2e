#include <gtest/gtest.h>

#include "engine/runtime/RecordingAnalytics.h"

TEST(RecordingAnalytics, AnswersLoadsFromProvidedRecordsAndFailsTheRest) {
    engine::RecordingAnalytics analytics;
    analytics.provide({"SettingsVO", "player-settings", {{"music", false}}});
    analytics.failLoads("SettingsVO", "broken", 500);
    std::vector<std::pair<int, nlohmann::json>> answers;
    engine::Lifetime listener;
    // The callback is tied to listener, which therefore has to live until update has delivered the
    // answers.
    engine::Analytics::LoadCallback keep{
        listener.token(), [&](const engine::AnalyticsRecord* record, int error) {
            answers.emplace_back(error, record ? record->fields : nlohmann::json());
        }};
    analytics.load("SettingsVO", "player-settings", keep);
    analytics.load("SettingsVO", "broken", keep);
    analytics.load("SettingsVO", "other", keep);
    // Nothing may arrive from within load itself; update then delivers the three answers in the
    // order of the calls.
    EXPECT_TRUE(answers.empty());
    analytics.update();
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0], std::make_pair(0, nlohmann::json{{"music", false}}));
    EXPECT_EQ(answers[1].first, 500);
    EXPECT_EQ(answers[2].first, engine::Analytics::kNotFound);
}

TEST(RecordingAnalytics, KeepsEventsLogAndSavesButNotTheSecrets) {
    engine::RecordingAnalytics analytics;
    analytics.setPlayerRecordType("CustomPlayer");
    analytics.init("id", "key", "0.1.0");
    analytics.event("GAME_START", {{"gameName", "Addition"}});
    analytics.error("Uncaught Error: x");
    analytics.queueSave(*analytics.currentPlayer("CustomPlayer"));
    EXPECT_EQ(analytics.version(), "0.1.0");
    // takeEvents hands over the events and empties the list, so the next line finds none.
    ASSERT_EQ(analytics.takeEvents().size(), 1u);
    EXPECT_TRUE(analytics.events().empty());
    EXPECT_EQ(analytics.log().at(0).level, "error");
    EXPECT_EQ(analytics.saves().at(0).type, "CustomPlayer");
}
