/*
 * Shows one seal and carries out its next step. Init looks up the seal's current table row and
 * fills the panel from it, with SetMaterialData choosing the items to spend. Both buttons lead to
 * Advance, which works on the type and index left by the last Init, spends the items, stores the
 * next index and calls Init again. The panel is therefore always redrawn from the stored seal.
 */
#include "growth/seals/seal_slot.h"

#include "battle/stage/game_manager.h"
#include "data/data_table_manager.h"
#include "engine/motion/particles.h"
#include "engine/ui/canvas_group.h"
#include "growth/common/toasts.h"
#include "growth/pets/pet_widgets.h"
#include "growth/slots/item_slot.h"
#include "player/noti_manager.h"
#include "player/reward_manager.h"
#include "player/seal_rules.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"

namespace mirelo {
namespace {

// This array and the three below are indexed by seal type and must keep the same order.
constexpr const char* kEffectKeys[] = {"seal_effect_attackdamage", "seal_effect_hp", "seal_effect_criticaldamage"};
constexpr const char* BaseImage[] = {"Seal_base_0", "Seal_base_1", "Seal_base_2"};
constexpr const char* CenterImage[] = {"Seal_center_0", "Seal_center_1", "Seal_center_2"};
constexpr const char* SideImage[] = {"Seal_piece_0", "Seal_piece_1", "Seal_piece_2"};

}  // namespace

void SealSlot::Build() {
    Widget seal =
        Column(BuildEmblem(), Widget().With<Image>().Bind(FIELD(Image_Grade)).Height(kit::kSmallIcon),
               kit::Title().Bind(FIELD(Label_Name)), kit::Heading().Colored(kit::kGain).Bind(FIELD(Label_Effect)));
    Widget complete = kit::Card(kit::Title("seal_max").Colored(kit::kMain)).Bind(FIELD(Button_Max));
    Column(kit::Well(seal.Gap(kit::kSmallGap)).With<Mask>().Grow(), BuildMaterials(),
           kit::MainButton("seal_register").Bind(FIELD(Button_Register)).OnPress(ACTION(SetButtonRegister)),
           kit::ConfirmButton("seal_activatenext").Bind(FIELD(Button_ActivateNext)).OnPress(ACTION(SetButtonUpgrade)),
           std::move(complete))
        .Into(node());
}

Widget SealSlot::BuildEmblem() {
    // The pictures share one centre, and each piece is the same one turned.
    constexpr float kSide = 2.4f * kit::kHugeIcon, kCentreShare = 0.54f;
    auto pieces = Repeat(GameRule::SealMaxProgress, [this](int i) {
        Widget piece = kit::Icon(kSide).Bind(FIELD(SealPieceSlot_Side[i]));
        // Piece i is turned by i/SealMaxProgress of a full circle, which spaces the pieces evenly
        // around the shared centre.
        piece.node().rotation = 360.f * static_cast<float>(i) / GameRule::SealMaxProgress;
        return piece;
    });
    return kit::Pop(
        Stack(kit::Rays(1.5f * kSide), kit::Icon(kSide).Bind(FIELD(Image_Base)), std::move(pieces),
              kit::Icon(kCentreShare * kSide).Bind(FIELD(Image_Center)), Sparkles(FIELD(SpecialChestGetEffect))),
        FIELD(EmblemTween));
}

Widget SealSlot::BuildMaterials() {
    // There are as many cells as the most demanding row needs, and SetMaterialData hides the spare
    // ones. The vector gets its full size before the cells bind to its elements, because growing
    // it afterwards would move them.
    size_t most = 0;
    for (const auto& row : DataTables::Shared().SealTable.dataArray) most = std::max(most, row.materialindex.size());
    MaterialSlot.resize(most);
    auto cells =
        Repeat(static_cast<int>(most), [this](int i) { return Embed(FIELD(MaterialSlot[i])).Size(kit::kCell); });
    return kit::Card(Column(Row(std::move(cells)).Gap(kit::kLargeGap), kit::Note("seal_materials")))
        .Bind(FIELD(Materials));
}

void SealSlot::Init(int sealType) {
    type = sealType;
    index = seals::CurrentRow(UserDataManager::Instance().SealInventory(), type);
    const auto& table = DataTableManager::Instance().SealTableDic;
    const SealTableData& row = table[index];
    // Two separate conditions: a row can have all its pieces and still not be the last, and then
    // the next step activates a new grade instead of setting a piece.
    const bool isComplete = seals::IsComplete(row), hasAllPieces = row.progress == GameRule::SealMaxProgress;

    // The lambda keeps copies of the type and progress, so it can be called after Init has
    // returned.
    Label_Name->SetLocalized([sealType, progress = row.progress] {
        return Localize(Format("seal{0}", sealType)) + Format(" ({0}/{1})", progress, GameRule::SealMaxProgress);
    });
    // A complete seal shows its effect alone. Any other shows the present value and the next, and
    // only there is the row at index + 1 read.
    if (isComplete) {
        Label_Effect->SetKey(Format("{0}_max", kEffectKeys[type]), row.effectvalue);
    } else {
        Label_Effect->SetKey(kEffectKeys[type], row.effectvalue, table[index + 1].effectvalue);
    }
    Image_Grade->SetSprite(kit::StarGrade(row.grade));
    SetProgressData(row);
    SetMaterialData(row);

    // Provided that a complete row has all its pieces, just one of the three shows: register while
    // pieces are missing, activate when they are all set, max at the end.
    Button_Register->SetActive(!hasAllPieces);
    Button_ActivateNext->SetActive(hasAllPieces && !isComplete);
    Button_Max->SetActive(isComplete);
    Materials->SetActive(!isComplete);
}

void SealSlot::SetProgressData(const SealTableData& row) {
    Image_Base->SetSprite(FindSprite(BaseImage[type]));
    Image_Center->SetSprite(FindSprite(CenterImage[type]));
    for (int i = 0; i < GameRule::SealMaxProgress; ++i) {
        SealPieceSlot_Side[i]->SetSprite(FindSprite(SideImage[type]));
        // A progress of 2 shows pieces 0 and 1.
        SealPieceSlot_Side[i]->node().SetActive(i < row.progress);
    }
}

void SealSlot::SetMaterialData(const SealTableData& row) {
    MaterialItem = seals::PickMaterials(row, UserDataManager::Instance().ItemInventory());
    // A single 0 among the uids means that the step cannot be paid for. A row without materials
    // passes.
    materialChecker = std::ranges::count(MaterialItem, 0) == 0;
    for (size_t i = 0; i < MaterialSlot.size(); ++i) {
        MaterialSlot[i]->node().SetActive(i < MaterialItem.size());
        // The bound is tested again because hidden cells have no entry in either list. A missing
        // item has uid 0, so its cell also gets the table index of what is wanted.
        if (i < MaterialItem.size())
            MaterialSlot[i]->MaterialInit(MaterialItem[i], row.materialindex[i], MaterialItem[i] != 0);
    }
}

// The items are picked anew, so that one equipped or locked since the panel was filled is never taken.
void SealSlot::Advance(std::string_view messageKey) {
    // Renews materialChecker as well, which the next line depends on.
    SetMaterialData(DataTableManager::Instance().SealTableDic[index]);
    // Leaves before anything is consumed, so a step takes all its items or none.
    if (!materialChecker) return ToastRefusal("message_notenoughsealmaterials");
    for (const int uid : MaterialItem) RewardManager::Instance().ConsumeItem(uid);

    std::vector<Seal>& owned = UserDataManager::Instance().EditSealInventory();
    // Replaces the entry for this type, or appends one if the player has none yet; emplace_back
    // runs only in that second case.
    const auto found = std::ranges::find(owned, type, &Seal::Type);
    (found != owned.end() ? *found : owned.emplace_back()) = {.Type = type, .Index = index + 1};

    ToastSuccess(messageKey);
    SpecialChestGetEffect->Play();
    // Comes after the new index is stored, so that the stats are worked out with the new effect.
    GameManager::RefreshCharacterStats();
    NotiManager& noti = NotiManager::Instance();
    // Spending items affects the item and merge badges as well as the seal's own.
    noti.NotiCheck_CharacterNoti_Item(false);
    noti.NotiCheck_CharacterNoti_ItemMerge();
    noti.NotiCheck_PetNoti_Seal();
    Init(type);
}

}  // namespace mirelo
