// Every grant, cost and draw of the game passes through here. It never refuses a cost: check the balance first.
#pragma once

#include <vector>

#include <sigc++/signal.h>

#include "core/scene_singleton.h"
#include "player/res_type.h"

namespace mirelo {

inline constexpr int kSkillMaxLevel = 7;
inline constexpr int kMaxItemGrade = 7;

class RewardManager : public SceneSingleton<RewardManager> {
public:
    using ResType = mirelo::ResType;

    void ConsumeCost(ResType type, double value);  // spirits and materials are not paid this way
    void GetGold(double value);
    void GetGem(int value);
    void GetStone(int value);
    void GetDust(int value);
    void GetDungeonTicket(int value);
    void GetBlueCoin(int value);

    // Each gives the uid of the (last) new item.
    int GetItem(int itemIndex);
    int GetItemSimple(int itemIndex);  // with no badge and no achievement check, until AnnounceNewItems
    void AnnounceNewItems();
    int GetItemMultipleCount(int itemCount);
    void ConsumeItem(int uid);

    void GetSkill(int index, int pieceCount = 1);  // always one level, whatever the pieces
    void GetArtifact(int index, int count);
    void ConsumeArtifact(int index, int count);
    void GetMarble(int index);
    void GetMaterials(int index, int count);
    void ConsumeMaterials(int index, int count);

    // The draws give a row's index, or 0 when there is nothing to draw, and grant nothing.
    int ItemGachaByRebirthGradeResult();
    int ItemGachaTargetGradeResult(int grade);  // an unknown grade draws from the last grade used
    int OptionEffectResult() const;
    int ArtifactMaxGradeGachaResult(int maxGrade) const;
    int ArtifactTargetGradeGachaResult(int grade) const;
    int MarbleGachaResult() const;
    // A player's first four chests hold three fixed skills whatever `count` is; a thin pool gives fewer than `count`.
    std::vector<int> SkillGachaResult(int questIndex, int count) const;
    // How many skills that draw gives for `count` from a pool that holds enough.
    int SkillGachaCount(int count) const;

    void DevItemGet(int count);
    void DevAllItemGet();
    void DevSkillGet(int count);
    void DevGemGet(int count) { GetGem(count); }
    void DevGoldGet(double count) { GetGold(count); }

    // What follows a change, emitted once the change is made. Each comment says what must hear it, in order.
    sigc::signal<void()> goldChanged;                        // the level-up button's state
    sigc::signal<void(int gems)> gemsUsed;                   // analytics
    sigc::signal<void(int gems)> gemsGained;                 // analytics
    sigc::signal<void()> stonesChanged;                      // the awakening badge
    sigc::signal<void(double goldGained)> resourcesChanged;  // the resource display
    sigc::signal<void()> achievementCounted;                 // the achievement check
    sigc::signal<void()> bookChanged;                        // the book badge
    sigc::signal<void()> itemsChanged;                       // the item (not forced), merge and seal badges
    sigc::signal<void()> skillAlreadyMaxed;                  // the red toast "message_skillmaxlevel"
    // The skill badge, the green toast "message_skillget", the skill's new level in the bar, the bar's slots.
    sigc::signal<void(int index)> skillGranted;

private:
    int targetGrade = 0;
};

}  // namespace mirelo
