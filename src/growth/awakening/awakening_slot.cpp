/*
 * Shows one awakening line with its level, effect, gauge and chance, and lets the player try for
 * the next level by pressing or holding the button. CharacterAwakening checks the limit and the
 * stones, rolls, and hands over to Succeed or Fail, which change the user data. The slot's own
 * level is only a copy that Init reads back, so the parent view is told to update after each
 * attempt.
 */
#include "growth/awakening/awakening_slot.h"

#include "battle/stage/game_manager.h"
#include "core/sound_manager.h"
#include "data/data_table_manager.h"
#include "engine/base/random.h"
#include "engine/motion/particles.h"
#include "growth/awakening/character_view_awakening.h"
#include "growth/common/hold_repeat.h"
#include "growth/common/toasts.h"
#include "growth/pets/pet_widgets.h"
#include "player/awakening_rules.h"
#include "player/character_stats.h"
#include "player/reward_manager.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"

namespace mirelo {
namespace {

// A float, so the gauge division keeps its fraction: level 50 fills about a quarter.
constexpr float kFullGaugeLevel = 199;
constexpr int kFirstFineLine = 6001003;  // from here on a level adds only a fraction of a per cent

const CharacterAwakeningTableData& RowOf(int level) {
    return DataTableManager::Instance().CharacterAwakeningTableDic[level];
}

}  // namespace

void AwakeningSlot::Build() {
    Widget icon = kit::Pop(kit::Cell({}), FIELD(AwakeningAnimation)).Size(kit::kCell).Edit<Image>([this](Image& image) {
        image.SetSprite(FindSprite(Format("Icon_{0}", index)));
    });
    Widget progress = Column(kit::Heading().Bind(FIELD(Label_Level)).TextAlign(0),
                             kit::Line().Colored(kit::kGain).Bind(FIELD(Label_Description)).TextAlign(0),
                             kit::Gauge(FIELD(Image_Gauge), kit::kInfo));
    Widget button =
        kit::PlateButton(
            kit::kMain, Row(kit::Icon("Icon_Stone", kit::kTinyIcon), kit::Heading("spirit_awaken")).Gap(kit::kSmallGap))
            .Height(kit::kButtonHeight)
            .Bind(FIELD(Button_Awakening))
            .OnPress(ACTION(ButtonAction))
            .With<HoldRepeat>([this] { return CharacterAwakening(); });
    kit::Card(Row(icon.Add(Sparkles(FIELD(AwakeningEffect))), progress.Gap(kit::kSmallGap).Grow(),
                  Column(std::move(button), kit::Note().Bind(FIELD(Label_Probability)))
                      .Gap(kit::kSmallGap)
                      .Width(kit::kHugeIcon)))
        .Pad(kit::kGap, kit::kLargeGap)
        .Into(node());
}

bool AwakeningSlot::IsAtMaxLevel() const {
    // Rows are numbered from level 0, so a table of 200 rows ends at level 199.
    return level >= DataTableManager::Instance().CharacterAwakeningTableDic.Count() - 1;
}

void AwakeningSlot::Init() {
    const Awakening* line = FindByIndex(UserDataManager::Instance().AwakeningLevel(), index);
    // A line that has never been raised has no record yet and counts as level 0.
    level = line ? line->Level : 0;
    const bool isMax = IsAtMaxLevel();
    Label_Level->SetKey(isMax ? "character_awakeninglevelmax" : "character_awakeninglevel", level);
    Image_Gauge->fillAmount = isMax ? 1 : static_cast<float>(level) / kFullGaugeLevel;
    Button_Awakening->interactable = !isMax;
    Label_Description->SetLocalized([this] { return Description(); });
    // The chance is stored in whole per cent and passed on as a fraction, so 35 becomes 0.35.
    Label_Probability->SetKey("character_awakeningprob", RowOf(level).chance / 100.0);
}

std::string AwakeningSlot::Description() const {
    // The mirelo:: prefix is needed because the member AwakeningEffect, the particles, hides the
    // function of that name here.
    const auto effectAt = [this](int at) { return mirelo::AwakeningEffect(RowOf(at), index).value(); };
    const auto [stat, value] = effectAt(level);
    const std::string now = Format(CharacterStats::StatsStringToEffectDescription(stat), value);
    // Returns before the next level is looked up, since the table has no row after the last one.
    if (IsAtMaxLevel()) return now;
    // Index 6001002 still takes the first text; 6001003 and above take the second.
    const char* next =
        index < kFirstFineLine ? "character_awakeninglevelupeffect" : "character_awakeninglevelupeffect_2";
    return now + Format(Localize(next), effectAt(level + 1).second);
}

// The result goes to HoldRepeat and tells whether an attempt was made, not whether it succeeded: a
// failed roll still returns true, and only a refusal at the limit or for lack of stones returns
// false.
bool AwakeningSlot::CharacterAwakening() {
    const CharacterAwakeningTableData& row = RowOf(level);
    if (IsAtMaxLevel() || UserDataManager::Instance().Stone() < row.coststone) {
        ToastRefusal(IsAtMaxLevel() ? "message_awakeningmax" : "message_notenoughstone");
        return false;
    }
    // With a chance of 35, a roll of 34 succeeds and 35 fails. The full price must be in hand
    // either way: at a price of 5, success spends 1 stone and failure all 5.
    Random::Rules().Range(0, 100) < row.chance ? Succeed() : Fail(row.coststone);
    AwakeningAnimation->Restart();
    node().GetInParents<CharacterView_Awakening>()->UpdateAwakeningData();
    return true;
}

// A success takes one stone, whatever the level's price.
void AwakeningSlot::Succeed() {
    std::vector<Awakening>& lines = UserDataManager::Instance().EditAwakeningLevel();
    Awakening* line = FindByIndex(lines, index);
    // The first success appends a line and raises it in the same step. The append may move the
    // vector's storage, but it happens only when line is null, so no pointer is left dangling.
    ++(line ? *line : lines.emplace_back(Awakening{index})).Level;
    RewardManager::Instance().ConsumeCost(ResType::Stone, 1);
    ToastSuccess("message_awakeningsuccess");
    AwakeningEffect->Play();
    SoundManager::Instance().PlayFX("LevelUp");
    GameManager::RefreshCharacterStats();
}

void AwakeningSlot::Fail(int cost) {
    ToastRefusal("message_awakeningfail");
    RewardManager::Instance().ConsumeCost(ResType::Stone, cost);
    // This count is what the reset popup shows and clears. The level has not changed, so the stats
    // need no refresh.
    UserDataManager::Instance().AddAwakeningFailCount(1);
}

}  // namespace mirelo
