/*
 * Takes a name from the field, checks it locally and sends it to the backend; the confirm button
 * and the field's own submit both end in SetNickname. A name that fails the check or that the
 * server turns down goes to Refuse, and the popup stays open for another try. An accepted name
 * goes to OnNamed, which stores it, refreshes what shows it and closes the popup.
 */
#include "meta/options/nickname_popup.h"

#include <spdlog/spdlog.h>

#include "engine/ui/input.h"
#include "growth/common/toasts.h"
#include "meta/options/option_popup.h"
#include "platform/backend_client.h"
#include "player/backend_controller.h"
#include "player/user_data_manager.h"
#include "server/nickname.h"
#include "shell/kit/kit.h"
#include "shell/main_scene.h"

namespace mirelo {
namespace {

constexpr char kPrompt[] = "nickname_insertnickname";

}  // namespace

void NicknamePopup::Build() {
    // The rules quote the same limit that the field below is given, so the two cannot disagree.
    Widget rules = kit::Note().Edit<Label>([](Label& label) { label.SetKey("nickname_rules", kMaxDisplayNameLength); });
    kit::Dialog(node(), "nickname_header",
                Column(kit::Bobbing(kit::Icon("Menu_nickname", kit::kLargeIcon)), kit::Body("nickname_description"),
                       kit::TextField(FIELD(NameInput), kPrompt, kMaxDisplayNameLength), std::move(rules),
                       kit::ConfirmButton("nickname_confirm").OnPress(ACTION(SetNickname)))
                    .Gap(kit::kLargeGap));
    NameInput->submitted.connect(sigc::mem_fun(*this, &NicknamePopup::SetNickname));
}

// The field has the keyboard from the start, and again after a refusal, so that typing always goes there.
void NicknamePopup::Start() {
    StartSequence(ShowPrompt());
    Input::Instance().Focus(*NameInput);
}

void NicknamePopup::Refuse() {
    ToastRefusal("message_nicknamefail");
    Input::Instance().Focus(*NameInput);
}

// The prompt makes way as soon as the player comes to type, which is at once, for the field has the keys: its hint
// says the same while it is empty.
Sequence NicknamePopup::ShowPrompt() {
    NameInput->SetText(Localize(kPrompt));
    while (!NameInput->IsFocused()) co_await WaitNextFrame();
    // Just the prompt is cut off, so keys that arrived behind it are kept: with the prompt "Name",
    // the text "NameBob" becomes "Bob". A text that does not begin with the prompt is left alone.
    if (const std::string prompt = Localize(kPrompt); NameInput->Text().starts_with(prompt)) {
        NameInput->SetText(NameInput->Text().substr(prompt.size()));
    }
}

bool NicknamePopup::CheckNickname() const {
    return FollowsNicknamePattern(NameInput->Text());
}

void NicknamePopup::SetNickname() {
    const std::string name = NameInput->Text();
    // The base name is refused even if it fits the pattern. In both cases no request is sent and
    // the overlay never appears.
    if (!CheckNickname() || name == BackendController::baseName) return Refuse();
    // The name is captured by value, because the answer comes after this function has returned and
    // the field may hold something else by then.
    const auto answered = [this, name](const Reply<>& reply) {
        if (reply) return OnNamed(name);
        spdlog::error(reply.error.report);
        Refuse();
        MainScene::Instance().ShowServerLoading(false);
    };
    MainScene::Instance().ShowServerLoading(true);
    // track_obj ties the callback to this popup, so an answer that arrives after the popup is
    // destroyed calls nothing.
    BackendClient::Instance().SetDisplayName(name, sigc::track_obj(answered, *this));
}

void NicknamePopup::OnNamed(const std::string& name) {
    BackendController& backend = BackendController::Instance();
    MainScene& main = MainScene::Instance();
    // The name is stored before the screens are refreshed, since OptionPopup::UpdateInfoState
    // reads it back from UserDataManager.
    UserDataManager::Instance().SetNickname(name);
    // From here on OptionPopup::ButtonNicknamePopup turns the player away.
    backend.isNamed = true;
    main.ShowServerLoading(false);
    main.NicknameUpdate();
    ToastSuccess("message_nicknamesuccess");
    backend.SetRankingUpdate(true);
    // The handle is set by OptionPopup after this popup is shown, and it can be empty.
    if (ParentPopup) ParentPopup->UpdateInfoState();
    Close();
}

}  // namespace mirelo
