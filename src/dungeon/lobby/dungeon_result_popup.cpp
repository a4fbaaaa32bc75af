/*
 * Build puts the two reward slots and the stage label into a Reveal, which Init fills and plays.
 * Init also makes the payment, so it must run after Build, once for each cleared run, and while
 * the run still holds its stage. An unknown dungeon closes the popup before anything is stored or
 * paid.
 */
#include "dungeon/lobby/dungeon_result_popup.h"

#include "core/localization_manager.h"
#include "data/game_rule.h"
#include "dungeon/runs/dungeon_run.h"
#include "meta/rewards/reveal.h"
#include "meta/rewards/reward_slot.h"
#include "player/noti_manager.h"
#include "player/reward_manager.h"
#include "shell/kit/kit.h"

namespace mirelo {

void DungeonResultPopup::Build() {
    Widget rewards = Row(Embed(FIELD(SpiritSlot)).Size(kit::kHugeIcon), Embed(FIELD(GemSlot)).Size(kit::kHugeIcon));
    reveal = &node().Add<Reveal>(RevealParts{
        .header = kit::Title("dungeonresult_header"),
        .prize = rewards.Gap(2 * kit::kLargeGap).Pad(kit::kSmallIcon).Justify(0.5f),
        .details = kit::Heading().Bind(FIELD(Label_StageClear)),
    });
}

void DungeonResultPopup::Init(std::string_view dungeon) {
    const DungeonKind* kind = DungeonKind::Find(dungeon);
    if (!kind) return Close();
    const int stage = kind->run().stage;
    const DungeonRow row = kind->row(stage);
    // Counts on from the stored stage: 4 becomes 5, and the maximum stays as it is.
    kind->setClearedStage(std::min(kind->clearedStage() + 1, GameRule::SpiritDungeonMaxStage));

    // The function copies the pointer and the stage, so it does not depend on Init's locals.
    Label_StageClear->SetLocalized(
        [=] { return LocalizationManager::Get("dungeonresult_description", kind->StageName(stage)); });
    SpiritSlot->Init(kind->SpiritType(), row.rewardspirit);
    GemSlot->Init(ResType::Gem, row.firstcleargem);
    reveal->Play({&SpiritSlot->node(), &GemSlot->node()});

    RewardManager& rewards = RewardManager::Instance();
    rewards.ConsumeCost(ResType::DungeonTicket, 1);
    kind->GrantSpirits(row.rewardspirit);
    rewards.GetGem(row.firstcleargem);
    NotiManager::Instance().NotiCheck_PetNoti_Spirit();
}

}  // namespace mirelo
