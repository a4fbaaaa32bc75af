/*
 * Shows one pass at a time. Build makes a single ladder and a single locked slot that serve every
 * tab, and an offer for each pass. Init is the way to change or refresh the page: it remembers the
 * key in tempType, reads the user's record and fills the part that applies. The tabs, OnEnable and
 * the two kinds of slot, after an activation or a claim, all go through it.
 */
#include "meta/passes/pass_popup.h"

#include "core/color_manager.h"
#include "data/data_tables.h"
#include "engine/scene/engine.h"
#include "meta/passes/pass_locked_slot.h"
#include "meta/passes/pass_reward_slot.h"
#include "meta/shop/priced_slots.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"

namespace mirelo {
namespace {

// All passes are of one length.
int LevelCount() {
    const auto& rows = DataTables::Shared().PassTable.dataArray;
    return static_cast<int>(std::ranges::count(rows, kGradePasses.front().key, &PassTableData::passtype));
}

// The two sides of the ladder, and its track between them.
Widget Lanes(Widget normal, Widget track, Widget premium) {
    // The sides share the space alike and the track has a fixed width. Titles and ground both use
    // this, so their columns line up.
    return Row(normal.Grow(), track.Width(kit::kLargeIcon), premium.Grow());
}

Widget LaneTitle(std::string_view key, Color color) {
    return kit::Outlined(color, Box::kRound).Pad(kit::kGap, kit::kSmallGap).Add(kit::Heading(key));
}

Widget LaneGround(Color color) {
    return kit::Rounded(color.WithAlpha(0.2f));
}

}  // namespace

Widget PassPopup::Ladder() {
    // The vector gets its full size first, because the rows bind to its elements and growing it
    // later could move them.
    PassRewardSlot.resize(LevelCount());
    auto rows = Repeat(LevelCount(), [this](int i) { return Embed(FIELD(PassRewardSlot[i]), *this); });
    Widget ground = Lanes(LaneGround(kit::kInfo), Widget(), LaneGround(ColorManager::Grade5));
    return Column(Lanes(LaneTitle("common_free", kit::kInfo), kit::Line("pass_stage").Colored(kit::kMuted),
                        LaneTitle("pass_premium", ColorManager::Grade5))
                      .Pad(kit::kGap, 0),
                  kit::List(Stack(ground.Bind(FIELD(PassBackground)), Column(std::move(rows)).Gap(0)))
                      .Bind(FIELD(levels))
                      .Grow());
}

void PassPopup::Build() {
    Widget page = Column();
    std::vector<Widget> tabs;
    for (std::size_t i = 0; i < kGradePasses.size(); ++i) {
        const std::string key(kGradePasses[i].key);
        const int product = kGradePasses[i].product;
        page.Add(Embed(FIELD(ShopPassSlot[i]), product));
        // The test compares with tempType when it is asked, so the marked tab follows Init. The
        // key is captured by copy, since the string ends with this turn of the loop.
        tabs.push_back(kit::Tab(Format("pass_name_{0}", i + 1), Format("Icon_{0}", product), [=, this] {
                           return tempType == key;
                       }).OnPress(ACTION(Init, key)));
    }
    // The ladder and the locked slot take the same place on the page; Init shows at most one of
    // them.
    page.Add(Ladder().Bind(FIELD(Contents)).Grow(),
             kit::Pop(Stack(Embed(FIELD(PassLockedSlot), *this)), FIELD(PassLockedSlotAnimation)).Grow(),
             kit::TabBar(std::move(tabs)));
    kit::Sheet(node(), "pass_header", std::move(page));
}

void PassPopup::Init(std::string type) {
    tempType = std::move(type);
    const UserDataManager& user = UserDataManager::Instance();
    const auto shown = std::ranges::find(kGradePasses, tempType, &GradePass::key);
    const EventData record = pass::Record(user, tempType);
    // A pass without requirements is never locked, whatever its record says.
    const bool isLocked = pass::FindRequirements(tempType) && !record.IsOpened;
    const bool isOpen = shown != kGradePasses.end() && !isLocked;

    Contents->SetActive(isOpen);
    PassLockedSlotAnimation->node().SetActive(isLocked);
    for (auto* offer : ShopPassSlot) {
        // isOpen is tested first because shown is the end iterator for an unknown key and must not
        // be read then.
        offer->node().SetActive(isOpen && offer->index == shown->product);
        if (offer->node().IsActive()) offer->Init();
    }
    if (isLocked) {
        PassLockedSlot->Init(tempType);
        PassLockedSlotAnimation->Restart();
    } else if (isOpen) {
        const bool isPremium = user.PurchaseCount(shown->product) > 0;
        // The rows of a pass stand one after another in the table, so a first row of 31 gives the
        // slots 31, 32, 33 and so on.
        for (int row = shown->firstRow; auto* level : PassRewardSlot) level->Init(row++, isPremium);
        // The class is named in full because the member of the same name hides it here.
        const auto waiting = std::ranges::find_if(PassRewardSlot, &mirelo::PassRewardSlot::IsClaimable);
        // Goes to the first level with something to claim, or else to the one after the last
        // normal reward taken. A waiting slot at position 6 is level 7; with none waiting and 4
        // claimed, it is level 5.
        ScrollToLevel(
            1 + (waiting == PassRewardSlot.end() ? record.Data1 : static_cast<int>(waiting - PassRewardSlot.begin())));
    }
}

void PassPopup::ScrollToLevel(int level) {
    // Init may have shown the rows just now, so the layout is brought up to date before a height
    // is read.
    Engine::Instance().EnsureLayout();
    const float rowHeight = PassRewardSlot.front()->node().LocalRect().Size().y;
    // Level 5 scrolls by three rows, which puts level 4 at the top and 5 below it. Level 1 gives
    // an offset below zero, which ScrollTo has to accept.
    levels->ScrollTo(rowHeight * static_cast<float>(level - 2));
}

}  // namespace mirelo
