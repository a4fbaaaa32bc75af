/*
 * Build lays out a list dialog and a detail panel in the same node. On Start, SetNoticeList makes
 * a NoticeSlot for each item it shows, and pressing a row hands its item to ShowNewsContents,
 * which opens and fills the panel. Filling the list also stores the first item's id as the last
 * notice, and then has NotiManager check the notice mark again.
 */
#include "meta/notices/notice_popup.h"

#include <fmt/chrono.h>

#include "growth/common/confirm_panel.h"
#include "meta/notices/notice_slot.h"
#include "player/backend_controller.h"
#include "player/noti_manager.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"

namespace mirelo {
namespace {

constexpr int kMostNotices = 10;

// The count goes to time_t as it is, so the timestamp has to tick in seconds. The day is that of
// UTC, not of the device: 86400 gives 02/01/1970.
std::string DateOf(const NewsItem& item) {
    return fmt::format("{:%d/%m/%Y}", fmt::gmtime(static_cast<std::time_t>(item.timestamp.time_since_epoch().count())));
}

}  // namespace

void NoticePopup::Build() {
    Widget nothing = Column(kit::Icon("Menu_notice", kit::kLargeIcon), kit::Note("notice_empty")).Pad(kit::kMediumIcon);
    kit::Dialog(
        node(), "notice_header",
        Column(kit::List(Column(Column().Bind(FIELD(NoticeList)), nothing.Bind(FIELD(NoNotices)).Hidden()).Gap(0))),
        {.wide = true});

    Widget body = kit::Body().TextAlign(0).Bind(FIELD(Label_Body)).Margin(kit::kGap);
    ConfirmPanel::Of(FIELD(NoticeSubPopup), "notice_detailheader",
                     Column(kit::Heading().Wrapped().Bind(FIELD(Label_Title)), kit::Note().Bind(FIELD(Label_Date)),
                            kit::List(std::move(body)).Bind(FIELD(BodyList))))
        .Into(node());
}

void NoticePopup::SetNoticeList() {
    const std::vector<NewsItem>& news = BackendController::Instance().NewsData;
    // Old rows go first, so that a second call does not list the news twice.
    NoticeList->DestroyChildren();
    NoNotices->SetActive(news.empty());
    // The order of the data is kept, so of 12 items the last two are left out.
    for (const NewsItem& item : news | std::views::take(kMostNotices)) {
        auto& row = Instantiate<NoticeSlot>(*NoticeList);
        row.Label_Subject->SetText(item.title);
        row.Label_Date->SetText(DateOf(item));
        // The listener holds its own copy of the item, so the row still works if NewsData is
        // replaced while the popup is open.
        row.Button_NoticeSlot->AddListener([this, item] { ShowNewsContents(item); });
    }
    // This has to come before front(), which must not be called on an empty vector.
    if (news.empty()) return;
    UserDataManager::Instance().SetLastNotice(news.front().id);
    NotiManager::Instance().NotiCheck_NoticeNoti();
}

void NoticePopup::ShowNewsContents(const NewsItem& item) {
    NoticeSubPopup->Open();
    Label_Title->SetText(item.title);
    Label_Date->SetText(DateOf(item));
    Label_Body->SetText(item.body);
    // The list may still be scrolled down from the item read before.
    BodyList->ScrollTo(0);
}

}  // namespace mirelo
