// The red dots that tell the player that something can be done. A screen shows one with `kit::BadgeDot`.
#pragma once

// One list of names is expanded twice below, into the enum and into the array of texts, so a
// badge's value is also the index of its own text. A line added to the list extends both at once,
// and its place sets the value of each badge after it.
#define MIRELO_BADGES(X)            \
    X(LobbyNoti_Character)          \
    X(LobbyNoti_Pet)                \
    X(LobbyNoti_Shop)               \
    X(LobbyNoti_Achievement)        \
    X(LobbyNoti_Book)               \
    X(LobbyNoti_DailyMission)       \
    X(LobbyNoti_Dungeon)            \
    X(LobbyNoti_Notice)             \
    X(LobbyNoti_Pass)               \
    X(LobbyNoti_PiggyBank)          \
    X(LobbyNoti_AdsBuff)            \
    X(CharacterNoti_Item)           \
    X(CharacterNoti_ItemMerge)      \
    X(CharacterNoti_Awakening)      \
    X(CharacterNoti_Skill)          \
    X(CharacterNoti_Ability)        \
    X(CharacterNoti_Summary)        \
    X(CharacterNoti_PlayTimeReward) \
    X(PetNoti_Artifact)             \
    X(PetNoti_ArtifactMerge)        \
    X(PetNoti_Spirit)               \
    X(PetNoti_Marble)               \
    X(PetNoti_Seal)                 \
    X(PetNoti_Seal_Sub0)            \
    X(PetNoti_Seal_Sub1)            \
    X(PetNoti_Seal_Sub2)            \
    X(ShopNoti_GemShop)             \
    X(ShopNoti_RebirthShop)

namespace mirelo {

#define MIRELO_BADGE_MEMBER(Name) Name,
// Values run from 0 without gaps, in the list's order: LobbyNoti_Character is 0 and
// CharacterNoti_Item, after eleven lobby badges, is 11.
enum class Badge { MIRELO_BADGES(MIRELO_BADGE_MEMBER) };
#undef MIRELO_BADGE_MEMBER

#define MIRELO_BADGE_NAME(Name) #Name,
// The text is the member's exact spelling, so renaming a badge changes its string too.
inline constexpr const char* kBadgeNames[] = {MIRELO_BADGES(MIRELO_BADGE_NAME)};
#undef MIRELO_BADGE_NAME

}  // namespace mirelo
