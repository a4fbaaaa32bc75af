/*
 * Draws an artifact from its table row and, if the player owns it, from the owned record. Init
 * goes through the shared Show first, then sets the two level labels and the shine, so a reused
 * cell gets fresh values for each. HideMarks works on a filled cell and must come after Init,
 * which would bring the marks back.
 */
#include "growth/slots/artifact_slot.h"

#include "core/color_manager.h"
#include "data/data_table_manager.h"
#include "growth/common/equip_slots.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"

namespace mirelo {
namespace {

std::string PlusText(int level) {
    // Level 0 gives an empty text rather than +0, and level 2 gives +2.
    return level == 0 ? "" : Format("+{0}", level);
}

}  // namespace

void ArtifactSlot::Build() {
    Face()
        .Add(kit::Shine(FIELD(ShiningEffect)),
             Column(kit::Caption().Bind(FIELD(Label_UpgradeLevel)).AlignX(1),
                    kit::Caption().Colored(kit::kMain).Bind(FIELD(Label_EvolutionLevel)).AlignX(1))
                 .Gap(0)
                 .Pad(kit::kGap, kit::kSmallGap)
                 .Float(kTopRight))
        .Into(node());
}

void ArtifactSlot::Init(int artifactIndex) {
    index = artifactIndex;
    const ArtifactTableData& row = DataTableManager::Instance().ArtifactTableDic[index];
    const Artifact* owned = UserDataManager::Instance().FindArtifact(index);
    Show(FindSprite(row.iconname), ColorManager::SetGradeColor(row.grade), row.grade, kArtifactSlots.Holds(index));
    // An artifact that isn't owned counts as level 0, so both labels stay blank.
    Label_UpgradeLevel->SetText(PlusText(owned ? owned->UpgradeLevel : 0));
    Label_EvolutionLevel->SetText(PlusText(owned ? owned->EvolutionLevel : 0));
    ShineIfRare(*ShiningEffect, row.grade);
}

void ArtifactSlot::HideMarks() {
    Image_Use->SetActive(false);
    Label_UpgradeLevel->SetText("");
    Label_EvolutionLevel->SetText("");
}

}  // namespace mirelo
