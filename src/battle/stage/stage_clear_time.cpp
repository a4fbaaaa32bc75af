/*
 * Counts a boss fight down frame by frame and reports the defeat to GameManager at zero. Init must
 * give a time above zero first, because the gauge divides by it: 7.5 of 30 seconds left fills a
 * quarter.
 */
#include "battle/stage/stage_clear_time.h"

#include "battle/stage/game_manager.h"
#include "engine/text/format.h"
#include "shell/kit/basics.h"

namespace mirelo {

void StageClearTime::Build() {
    kit::Gauge(FIELD(timeGauge), kit::kDanger, FIELD(Label_RemainTime)).Into(node());
}

void StageClearTime::Init(float value) {
    clearTime = time = value;
    Show();
}

void StageClearTime::Update() {
    time -= Time::Delta();
    Show();
    if (time <= 0) GameManager::Instance().SetNormalDefeatedAndNormalInit();
}

void StageClearTime::Show() {
    timeGauge->fillAmount = time / clearTime;
    Label_RemainTime->SetText(Format("{0:f1}s", time));
}

}  // namespace mirelo
