/*
 * Builds the main scene as a tree whose sibling order is also its order from back to front. The
 * battle and dungeons share one child node, the screens, popups and notices share a second, and
 * the power save popup follows both. MainScene is created first but joins the tree near the end;
 * in between, the helpers store pointers in it to what they create, and later helpers read some of
 * them. This makes the order of the calls in AssembleMainScene matter.
 */
#include "app/battle_assembly.h"
#include "app/dungeon_assembly.h"
#include "app/growth_assembly.h"
#include "app/scene_assembly.h"
#include "app/wiring.h"
#include "battle/display/notices.h"
#include "core/frame_checker.h"
#include "core/pooling_manager.h"
#include "core/safe_area.h"
#include "core/screen_effect_manager.h"
#include "dungeon/views/dungeon_view.h"
#include "engine/draw/view.h"
#include "growth/character/character_popup.h"
#include "growth/pets/pet_popup.h"
#include "meta/buff/ads_buff_manager.h"
#include "meta/goals/achievement_manager.h"
#include "meta/goals/daily_mission_manager.h"
#include "meta/guidance/contents_guide.h"
#include "meta/guidance/tutorial_manager.h"
#include "meta/quests/quest_manager.h"
#include "meta/shop/iap_manager.h"
#include "meta/shop/shop_popup.h"
#include "player/ads_manager.h"
#include "player/backend_controller.h"
#include "player/character_stats.h"
#include "player/noti_manager.h"
#include "player/offline_reward_manager.h"
#include "player/reward_manager.h"
#include "shell/kit/kit.h"
#include "shell/kit/simple_message.h"
#include "shell/kit/wait_overlay.h"
#include "shell/lobby/lobby.h"
#include "shell/main_scene.h"
#include "shell/main_screen/measures.h"
#include "shell/popups/popup_manager.h"
#include "shell/power_save/power_save_mode_popup.h"

namespace mirelo {
namespace {

void AddPlayerManagers(Node& scene) {
    Make<RewardManager>().Into(scene);
    Make<CharacterStats>().Into(scene);
    Make<NotiManager>().Into(scene);
    Make<IAPManager>().Into(scene);
    Make<AdsManager>().Into(scene);
    Make<OfflineRewardManager>().Into(scene);
}

void AddGoalManagers(Node& scene) {
    Make<AchievementManager>().Into(scene);
    Make<DailyMissionManager>().Into(scene);
    Make<QuestManager>().Into(scene);
    Make<AdsBuffManager>().Into(scene);
}

void AddBattle(Node& scene, MainScene& main, PoolingManager& pools) {
    // Has to come first: Canvas_Background is handed on two lines below, and AssembleBattle also
    // needs MainCamera.
    main.MakeField().Into(scene);
    main.MakeBattleOverlay().Into(scene);
    Make<ScreenEffectManager>(main.Canvas_Background).Into(scene);
    AssembleBattle(scene, main, pools);
    AssembleDungeons(scene, pools);
}

void AddMainScreen(Node& scene, MainScene& main) {
    Node& safe = Make<SafeArea>().Into(scene);
    main.MakeResourceStatus().Into(safe);
    main.MakeStageStatus().Into(safe);
    main.MakeDock().Into(safe);
    main.DungeonView = Make<DungeonView>().Into(safe).Get<DungeonView>();
    // main.Lobby must be set by now, because the guide hangs under its GuideLine node and not
    // directly under `safe`.
    main.ContentsGuide = Make<ContentsGuide>().Into(*main.Lobby->GuideLine).Get<ContentsGuide>();
    main.FieldLoot = &Layer().Named("FieldLoot").Into(safe);
    main.MakeNotices().Into(safe);
}

void AddPopups(Node& scene, MainScene& main) {
    PopupManager& popups = *Make<PopupManager>().Into(scene).Get<PopupManager>();

    // Each popup starts hidden under popups.Popup and is recorded twice: PopupManager keeps its
    // node, MainScene its component. A popup added in the same way needs both.
    popups._CharacterPopup = &Make<CharacterPopup>().Hidden().Into(*popups.Popup);
    main.CharacterPopup = popups._CharacterPopup->Get<CharacterPopup>();

    popups._PetPopup = &Make<PetPopup>().Hidden().Into(*popups.Popup);
    main.PetPopup = popups._PetPopup->Get<PetPopup>();

    popups._ShopPopup = &Make<ShopPopup>().Hidden().Into(*popups.Popup);
    main.ShopPopup = popups._ShopPopup->Get<ShopPopup>();

    // The main buttons open these, so their pictures are read while the fight goes on.
    View::ReadAheadOf({*popups._CharacterPopup, *popups._PetPopup, *popups._ShopPopup});
}

void AddRewardLayers(Node& scene, MainScene& main) {
    main.GetGoldEffect = &Layer().Named("GetGoldEffect").Into(scene);
    // Over the popups, since most changes of power are made in one.
    Widget power = Make<PowerDeltaNoti>().Align(kBottom).Margin(Insets{0, 0, 0, kDockHeight + kit::kGap});
    // The notice is aligned to the bottom with a margin of the dock's height plus one gap, which
    // keeps it clear of the dock.
    main._PowerDeltaNoti = power.Into(scene).Get<PowerDeltaNoti>();
}

void AddTopLayers(Node& scene, MainScene& main) {
    Make<TutorialManager>().Into(scene);
    // Stays hidden until something shows it through main._ServerLoading.
    main._ServerLoading = &Make<WaitOverlay>().Named("ServerLoading").Hidden().Into(scene);
    main._SimpleMessage = Make<SimpleMessage>().Into(scene).Get<SimpleMessage>();
    Node& memory = kit::Caption().Named("Label_Gc").Align(kBottom).Into(scene);
    // Dev mode is passed as a function, so a call gives the value of that moment and not the one
    // from assembly.
    Make<FrameChecker>(*memory.Get<Label>(), [] { return BackendController::Instance().isDevModeOn; }).Into(scene);
}

// The popup goes into the scene itself, beside gameView and screens, so the canvases added to
// those two nodes do not contain it.
void AddPowerSave(Node& scene, MainScene& main, Node& gameView, Node& screens) {
    PowerSaveModePopup& popup = *Make<PowerSaveModePopup>().Hidden().Into(scene).Get<PowerSaveModePopup>();
    popup.Canvas_Background = main.Canvas_Background;
    popup.Canvas_GameView = &gameView.Add<Canvas>();
    popup.Canvas_Main = &screens.Add<Canvas>();
    // Needs AddPopups to have run on `screens`, since the PopupManager found there is
    // dereferenced.
    screens.GetInChildren<PopupManager>()->PowerSaveModePopup = &popup;
}

}  // namespace

void AssembleMainScene(Node& scene) {
    // Still outside the scene at this point; `main` lets the helpers fill its fields before it
    // joins.
    Widget mainScene = Make<MainScene>();
    MainScene& main = *mainScene.node().Get<MainScene>();
    PoolingManager& pools = *Make<PoolingManager>().Into(scene).Get<PoolingManager>();
    // The pools are set up before the managers and screens are added.
    ConfigureRowPools(pools);
    AddPlayerManagers(scene);
    AddGoalManagers(scene);

    // From the back to the front.
    Node& gameView = scene.AddChild();
    AddBattle(gameView, main, pools);
    Node& screens = scene.AddChild();
    AddMainScreen(screens, main);
    AddPopups(screens, main);
    AddRewardLayers(screens, main);
    AddTopLayers(screens, main);
    AddPowerSave(scene, main, gameView, screens);

    // Last, so that all it calls on has started before it does.
    mainScene.Into(scene);
    // Made last but moved to the front of the siblings, ahead of the pools and managers, while
    // MainScene stays behind them.
    Make<Wiring>().Into(scene).SetSiblingIndex(0);
}

}  // namespace mirelo
