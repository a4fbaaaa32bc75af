/*
 * Start asks whether the client is available, and only a positive answer sets app; an Init that
 * comes before it is dropped, not kept for later.
 */
#include "player/analytics_manager.h"

#include <spdlog/spdlog.h>

#include "platform/analytics_client.h"

namespace mirelo {

void AnalyticsManager::Start() {
    AnalyticsClient::Instance().CheckDependencies(sigc::mem_fun(*this, &AnalyticsManager::OnDependenciesChecked));
}

void AnalyticsManager::OnDependenciesChecked(bool available) {
    if (!available) return spdlog::error("The analytics client is not available");
    app = &AnalyticsClient::Instance();
}

void AnalyticsManager::Init(const std::string& id) {
    if (app) app->Start(id);
}

}  // namespace mirelo
