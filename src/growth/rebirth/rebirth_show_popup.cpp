/*
 * Runs the whole passage as one sequence, launched by Start. Show gives Rite each act together
 * with its length and waits out the same time itself, so the picture, the gauge and the sounds
 * keep step without signalling each other. It loads the main scene only after both acts.
 */
#include "growth/rebirth/rebirth_show_popup.h"

#include "battle/hero/character.h"
#include "core/scenes.h"
#include "core/sound_manager.h"
#include "core/wait_cache.h"
#include "data/data_table_manager.h"
#include "engine/scene/engine.h"
#include "growth/rebirth/rebirth_rite.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"

namespace mirelo {
namespace {

constexpr float kStepSeconds = 0.05f, kCompleteSeconds = 1.5f;
constexpr float kGaugeWidth = 900;
constexpr Vec2 kGaugePlace{0, 900};

}  // namespace

void RebirthShowPopup::Build() {
    closesOnBackKey = false;
    Widget progress = Column(kit::Title().Bind(FIELD(Label_Propgress)), kit::Gauge(FIELD(Image_Gauge)));
    Stack(Embed(FIELD(Rite)), progress.Width(kGaugeWidth).Float(kCentre, kGaugePlace))
        .With<Blocker>()
        .Bind(FIELD(Frame))
        .Into(node());
}

void RebirthShowPopup::Start() {
    Label_Propgress->SetKey("rebirthshow_progress");
    StartSequence(Show());
}

Sequence RebirthShowPopup::Show() {
    Rite->Gather(showTime, EquippedWeaponGrade());
    SoundManager::Instance().PlayFX("LevelUp");
    // With showTime at 2, the gauge fills in about 40 steps of a fortieth each.
    while (timer < showTime) {
        timer += kStepSeconds;
        Image_Gauge->fillAmount = timer / showTime;
        co_await WaitCache::WaitSeconds(kStepSeconds);
    }

    // The grade is read from the user's data, so the new one must be recorded before this point.
    Rite->Bloom(kCompleteSeconds,
                DataTableManager::Instance().RebirthTableDic[UserDataManager::Instance().RebirthMaxGrade()]);
    SoundManager::Instance().PlayFX("StageClear");
    Label_Propgress->SetKey("rebirthshow_complete");
    co_await WaitCache::WaitSeconds(kCompleteSeconds);

    Frame->SetActive(false);
    Engine::Instance().LoadScene(kMainScene);
    // Follows while Rite's closing light still covers the screen.
    RebirthRite::Dawn();
}

}  // namespace mirelo
