/*
 * Pairs each button that a tutorial uses with a test of whether its press is still needed. The
 * finger skips a target that is met and leaves one that becomes met while it points. Buttons and
 * tests are functions that look into the scene at each call, so these constants hold no pointers
 * to widgets and can be set up before the scene exists. The templates cover the tabs and the quest
 * slot, where only the tab, view or quest number differs.
 */
#include "meta/guidance/tutorial_targets.h"

#include "engine/ui/button.h"
#include "growth/spirits/pet_view_spirit.h"
#include "growth/spirits/spirit_slot.h"
#include "meta/guidance/screen_buttons.h"
#include "meta/quests/quest_slot.h"
#include "meta/rewards/chest_reward_popup.h"
#include "meta/shop/shop_popup.h"
#include "meta/shop/shop_view_item.h"
#include "player/user_data_manager.h"
#include "shell/popups/popup_manager.h"

namespace mirelo::targets {
namespace {

MainScene& Scene() {
    return MainScene::Instance();
}

bool IsOnTop(std::string_view popup) {
    // The front of the stack is the top, so a popup with another over it does not count. Only the
    // start of the name is compared, so a popup whose name begins with another's would pass for
    // that one.
    const auto& open = PopupManager::Instance().OpenPopupStack;
    return !open.empty() && open.front() && open.front()->name.starts_with(popup);
}

template <CharacterPopup::Tab tab>
constexpr TutorialTarget kCharacterTab{CharacterTab<tab>,
                                       [] { return Scene().CharacterPopup->CharacterView[tab]->IsLive(); }};

// The field and the view have to belong together, as Button_Marble and kMarbles do, or the finger
// would wait for the wrong tab.
template <Button* PetPopup::*field, PetPopup::View view>
constexpr TutorialTarget kPetTab{InPetPopup<field>, [] { return Scene().PetPopup->PetView[view]->IsLive(); }};

// The button is the same for every quest; only the test differs. kQuestSlot<1> is met once Quest()
// is 2 or more.
template <int quest>
constexpr TutorialTarget kQuestSlot{[]() -> Button& { return *Scene().Lobby->QuestSlot->Button_Claim; },
                                    [] { return UserDataManager::Instance().Quest() > quest; }};

// The first quest's chest held an item, which came last into the bag: a chest that was opened before its tutorial
// came shows that again, so that the pages speak of what is on screen. It grants nothing.
void ShowNewestItem() {
    const ChestRewardPopup* open = PopupManager::Instance()._ChestRewardPopup;
    // The chest is still on screen, so the pages already have what they speak of.
    if (open && open->IsRunning()) return;
    const std::vector<Item>& items = UserDataManager::Instance().ItemInventory();
    // The highest Uid counts as the newest: of 3, 9 and 5 it shows 9. An empty bag shows nothing.
    const auto newest = std::ranges::max_element(items, {}, &Item::Uid);
    if (newest != items.end()) ChestRewardPopup::ShowItem(newest->Uid);
}

// Only a summoned spirit shows one.
Button& FirstAwakeningButton() {
    const auto& slots = Scene().PetPopup->PetView_Spirit->SpiritSlot;
    const auto shown = std::ranges::find_if(slots, [](SpiritSlot* slot) { return slot->AwakeningButton->IsRunning(); });
    return *(shown == slots.end() ? slots.front() : *shown)->AwakeningButton;
}

// The inventory may list spirits at level 0, and those do not count.
bool HasSummonedSpirit() {
    return std::ranges::any_of(UserDataManager::Instance().SpiritInventory(),
                               [](const Spirit& spirit) { return spirit.Level > 0; });
}

}  // namespace

// Met from level 2, so a player who has levelled up during the pages gets no finger.
const TutorialTarget LevelUpButton{InLobby<&Lobby::Button_LevelUp>,
                                   [] { return UserDataManager::Instance().CharacterLevel() > 1; }};
const TutorialTarget CharacterButton{InLobby<&Lobby::Button_Character>, [] { return IsOnTop("CharacterPopup"); }};
const TutorialTarget PetButton{InLobby<&Lobby::Button_Pet>, [] { return IsOnTop("PetPopup"); }};
const TutorialTarget DungeonButton{InLobby<&Lobby::Button_Dungeon>, [] { return IsOnTop("DungeonPopup"); }};
const TutorialTarget RebirthButton{InLobby<&Lobby::Button_Rebirth>, [] { return IsOnTop("RebirthPopup"); }};
const TutorialTarget ShopButton{InLobby<&Lobby::Button_Shop>, [] { return IsOnTop("ShopPopup"); }};
const TutorialTarget AdsBuffButton{InLobby<&Lobby::Button_Buff>, [] { return IsOnTop("AdsBuffPopup"); }};
const TutorialTarget BookButton{InLobby<&Lobby::Button_Book>, [] { return IsOnTop("BookPopup"); }};
const TutorialTarget MissionButton{InLobby<&Lobby::Button_DailyMission>, [] { return IsOnTop("DailyMissionPopup"); }};
const TutorialTarget AchievementButton{InLobby<&Lobby::Button_Achievement>, [] { return IsOnTop("AchievementPopup"); }};
const TutorialTarget PiggyBankButton{InLobby<&Lobby::Button_PiggyBank>, [] { return IsOnTop("PiggyBankPopup"); }};
// Spelled out rather than copied whole, to add ShowNewestItem to the quest slot's own functions.
const TutorialTarget QuestSlotButton_Item{kQuestSlot<1>.button, kQuestSlot<1>.isMet, kQuestSlot<1>.canShow,
                                          ShowNewestItem};
// Has no showMet; when its chest is already open, the table's pagesOnceDone changes the words
// instead.
const TutorialTarget QuestSlotButton_Skill = kQuestSlot<5>;

// Turned round from the buttons that open a screen: it is met once the popup is gone, so a player
// who has closed it himself is not asked to.
const TutorialTarget CharacterBackButton{[]() -> Button& { return *Scene().CharacterPopup->Button_Close; },
                                         [] { return !Scene().CharacterPopup->IsRunning(); }};
const TutorialTarget ItemButton = kCharacterTab<CharacterPopup::kItem>;
const TutorialTarget SkillButton = kCharacterTab<CharacterPopup::kSkill>;
const TutorialTarget AwakeningButton = kCharacterTab<CharacterPopup::kAwakening>;
const TutorialTarget AbilityButton = kCharacterTab<CharacterPopup::kAbility>;

const TutorialTarget PetBackButton{InPetPopup<&PetPopup::Button_Back>, [] { return !Scene().PetPopup->IsRunning(); }};
const TutorialTarget MarbleButton = kPetTab<&PetPopup::Button_Marble, PetPopup::kMarbles>;
const TutorialTarget SealButton = kPetTab<&PetPopup::Button_Seal, PetPopup::kSeals>;
const TutorialTarget SpiritButton = kPetTab<&PetPopup::Button_Spirit, PetPopup::kSpirits>;
const TutorialTarget SpiritAwakeningButton{FirstAwakeningButton, [] { return IsOnTop("SpiritAwakeningPopup"); },
                                           HasSummonedSpirit};

// This and the next keep the default isMet, which is never true. As last fingers they go when
// pressed, or when their button is no longer on screen.
const TutorialTarget ShopGachaMultipleButton{
    []() -> Button& { return *Scene().ShopPopup->ShopView_Item->ShopGachaMultipleButton; }};
const TutorialTarget ShopMarbleGachaButton{
    []() -> Button& { return *Scene().ShopPopup->ShopView_Item->ShopMarbleGachaButton; }};

}  // namespace mirelo::targets
