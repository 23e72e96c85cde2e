/*
 * Hands the start-up settings and events to the analytics service, and does nothing when none is
 * installed.
 */
#include "utils/Analytics.h"

#include "engine/runtime/Analytics.h"
#include "engine/runtime/DeploymentSettings.h"
#include "engine/runtime/Services.h"
#include "models/CustomPlayer.h"
#include "models/UserDataModel.h"

void Analytics::init() {
    engine::Analytics* service = engine::services().analytics;
    if (service == nullptr) return;
    service->setPlayerRecordType(CustomPlayer::TYPE);
    service->init(engine::deployment::kAnalyticsGameId, engine::deployment::kAnalyticsKey, VERSION);
    // Reached only with a service: without one, init() has returned and the player document is not
    // copied.
    UserDataModel::getInstance().saveCustomPlayerData();
}

void Analytics::send(const std::string& name, const nlohmann::json& properties) {
    if (engine::Analytics* service = engine::services().analytics) service->event(name, properties);
}
