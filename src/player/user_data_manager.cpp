/*
 * Keeps the player state in memory and passes each change on to the local store. Setters and Edit
 * functions end in Store, which writes one property and flushes. InitUserData builds a complete
 * state from defaults and stored values before it replaces the current one, while
 * LocalOnlyDataInit touches only the properties that are not sent to the backend.
 * SetRebirthUserData goes through the same setters to start a new run.
 */
#include "player/user_data_manager.h"

#include <spdlog/spdlog.h>

#include "data/data_table_manager.h"
#include "platform/local_store.h"

namespace mirelo {
namespace {

constexpr int kAdsRemovalProduct = 9004001;
constexpr int kFirstMaterial = 1001;

template <class Record>
int FieldOrZero(const Record* record, int Record::*field) {
    return record ? record->*field : 0;
}

// Relies on the enumerators of a group following one another: Spirit_2 is two steps from Spirit_0
// and so gives spirit index 2.
int StepsFrom(ResType first, ResType type) {
    return static_cast<int>(type) - static_cast<int>(first);
}

}  // namespace

UserDataManager::UserDataManager() : store(LocalStore::Instance()) {
    // A badge key may be added before the login fills the rest, and must not push out those that are pending.
    const Property& pending = *Property::Find("TempNoti");
    pending.Load(store, state);
}

UserDataManager::~UserDataManager() {
    // An Edit function calls Store before its caller has changed the list, so the text is made
    // later from the state. What is still pending must be resolved while the state exists.
    store.ResolveLazyStrings();
}

// The Id serves as a position in Property::All(), so both must keep the same order.
void UserDataManager::Store(Id id) {
    Store(Property::All()[static_cast<std::size_t>(id)]);
}

void UserDataManager::Store(const Property& property) {
    property.Store(store, state);
    store.Flush();
}

bool UserDataManager::SetText(const Property& property, std::string_view text) {
    if (!property.FromText(text, state)) return false;
    Store(property);
    return true;
}

double UserDataManager::Balance(ResType type) const {
    using enum ResType;
    switch (type) {
        case Gold: return state.Gold;
        case Gem: return state.Gem;
        case Stone: return state.Stone;
        case Dust: return state.Dust;
        case DungeonTicket: return state.DungeonCount;
        case BlueCoin: return state.BlueCoin;
        case Spirit_0:
        case Spirit_1:
        case Spirit_2: return FieldOrZero(FindSpirit(StepsFrom(Spirit_0, type)), &Spirit::Count);
        // Every type without its own case is taken for a material. Material_1001 gives index 1001,
        // the next enumerator 1002, and one the player lacks gives 0.
        default: return MaterialCount(kFirstMaterial + StepsFrom(Material_1001, type));
    }
}

int UserDataManager::SkillLevel(int index) const {
    return FieldOrZero(FindSkill(index), &Skill::Level);
}

int UserDataManager::SpiritLevel(int index) const {
    return FieldOrZero(FindSpirit(index), &Spirit::Level);
}

int UserDataManager::MaterialCount(int index) const {
    return FieldOrZero(FindByIndex(MaterialsInventory(), index), &Materials::Count);
}

int UserDataManager::PurchaseCount(int product) const {
    return FieldOrZero(FindByIndex(ProductPurchaseList(), product), &ProductPurchase::Count);
}

bool UserDataManager::AdsRemoved() const {
    return PurchaseCount(kAdsRemovalProduct) > 0;
}

// A slot opens only once the best stage has passed its unlock stage: with stages 0, 10 and 50 and
// a best stage of 10, one slot is open.
int UserDataManager::OpenSlots(std::span<const int> unlockStages) const {
    return static_cast<int>(std::ranges::count_if(unlockStages, [this](int stage) { return IsUnlocked(stage); }));
}

bool UserDataManager::HasTempNoti(std::string_view noti) const {
    return std::ranges::find(TempNoti(), noti) != TempNoti().end();
}

void UserDataManager::AddTempNoti(std::string_view noti) {
    // The check keeps keys unique and also avoids a store write when nothing changes.
    if (!HasTempNoti(noti)) EditTempNoti().emplace_back(noti);
}

void UserDataManager::RemoveTempNoti(std::string_view noti) {
    if (HasTempNoti(noti)) std::erase(EditTempNoti(), noti);
}

bool UserDataManager::InitUserData(bool isNewUser, std::string_view deviceId, UtcTime now) {
    PlayerState loaded;
    // These defaults are set before loading, so that stored values can replace them.
    loaded.LastLogInDay = FormatUtcDay(now);
    loaded.LastLogOutTime = loaded.LastRankingRefreshTime = FormatUtcTime(now);
    for (const Property& property : Property::All()) property.Load(store, loaded);
    // A stored id wins; the given one only fills a gap.
    if (loaded.DeviceIdLocal.empty()) loaded.DeviceIdLocal = deviceId;
    state = std::move(loaded);
    for (const Property& property : Property::All()) Store(property);

    if (isNewUser) newUserStarted.emit();
    spdlog::debug(isNewUser ? "신규 유저 데이터 저장" : "기존 유저 데이터 업데이트");
    // Asked only after all loads and writes, as damage may first show during them.
    if (store.Damaged()) return false;
    fullSaveWanted.emit();
    return true;
}

void UserDataManager::LocalOnlyDataInit(UtcTime now) {
    PlayerState loaded;
    loaded.LastRankingRefreshTime = FormatUtcTime(now);
    for (const Property& property : Property::All()) {
        if (property.IsSent()) continue;
        property.Load(store, loaded);
        // The detour through text moves just this one property from the scratch state into the
        // real one.
        SetText(property, property.ToText(loaded));
    }
}

void UserDataManager::SetRebirthUserData(UtcTime now) {
    // The caller has already raised the grade, so this row gives the starting values of the new
    // one.
    const RebirthTableData& grade = DataTableManager::Instance().RebirthTableDic[RebirthMaxGrade()];
    SetCharacterLevel(grade.startcharacterlevel);
    SetLastStage(grade.startstage);
    SetQuest(1);
    SetLifeTime(0);
    // Reset together with the life time, because RunTimer subtracts one from the other. If 700
    // were left here, the next reward would be 700 seconds further away.
    SetLifeTimeRewardLastTime(0);
    SetGold(0);
    KeepItemsThroughRebirth();
    SetSkillInventory({});
    SetSkillEquip({});
    SetRebirthRewardClaimable(1);
    SetRebirthShopPurchaseList({});
    // The counter is already raised, so 1 means the first rebirth.
    if (RebirthCount() == 1) AddTempNoti("RebirthShop");
    SetLastLogOutTime(FormatUtcTime(now));
}

// Equipped items stay unchanged except for their uid. An unequipped item pays one durability per
// rebirth: with 1 left it survives at 0, and the next rebirth removes it.
void UserDataManager::KeepItemsThroughRebirth() {
    std::vector<Item>& items = EditItemInventory();
    std::erase_if(items, [](const Item& item) { return !item.IsUse && item.Durability <= 0; });
    ItemSlots equipped{};
    int uid = 0;
    for (Item& item : items) {
        // Uids restart at 1 because 0 marks an empty slot. The equip slots must therefore be
        // rebuilt from the new numbers, each item going to the slot of its part.
        item.Uid = ++uid;
        if (item.IsUse) {
            equipped.at(DataTableManager::Instance().ItemTableDic[item.Index].part) = item.Uid;
        } else {
            --item.Durability;
        }
    }
    SetItemEquip(equipped);
}

}  // namespace mirelo
