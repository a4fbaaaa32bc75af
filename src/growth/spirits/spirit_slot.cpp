/*
 * Shows one spirit and lets the player level it up with copies of that spirit. Init reads the
 * player's spirit and the table row of its level into the fields, and the labels and the level-up
 * checks work from these. ButtonLevelUp writes to the player's data and leaves the fields as they
 * are, so they match again only after the next Init. The awakening button just passes the spirit's
 * type to the popup manager.
 */
#include "growth/spirits/spirit_slot.h"

#include "battle/companions/pet_manager.h"
#include "battle/stage/game_manager.h"
#include "core/sound_manager.h"
#include "data/data_table_manager.h"
#include "engine/motion/particles.h"
#include "growth/common/toasts.h"
#include "growth/pets/pet_widgets.h"
#include "player/noti_manager.h"
#include "player/spirit_rules.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"
#include "shell/main_scene.h"
#include "shell/popups/popup_manager.h"

namespace mirelo {

// The parameter has been moved from by the time index is set, so this-> is needed to read the
// member. The member must also stay declared before index, as members are initialised in order of
// declaration.
SpiritSlot::SpiritSlot(std::string spiritType)
    : spiritType(std::move(spiritType)), index(spirits::IndexOf(this->spiritType)) {}

void SpiritSlot::Build() {
    Widget portrait = kit::Pop(kit::Picture("Portrait_" + spiritType), FIELD(LevelUpAnimation))
                          .Add(kit::Pill(kit::Heading().Bind(FIELD(Label_Level))).Float(kBottom, {0, kit::kLargeGap}),
                               Sparkles(FIELD(LevelUpEffect)));
    Widget details = Column(
        kit::Title("spirit_name_" + spiritType).Bind(FIELD(Label_Name)).TextAlign(0),
        kit::Well(Column(EffectLine(FIELD(Label_Effect[0])), EffectLine(FIELD(Label_Effect[1]))).Gap(kit::kSmallGap)),
        BuildButtons());
    kit::Card(Row(portrait.AlignY(0.5f), details.Grow()).Gap(kit::kLargeGap)).Into(node());
}

Widget SpiritSlot::BuildButtons() {
    // The resources of the spirits must follow Spirit_0 without gaps and in index order: index 2
    // gives the value two past Spirit_0.
    const auto essence = static_cast<ResType>(static_cast<int>(ResType::Spirit_0) + index);
    Widget awakening = Column(kit::Heading("spirit_awaken"), kit::Caption().Bind(FIELD(Label_AwakeningCount)));
    return Row(kit::PriceButton("spirit_levelup", essence, FIELD(Label_Cost))
                   .OnPress(ACTION(ButtonLevelUp))
                   .Add(kit::RedDot(FIELD(NotiLevelUp)))
                   .Grow(3),
               kit::PlateButton(kit::kInfo, awakening.Gap(kit::kSmallGap))
                   .Bind(FIELD(AwakeningButton))
                   .OnPress(ACTION(ButtonShowSpiritAwakeningPopup, spiritType))
                   .Add(kit::RedDot(FIELD(NotiAwakening)))
                   .Grow(2));
}

void SpiritSlot::Init() {
    const UserDataManager& user = UserDataManager::Instance();
    // There is no null check, so the player must have the spirit, if only at level 0.
    const Spirit& spirit = *user.FindSpirit(index);
    const SpiritLevelTableData& row = DataTableManager::Instance().SpiritLevelTableDic[spirit.Level];
    // The row covers a level for several spirits; AtLevel picks out the part for this index.
    const spirits::LevelRow step = spirits::AtLevel(row, index);
    level = spirit.Level;
    count = spirit.Count;
    needExp = step.needExp;
    awakeningTotalLevel = spirits::AwakeningTotal(spirit);
    awakeningMaxLevel = spirits::AwakeningCap(user, index);

    for (size_t i = 0; i < Label_Effect.size(); ++i) {
        ShowEffect(*Label_Effect[i], step.effects[i].first, step.effects[i].second);
        EffectIcon(*Label_Effect[i]).node().SetActive(level > 0);
    }
    // Level 0 is a spirit that is known but not yet summoned. This has to follow the loop, which
    // writes the effects into the same two labels.
    if (level == 0) {
        Label_Effect[0]->SetKey("spirit_pleasesummon");
        Label_Effect[1]->SetText("");
    }
    Label_Level->SetKey("spirit_level", level);
    // The text is built from the fields when the label calls back, so count and needExp are set
    // above. With 12 of 30 copies it reads 12/30; at the top level a word replaces the second
    // number.
    Label_Cost->SetLocalized([this] {
        return level < GameRule::SpiritMaxLevel ? Format("{0}/{1}", count, needExp)
                                                : Format("{0}/{1}", count, Localize("spirit_levelmax"));
    });
    AwakeningButton->node().SetActive(level > 0);
    Label_AwakeningCount->SetText(Format("{0}/{1}", awakeningTotalLevel, awakeningMaxLevel));
    NotiLevelUp->SetActive(spirits::CanLevelUp(spirit, row));
    NotiAwakening->SetActive(spirits::CanAwaken(spirit, user));
}

void SpiritSlot::ButtonLevelUp() {
    if (level >= GameRule::SpiritMaxLevel) return ToastRefusal("message_spiritmaxlevel");
    // needExp is the price of leaving the current level, so having exactly that many copies is
    // enough.
    if (count < needExp) return ToastRefusal("message_notenoughspirit");
    Spirit& spirit = *UserDataManager::Instance().EditSpirit(index);
    ++spirit.Level;
    // Surplus copies carry over: 35 held at a price of 30 leaves 5.
    spirit.Count -= needExp;

    ToastSuccess("message_spiritlevelupcomplete");
    LevelUpAnimation->Restart();
    LevelUpEffect->Play();
    SoundManager::Instance().PlayFX("LevelUp");
    // level still holds the value from before the increment, so 0 here means that the spirit has
    // just reached level 1 and has to be brought into play.
    if (level == 0) PetManager::Instance().SpiritInit();
    NotiManager::Instance().NotiCheck_PetNoti_Spirit();
    MainScene::Instance().UpdatePetPopupViewData();
    GameManager::RefreshCharacterStats();
}

void SpiritSlot::ButtonShowSpiritAwakeningPopup(const std::string& type) {
    PopupManager::Instance().Show_SpiritAwakeningPopup(type);
}

}  // namespace mirelo
