/*
 * Lays out the options popup. Build gathers the sections into one list, puts the version below it
 * and adds the unlink question as a panel of its own. The Make operations build the parts, tie
 * presses to OptionPopup's methods and bind to its fields the widgets that change later. Those
 * widgets start empty or in a default state, and OptionPopup::Start brings them up to date. The
 * free functions above Build hold the looks that several parts share.
 */
#include "engine/text/localization.h"
#include "growth/common/confirm_panel.h"
#include "meta/options/option_popup.h"
#include "shell/kit/kit.h"
#include "shell/kit/simple_message.h"

namespace mirelo {
namespace {

constexpr float kSwitchWidth = 210, kKnob = 68;

Widget Section(std::string_view sprite, std::string_view key, Widget content) {
    return kit::Card(
        Column(Row(kit::Icon(sprite, kit::kSmallIcon), kit::Heading(key).TextAlign(0).Grow()), std::move(content)));
}

// One still picture of a switch. The word grows to fill the space and pushes the knob to the edge:
// the knob comes last when on and first when off, so changing faces looks like moving it across.
Widget SwitchFace(bool isOn) {
    Widget knob = kit::Outlined(isOn ? kit::kText : kit::kMuted, Box::kRound).Size(kKnob);
    Widget word = kit::Caption(isOn ? "option_on" : "option_off").Grow();
    Widget inside = isOn ? Row(std::move(word), std::move(knob)) : Row(std::move(knob), std::move(word));
    return kit::Outlined(isOn ? kit::kConfirm : kit::kDeep, Box::kRound).Pad(kit::kSmallGap).Add(inside.Gap(0));
}

// Stacks both faces at one width, so the card keeps its size when they change. The on face shows
// until UpdateInfoState picks one. The caller adds the press to the returned card, so touching the
// icon or the heading flips the switch too.
Widget Switch(std::string_view sprite, std::string_view key, Field<Node> on, Field<Node> off) {
    Widget faces = Stack(SwitchFace(true).Bind(on), SwitchFace(false).Bind(off).Hidden());
    return kit::Card(Row(kit::Icon(sprite, kit::kSmallIcon), kit::Heading(key).TextAlign(0).Grow(),
                         faces.Width(kSwitchWidth).AlignY(0.5f))
                         .Pad(0, kit::kSmallGap))
        .Grow();
}

// Takes a finished caption rather than a text key, because the link tile has to bind its label and
// change the text later.
Widget Tile(std::string_view sprite, Widget caption) {
    return kit::PlateButton(kit::kRaised, Column(kit::Icon(sprite, kit::kMediumIcon), std::move(caption)).Gap(0))
        .Pad(kit::kGap, kit::kLargeGap)
        .Grow();
}

Widget HelpButton(std::string_view sprite, std::string_view key) {
    return kit::PlateButton(kit::kRaised, Row(kit::Icon(sprite, kit::kSmallIcon), kit::Line(key)))
        .Height(kit::kButtonHeight)
        .Grow();
}

}  // namespace

void OptionPopup::Build() {
    Widget help = Row(HelpButton("Menu_privacy", "option_privacy").OnPress(ACTION(OpenPrivacyLink)),
                      HelpButton("Menu_mail", "option_support").OnPress(ACTION(OpenCsMailLink)));
    Widget sections =
        Column(MakeProfile(), MakeSound(), MakeLanguages(), MakeAccount(), std::move(help), MakeDevContents());
    // The version stands outside the list, so it stays in place while the sections scroll.
    kit::Dialog(node(), "option_header", Column(kit::List(std::move(sections)), kit::Note().Bind(FIELD(Label_Version))),
                {.wide = true});
    // The question goes straight into the popup's node, beside the dialog, so it is not part of
    // the scrolled list.
    ConfirmPanel::Of(FIELD(UnlinkDeviceIdPopup), "unlink_header", MakeUnlinkQuestion()).Into(node());
}

Widget OptionPopup::MakeProfile() {
    Widget id = Row(kit::Note("option_userid"), kit::Note().Bind(FIELD(Label_UserId))).Justify(0);
    Widget names = Column(kit::Title().TextAlign(0).Bind(FIELD(Label_NickName)), std::move(id));
    // A name just given is read here.
    return kit::Card(Row(kit::Icon("Portrait_hero", kit::kLargeIcon), names.Gap(kit::kSmallGap).Grow(),
                         kit::IconButton("Menu_nickname", kit::kMain).OnPress(ACTION(ButtonNicknamePopup))))
        .With<KeptClearOfToasts>();
}

Widget OptionPopup::MakeSound() {
    return Row(Switch("Menu_music", "option_bgm", FIELD(BgmOn), FIELD(BgmOff)).OnPress(ACTION(SetBgm)),
               Switch("Menu_sound", "option_fx", FIELD(FxOn), FIELD(FxOff)).OnPress(ACTION(SetFx)));
}

// The index serves twice, to pick the code from kLanguages and to number the text key: the first
// language has the key "option_language0". The numbered texts must therefore follow the order of
// kLanguages.
Widget OptionPopup::MakeLanguages() {
    const auto tab = [this](int i) -> Widget {
        const std::string_view language = kLanguages[i];
        // The tab is given a question, not an answer, so it can ask again after a change, and
        // UpdateInfoState has no part in marking the language. The code is captured by value
        // because it is local to one call.
        const auto isChosen = [language] { return Localization::Instance().Language() == language; };
        return kit::Tab(Format("option_language{0}", i), {}, isChosen).OnPress(ACTION(SetLanguage, language));
    };
    return Section("Menu_language", "option_language", kit::TabBar(Repeat(kLanguages.size(), tab)));
}

// The save tile acts at once, while the unlink tile just opens the question. The link tile has no
// caption of its own here; UpdateInfoState sets it to linked or not linked.
Widget OptionPopup::MakeAccount() {
    return Section("Menu_account", "option_account",
                   Row(Tile("Menu_link", kit::Line().Bind(FIELD(Label_GoogleLogin)))
                           .OnPress(ACTION(ButtonGoogleLink))
                           .Bind(FIELD(Button_GoogleLoginComplete)),
                       Tile("Menu_save", kit::Line("option_save")).OnPress(ACTION(SetDataSave)),
                       Tile("Menu_unlink", kit::Line("option_unlink"))
                           .OnPress(ACTION(ButtonUnlinkDeviceId))
                           .Bind(FIELD(Button_Unlink)))
                       .Gap(kit::kSmallGap));
}

Widget OptionPopup::MakeDevContents() {
    Widget buttons = Grid(2).Add(kit::PlainButton("option_devitems").OnPress(ACTION(ButtonGetItem)),
                                 kit::PlainButton("option_devskills").OnPress(ACTION(ButtonGetSkill)),
                                 kit::PlainButton("option_devgems").OnPress(ACTION(ButtonGetGem)),
                                 kit::PlainButton("option_devallitems").OnPress(ACTION(ButtonGetAllItem)),
                                 kit::PlainButton("option_devad").OnPress(ACTION(ButtonTestAdsGem)),
                                 kit::DangerButton("option_devclear").OnPress(ACTION(ButtonClearRecord)));
    // The binding is on the whole section, so its heading is hidden along with the buttons until
    // Start finds the developer mode on.
    return Section("Menu_options", "option_developer", std::move(buttons)).Bind(FIELD(DevContents)).Hidden();
}

Widget OptionPopup::MakeUnlinkQuestion() {
    // Closes the question and leaves the options open. The panel is looked up through this at the
    // moment of the press, because this function runs before ConfirmPanel::Of is entered and the
    // field is not bound yet.
    const Action cancel{"ButtonCancel", [this] { kit::Closing(UnlinkDeviceIdPopup->node()).run(); }};
    return Column(kit::Icon("Menu_unlink", kit::kLargeIcon), kit::Body("unlink_description"), kit::Note("unlink_note"),
                  Row(kit::PlainButton("common_cancel").OnPress(cancel).Grow(),
                      kit::DangerButton("unlink_confirm").OnPress(ACTION(SetUnlinkDeviceId)).Grow()))
        .Gap(kit::kLargeGap);
}

}  // namespace mirelo
