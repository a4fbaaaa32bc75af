// The places where the game's key events could be reported. Nothing is sent.
#pragma once

#include <string>

#include "core/scene_singleton.h"

namespace mirelo {

class AnalyticsClient;

class AnalyticsManager : public SceneSingleton<AnalyticsManager> {
public:
    void Init(const std::string& id);

    void ReportStageStart(int /*startStage*/) {}
    void ReportStageClear(int /*clearStage*/) {}
    void ReportStageFail(int /*failStage*/) {}
    void ReportRebirth(int /*grade*/) {}
    void ReportTutorialClear(int /*Step*/) {}
    void ReportPurchaseProduct(int /*productIndex*/) {}
    void ReportUseGem(int /*amount*/) {}
    void ReportGetGem(int /*amount*/) {}

    void Start() override;

private:
    void OnDependenciesChecked(bool available);

    AnalyticsClient* app = nullptr;
};

}  // namespace mirelo
