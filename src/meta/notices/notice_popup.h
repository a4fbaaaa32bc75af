// Lists the newest news, shows an item in full, and marks them as read.
#pragma once

#include "shell/popups/simple_popup.h"

namespace mirelo {

class ConfirmPanel;
struct NewsItem;

class NoticePopup : public SimplePopup {
public:
    Node *NoticeList = nullptr, *NoNotices = nullptr;
    ConfirmPanel* NoticeSubPopup = nullptr;
    Label *Label_Title = nullptr, *Label_Date = nullptr, *Label_Body = nullptr;

    void SetNoticeList();
    void ShowNewsContents(const NewsItem& item);

    void Build() override;
    void Start() override { SetNoticeList(); }

private:
    ScrollList* BodyList = nullptr;
};

}  // namespace mirelo
