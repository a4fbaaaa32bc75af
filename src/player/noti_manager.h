// Holds the state of every red dot. Nothing recomputes a dot by itself: after an action, call the checks it bears on.
#pragma once

#include <array>
#include <initializer_list>

#include <sigc++/signal.h>

#include "core/scene_singleton.h"
#include "player/badge.h"

namespace mirelo {

class NotiManager : public SceneSingleton<NotiManager> {
public:
    void CheckAll();  // all but the achievement, daily-mission, rebirth-shop and notice dots

    void NotiCheck_CharacterNoti_Item(bool forced = false);
    void NotiCheck_CharacterNoti_ItemMerge();
    void NotiCheck_CharacterNoti_Awakening();
    void NotiCheck_CharacterNoti_Skill();
    void NotiCheck_CharacterNoti_Ability();
    void NotiCheck_CharacterNoti_Summary();

    void NotiCheck_PetNoti_Artifact(bool forced = false);
    void NotiCheck_PetNoti_ArtifactMerge();
    void NotiCheck_PetNoti_Spirit();
    void NotiCheck_PetNoti_Marble();
    void NotiCheck_PetNoti_Seal();

    void NotiCheck_ShopNoti_GemShop();
    void NotiCheck_ShopNoti_RebirthShop();

    void NotiCheck_BookNoti();
    void NotiCheck_DungeonNoti();
    void NotiCheck_PassNoti();
    void NotiCheck_PiggyBankNoti();
    void NotiCheck_AdsBuffNoti();
    void NotiCheck_AchievementNoti(bool result);
    void NotiCheck_DailyMissionNoti(bool result);
    void NotiCheck_NoticeNoti();

    // The tabs of the lobby are lit while any dot of their screen is.
    void NotiCheck_LobbyNoti_Character();
    void NotiCheck_LobbyNoti_Pet();
    void NotiCheck_LobbyNoti_Shop();

    bool IsOn(Badge badge) const { return dots[static_cast<int>(badge)].isOn; }
    sigc::signal<void(bool isOn)>& Changed(Badge badge) { return dots[static_cast<int>(badge)].changed; }

    // Whether the main scene is to hint that a slot can be filled.
    sigc::signal<void(bool shown)> artifactEquipHinted;
    sigc::signal<void(bool shown)> marbleEquipHinted;

private:
    struct Dot {
        bool isOn = false;
        sigc::signal<void(bool isOn)> changed;
    };

    void Set(Badge badge, bool isOn);
    void RollUp(Badge tab, std::initializer_list<Badge> below);

    std::array<Dot, std::size(kBadgeNames)> dots;
};

}  // namespace mirelo
