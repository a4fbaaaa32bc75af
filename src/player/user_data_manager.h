// The one holder of the player's state. Every change goes to the local store and is durable when its frame ends.
//
// Each property of player_state.h has a getter and a setter: `Gold()`, `SetGold(x)`. An integer also has a saturating
// `AddGem(n)`, and a list has `EditSkillEquip()`, which gives the list itself to change in place. Whatever comes from
// an `Edit` is saved as it stands when this frame ends, so never keep it across a wait.
#pragma once

#include <string_view>

#include <sigc++/signal.h>

#include "core/scene_singleton.h"
#include "engine/base/saturate.h"
#include "player/player_state.h"
#include "player/property.h"
#include "player/res_type.h"
#include "player/utc_time.h"

namespace mirelo {

struct LoginResult;

class UserDataManager : public SceneSingleton<UserDataManager> {
public:
    UserDataManager();
    ~UserDataManager() override;

#define MIRELO_VALUE(Name, Type, initial, home) \
    const Type& Name() const {                  \
        return state.Name;                      \
    }                                           \
    void Set##Name(const Type& value) {         \
        state.Name = value;                     \
        Store(Id::Name);                        \
    }
#define MIRELO_NUMBER(Name, Type, initial, home)      \
    MIRELO_VALUE(Name, Type, initial, home)           \
    void Add##Name(int amount) {                      \
        Set##Name(SaturatingAdd(state.Name, amount)); \
    }
#define MIRELO_LIST(Name, Type, initial, home) \
    MIRELO_VALUE(Name, Type, initial, home)    \
    Type& Edit##Name() {                       \
        Store(Id::Name);                       \
        return state.Name;                     \
    }
    MIRELO_PROPERTIES(MIRELO_NUMBER, MIRELO_VALUE, MIRELO_LIST)
#undef MIRELO_LIST
#undef MIRELO_NUMBER
#undef MIRELO_VALUE

    // One record, or null. A pointer holds until its list grows or shrinks.
    const Item* FindItem(int uid) const {
        return FindByUid(ItemInventory(), uid);
    }
    Item* EditItem(int uid) {
        return FindByUid(EditItemInventory(), uid);
    }
#define MIRELO_FINDER(Name, Record, List, Key)   \
    const Record* Find##Name(Key index) const {  \
        return FindByIndex(List(), index);       \
    }                                            \
    Record* Edit##Name(Key index) {              \
        return FindByIndex(Edit##List(), index); \
    }
    MIRELO_FINDER(Skill, Skill, SkillInventory, int)
    MIRELO_FINDER(Ability, Ability, AbilityInventory, int)
    MIRELO_FINDER(Artifact, Artifact, ArtifactInventory, int)
    MIRELO_FINDER(Marble, Marble, MarbleInventory, int)
    MIRELO_FINDER(Spirit, Spirit, SpiritInventory, int)
    MIRELO_FINDER(Event, EventData, EventDataList, std::string_view)
#undef MIRELO_FINDER

    // Each is 0 for what the player does not have.
    double Balance(ResType type) const;
    int SkillLevel(int index) const;
    int SpiritLevel(int index) const;
    int MaterialCount(int index) const;
    int PurchaseCount(int product) const;

    bool AdsRemoved() const;
    bool IsUnlocked(int unlockStage) const {
        return unlockStage < AchMaxStage();
    }
    int OpenSlots(std::span<const int> unlockStages) const;

    bool HasTempNoti(std::string_view noti) const;
    void AddTempNoti(std::string_view noti);
    void RemoveTempNoti(std::string_view noti);

    // A property in its backend text form. SetText goes through the setter; false, with no change, for a bad text.
    std::string Text(const Property& property) const {
        return property.ToText(state);
    }
    bool SetText(const Property& property, std::string_view text);

    // Fills every property from the local store, or with its default, and writes it back. A store that is or turns out
    // to be damaged gives false and asks for no save: such a state must not replace the backend's.
    bool InitUserData(bool isNewUser, std::string_view deviceId, UtcTime now);
    void LocalOnlyDataInit(UtcTime now);
    sigc::signal<void()> newUserStarted;  // the daily missions are to be reset
    sigc::signal<void()> fullSaveWanted;

    // The backend's copy (server_data.cpp). A save waits for those before it; the last two flags go with `isSaveAll`,
    // and with either the caller has shown the server-wait overlay, which the save ends.
    void SaveToServerData(bool isSaveAll, bool isUnlinkStatus, bool isForcedSave);
    std::string SetUserDataToServerData(std::string_view index) const;
    void LoadServerData(const LoginResult& result, bool isIgnoreLocalData);

    // The caller has already raised the rebirth counters and `RebirthMaxGrade`.
    void SetRebirthUserData(UtcTime now);

private:
#define MIRELO_ID(Name, Type, initial, home) Name,
    enum class Id { MIRELO_PROPERTIES(MIRELO_ID, MIRELO_ID, MIRELO_ID) };
#undef MIRELO_ID

    void Store(Id id);
    void Store(const Property& property);
    void KeepItemsThroughRebirth();

    LocalStore& store;
    PlayerState state;
};

}  // namespace mirelo
