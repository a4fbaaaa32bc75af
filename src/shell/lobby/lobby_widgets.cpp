/*
 * Builds the lobby's widgets and ties them to the fields and handlers of Lobby. Each Make method
 * finishes its buttons, binding the field, adding the badge and setting the action, and then moves
 * them into a row or column that Build places under the node. Most buttons open a popup straight
 * through Opens, while the others go through methods of Lobby. Texts that depend on the player are
 * left empty here and filled by Lobby::Start, which therefore needs Build to have run.
 */
#include "meta/quests/quest_slot.h"
#include "shell/kit/badge_dot.h"
#include "shell/kit/kit.h"
#include "shell/lobby/buff_clock.h"
#include "shell/lobby/lobby.h"
#include "shell/main_screen/measures.h"
#include "shell/popups/popup_manager.h"

namespace mirelo {
namespace {

constexpr float kGuideLineHeight = 76, kRewardRowHeight = 290, kMenuBarHeight = 240;

// Keeps a pointer to the popup manager's method and looks the manager up on each press, so it need
// not exist while the widgets are built. It fits only methods that take no arguments and return
// nothing.
Action Opens(void (PopupManager::*show)()) {
    return {"Open", [show] { (PopupManager::Instance().*show)(); }};
}

// The same inset on left and right lets one function serve both corners; the top inset keeps the
// column below the resource bar.
Widget SideMenu(Anchor corner) {
    // Far enough from the edges for the captions, which are wider than the buttons.
    return Column().Gap(58).Align(corner).Margin(
        Insets{kEdgeMargin + 16, kResourceBarHeight + 50, kEdgeMargin + 16, 0});
}

// The 88 icon in a 120 button leaves 16 on each side.
Widget SmallButton(std::string_view sprite) {
    return kit::Rounded(kit::kInk.WithAlpha(0.5f), Box::kRound).With<Button>().Size(120).Add(kit::Icon(sprite, 88));
}

// The heights have to fit the bar: 136 for the icon, 52 for the caption and 44 of padding make 232
// of the 240 in kMenuBarHeight. Grow lets the buttons of the bar share its width.
Widget MenuButton(std::string_view sprite, std::string_view key) {
    Widget caption = kit::Text({.size = 40, .color = kit::kText, .outline = 6, .outlineColor = kit::kInk}, key);
    return kit::PlateButton(kit::kRaised, Column(kit::Icon(sprite, 136), caption.Height(52)).Gap(0))
        .Pad(Insets{14, 20, 14, 24})
        .Grow();
}

// The outer Stack holds the place, 22 above the top edge of the button, while the inner box bobs.
Widget RebirthHint() {
    return Stack(kit::Bobbing(
                     kit::Outlined(kit::kConfirm, Box::kRound).Pad(22, 6).Add(kit::Caption("lobby_rebirthhelper"))))
        .Float(kTop, {0, -22});
}

}  // namespace

Widget Lobby::MakeLeftMenu() {
    Widget missions = kit::RoundButton("Menu_missions", "lobby_dailymission").Bind(FIELD(Button_DailyMission));
    missions.Add(kit::BadgeDot(Badge::LobbyNoti_DailyMission));
    missions.OnPress(Opens(&PopupManager::Show_DailyMissionPopup));

    Widget goals = kit::RoundButton("Menu_goals", "lobby_achievement").Bind(FIELD(Button_Achievement));
    goals.Add(kit::BadgeDot(Badge::LobbyNoti_Achievement));
    goals.OnPress(Opens(&PopupManager::Show_AchievementPopup));

    Widget book = kit::RoundButton("Menu_book", "lobby_book").Bind(FIELD(Button_Book));
    book.Add(kit::BadgeDot(Badge::LobbyNoti_Book));
    book.OnPress(Opens(&PopupManager::Show_BookPopup));

    Widget ranking = kit::RoundButton("Menu_ranking", "lobby_ranking").Bind(FIELD(Button_Ranking));
    ranking.OnPress(Opens(&PopupManager::Show_RankingPopup));

    // The order here is the order on the screen from top to bottom. The buttons are moved away, so
    // any change to one has to come before this line.
    return SideMenu(kTopLeft).Add(std::move(missions), std::move(goals), std::move(book), std::move(ranking));
}

Widget Lobby::MakeRightMenu() {
    // BuffClock sits on the button's own node because its Awake looks for the caption label among
    // that node's children.
    Widget buff = kit::RoundButton("Menu_buff", "lobby_buff").With<BuffClock>().Bind(FIELD(Button_Buff));
    buff.Add(kit::BadgeDot(Badge::LobbyNoti_AdsBuff));
    buff.OnPress(Opens(&PopupManager::Show_AdsBuffPopup));
    // The rays lie behind the potion, and the shade between it and the caption.
    kit::Rays(kit::kLargeCell).Bind(FIELD(Image_BuffActive)).Into(buff.node()).SetSiblingIndex(0);
    // Index 2 is right only because the rays have already taken index 0 and pushed the potion to
    // 1. With the two calls swapped, the shade would end up over the caption.
    kit::Rounded(kit::kInk.WithAlpha(0.45f), Box::kRound)
        .Bind(FIELD(Image_BuffInactive))
        .Into(buff.node())
        .SetSiblingIndex(2);

    Widget gift = kit::RoundButton("Menu_playtime", "lobby_playtime").Bind(FIELD(Button_PlayTimeReward));
    gift.Add(kit::BadgeDot(Badge::CharacterNoti_PlayTimeReward));
    gift.OnPress(Opens(&PopupManager::Show_PlayTimeRewardPopup));

    Widget pass = kit::RoundButton("Menu_pass", "lobby_pass").Bind(FIELD(Button_Pass));
    pass.Add(kit::BadgeDot(Badge::LobbyNoti_Pass));
    pass.OnPress(Opens(&PopupManager::Show_PassPopup));

    Widget piggy = kit::RoundButton("Menu_piggy", "lobby_piggybank").Bind(FIELD(Button_PiggyBank));
    piggy.Add(kit::BadgeDot(Badge::LobbyNoti_PiggyBank));
    piggy.OnPress(Opens(&PopupManager::Show_PiggyBankPopup));

    return SideMenu(kTopRight).Add(std::move(buff), std::move(gift), std::move(pass), std::move(piggy));
}

Widget Lobby::MakeSmallMenu() {
    Widget options = SmallButton("Menu_options").Bind(FIELD(Button_Setting));
    options.OnPress(Opens(&PopupManager::Show_SettingPopup));

    Widget powerSave = SmallButton("Menu_powersave").Bind(FIELD(Button_PowerSave));
    powerSave.OnPress(Opens(&PopupManager::Show_PowerSaveModePopup));

    Widget notice = SmallButton("Menu_notice").Bind(FIELD(Button_Notice));
    notice.Add(kit::BadgeDot(Badge::LobbyNoti_Notice));
    notice.OnPress(Opens(&PopupManager::Show_NoticePopup));

    // The Spacer pushes the first two buttons to the left edge and the last two to the right. The
    // bottom margin lifts the row 14 above the dock.
    return Row(std::move(options), std::move(powerSave), Spacer(), std::move(notice),
               SmallButton("Menu_community")
                   .Bind(FIELD(Button_Discord))
                   .OnPress(Opens(&PopupManager::Show_DiscordPopup)))
        .AlignY(1)
        .Margin(Insets{kEdgeMargin, 0, kEdgeMargin, kDockHeight + 14});
}

Widget Lobby::MakeRewardSlots() {
    // QuestRewardSlot is the Stack around the embedded slot, so switching it off hides the quest
    // without touching QuestSlot itself.
    Widget quest = Stack(Embed(FIELD(QuestSlot))).Bind(FIELD(QuestRewardSlot));

    Widget words = Column(kit::Heading("lobby_rebirthreward"),
                          kit::Caption().Wrapped().Bind(FIELD(Label_RebirthRewardDescription)));
    Widget rebirth = kit::PlateButton(
        kit::kConfirm, Row(kit::Pulsing(kit::Icon("Menu_gift", kit::kLargeIcon)), words.Gap(kit::kSmallGap).Grow()));
    // Both slots are stacked in one place. The rebirth slot starts hidden, and
    // Lobby::UpdateRebirthRewardSlot picks which one shows.
    return Stack(std::move(quest),
                 rebirth.OnPress(ACTION(ButtonRebirthRewardSlot)).Bind(FIELD(RebirthRewardSlot)).Hidden());
}

Widget Lobby::MakeLevelUpButton() {
    // The level and cost labels get their text from Lobby::UpdateLevelUpButtonData, which also
    // swaps the price for a word at the highest level. The minimum width of 320 keeps the amount
    // from shrinking with a short price.
    Widget words = Column(kit::Title("lobby_levelup").Height(76), kit::Heading().Bind(FIELD(Label_Level)).Height(62),
                          kit::Amount(ResType::Gold, FIELD(Label_CostGold)).MinSize(320, 0));
    return kit::PlateButton(
               kit::kMain,
               Row(kit::Icon("Menu_levelup", kLevelUpIcon.side), words.Gap(4).Grow()).Gap(0).Pad(kLevelUpIcon.left, 0))
        .OnPress(ACTION(CharacterLevelUp))
        .Bind(FIELD(Button_LevelUp));
}

Widget Lobby::MakeMenuBar() {
    Widget hero = MenuButton("Menu_hero", "lobby_character").Bind(FIELD(Button_Character));
    hero.Add(kit::BadgeDot(Badge::LobbyNoti_Character));
    hero.OnPress(ACTION(ButtonCharacter));

    Widget companions = MenuButton("Menu_companions", "lobby_pet").Bind(FIELD(Button_Pet));
    companions.Add(kit::BadgeDot(Badge::LobbyNoti_Pet));
    companions.OnPress(ACTION(ButtonPet));

    Widget dungeon = MenuButton("Menu_dungeon", "lobby_dungeon").Bind(FIELD(Button_Dungeon));
    dungeon.Add(kit::BadgeDot(Badge::LobbyNoti_Dungeon));
    dungeon.OnPress(Opens(&PopupManager::Show_DungeonPopup));

    Widget rebirth = MenuButton("Menu_rebirth", "lobby_rebirth").Bind(FIELD(Button_Rebirth));
    // Hidden from the start and bound to RebirthHelper, so that other code can switch the hint on
    // without rebuilding the button.
    rebirth.Add(RebirthHint().Bind(FIELD(RebirthHelper)).Hidden());
    rebirth.OnPress(Opens(&PopupManager::Show_RebirthPopup));

    Widget shop = MenuButton("Menu_shop", "lobby_shop").Bind(FIELD(Button_Shop));
    shop.Add(kit::BadgeDot(Badge::LobbyNoti_Shop));
    shop.OnPress(ACTION(ButtonShop));

    return Row(std::move(hero), std::move(companions), std::move(dungeon), std::move(rebirth), std::move(shop)).Gap(14);
}

void Lobby::Build() {
    MakeLeftMenu().Into(node());
    MakeRightMenu().Into(node());
    MakeSmallMenu().Into(node());
    // The guide line, reward row and menu bar take 76, 290 and 240, 606 in all, and the Spacer
    // absorbs what is left of the dock's content height. Raising one of them eats into that gap
    // first. In the middle row the reward slots get a slightly larger share of the width than the
    // level-up button.
    Column(Widget().Bind(FIELD(GuideLine)).Height(kGuideLineHeight),
           Row(MakeRewardSlots().Grow(1.15f), MakeLevelUpButton().Grow()).Height(kRewardRowHeight), Spacer(),
           MakeMenuBar().Height(kMenuBarHeight))
        .Gap(0)
        .Pad(Insets{kEdgeMargin, 0, kEdgeMargin, kEdgeMargin})
        .Height(kDockContentHeight)
        .AlignY(1)
        .Into(node());
}

}  // namespace mirelo
