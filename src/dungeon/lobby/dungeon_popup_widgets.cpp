// The part of DungeonPopup that lays it out.
#include "dungeon/lobby/dungeon_popup.h"
#include "dungeon/lobby/no_dungeon_ticket_popup.h"
#include "meta/rewards/reward_slot.h"
#include "shell/kit/kit.h"

namespace mirelo {
namespace {

// About 2.82; the `.f` keeps the division from being cut to 2. The lobby panels and the enter
// panel share it, so a dungeon's picture has the same shape in both.
constexpr float kPictureAspect = 1240.f / 440;

// The names under which one lobby panel's labels and nodes are bound.
struct PanelNames {
    std::string_view stage, power, limit, baseInfo, lock, noti;
};
// In the order of `kDungeons`, since MakePanel uses one index for both; a new dungeon needs its
// entry at the same place. The names follow no single pattern ("Label_Speed_Stage", but
// "Label_Raid_DungeonStage"), so they are listed rather than put together from the dungeon's name.
constexpr PanelNames kPanelNames[] = {
    {"Label_Speed_Stage", "Label_Speed_RecommendPower", "Label_Speed_Limit", "Speed_BaseInfo", "Speed_Lock",
     "DungeonNoti_Speed"},
    {"Label_Raid_DungeonStage", "Label_Raid_RecommendPower", "Label_Raid_Limit", "Raid_BaseInfo", "Raid_Lock",
     "DungeonNoti_Raid"},
    {"Label_Attribute_DungeonStage", "Label_Attribute_RecommendPower", "Label_Attribute_Limit", "Attribute_BaseInfo",
     "Attribute_Lock", "DungeonNoti_Attribute"},
};

// The pictures leave their left half dark, for words.
Widget OnPicture(Widget words) {
    // The empty widget grows beside the words and so keeps them out of the right half.
    return Row(words.Grow(), Widget().Grow()).Pad(kit::kLargeGap + kit::kSmallGap, kit::kLargeGap).Cover();
}

Widget IconLine(Widget icon, Widget text) {
    return Row(icon.Size(kit::kSmallIcon), text.TextAlign(0).Grow()).Gap(kit::kSmallGap);
}

}  // namespace

// Binds the labels, nodes and buttons that the other methods write to without a null check, so it
// has to run before Init and ShowDungeonEnterPopup.
void DungeonPopup::Build() {
    Widget tickets = Row(kit::Note("dungeon_tickethint").TextAlign(0).Grow(),
                         kit::Amount(ResType::DungeonTicket, FIELD(Label_DungeonTicket)),
                         kit::IconButton("Kit_add", kit::kConfirm).OnPress(ACTION(ShowNoDungeonTicketPopup)));
    kit::Dialog(node(), "dungeon_header",
                Column(std::move(tickets), Repeat(kDungeons.size(), [this](int i) { return MakePanel(i); })),
                {.wide = true});
    // The enter panel and the ticket popup are built once and start hidden; ShowDungeonEnterPopup
    // and ShowNoDungeonTicketPopup bring them up.
    MakeEnterPanel().Into(node());
    Embed(FIELD(NoDungeonTicketPopup)).Cover().Hidden().Into(node());
}

Widget DungeonPopup::MakePanel(int dungeon) {
    // Refers to a constant that outlives the popup, so the press handler below may hold on to the
    // reference.
    const DungeonKind& kind = *kDungeons[dungeon];
    const PanelNames& names = kPanelNames[dungeon];
    Panel& panel = panels[dungeon];

    Widget info = Column(
        kit::Heading().Colored(kit::kMain).TextAlign(0).Bind(MakeField(panel.Label_Stage, names.stage)),
        IconLine(kit::Picture("Menu_power"), kit::Line().Bind(MakeField(panel.Label_RecommendPower, names.power))),
        IconLine(Widget().With<Image>(kit::ResourceSprite(kind.SpiritType())),
                 kit::Line("dungeon_" + std::string(kind.name) + "_reward")));
    // Bound as one node, so that Init can hide the stage, the power and the reward together while
    // the dungeon is locked. The title stays outside it.
    info.Gap(kit::kSmallGap).Bind(MakeField(panel.BaseInfo, names.baseInfo));

    Widget limit = kit::Body().TextAlign(0).Bind(MakeField(panel.Label_Limit, names.limit));
    // At an alpha of 0.72 the cover dims the picture without hiding it. Init shows it only while
    // the dungeon is locked.
    Widget lock = kit::Rounded(kit::kInk.WithAlpha(0.72f))
                      .Add(OnPicture(Row(kit::Icon("Kit_lock", kit::kMediumIcon), limit.Grow())))
                      .Cover();

    // The press handler is attached whether or not the dungeon is locked, as ShowDungeonEnterPopup
    // does the refusing.
    return kit::Picture("Dungeon_" + std::string(kind.name))
        .Aspect(kPictureAspect)
        .Add(lock.Bind(MakeField(panel.Lock, names.lock)),
             OnPicture(Column(kit::Title(kind.NameKey()).TextAlign(0), std::move(info)).Gap(kit::kSmallGap).Justify(0)),
             kit::RedDot(MakeField(panel.Noti, names.noti)))
        .OnPress({"ShowDungeonEnterPopup", [this, &kind] { ShowDungeonEnterPopup(kind.name); }});
}

// One panel serves all the dungeons, so nothing here depends on a kind: ShowDungeonEnterPopup sets
// the picture, title, advice and offers at each opening. That is why the dialog gets an empty
// header key and a bound title label instead.
Widget DungeonPopup::MakeEnterPanel() {
    Widget picture = Widget().With<Image>().Bind(FIELD(Image_Dungeon)).Aspect(kPictureAspect);
    picture.Add(OnPicture(kit::Body().TextAlign(0).Bind(FIELD(Label_DungeonAdvice))));
    Widget panel = Embed(FIELD(DungeonEnterPopup)).Cover().Hidden();
    kit::Dialog(panel.node(), {},
                Column(std::move(picture),
                       Row(MakeOffer(quickClear, "QuickClear", "dungeon_quickclear", kit::kConfirm, "Kit_lock"),
                           MakeOffer(challenge, "Challenge", "dungeon_challenge", kit::kMain, "Menu_goals")),
                       kit::Note("dungeon_entryhint")),
                {.title = FIELD(Label_DungeonName), .wide = true});
    return panel;
}

// `name` forms the node names and `key` the texts: "QuickClear" gives "Label_QuickClearCost" and
// "Button_QuickClear", and "dungeon_quickclear" also gives "dungeon_quickclear_unavailable". The
// button gets no action here, because Offer::Show sets one for the stage.
Widget DungeonPopup::MakeOffer(Offer& offer, const std::string& name, const std::string& key, Color face,
                               std::string_view unavailableSprite) {
    // Slot 0 is for the spirits; slot 1 holds the gold of a quick clear or the gems of a
    // challenge.
    Widget slots = Row(Repeat(offer.slots.size(), [&](int i) {
        return Embed(MakeField(offer.slots[i], name + "RewardSlot")).Size(kit::kCell);
    }));
    Widget button =
        kit::PriceButton(key, ResType::DungeonTicket, MakeField(offer.Label_Cost, "Label_" + name + "Cost"), face);
    // Offer::Show shows this in turn with the button, so one of the two is up at a time.
    Widget unavailable = kit::Well(
        Column(kit::Icon(unavailableSprite, kit::kMediumIcon), kit::Heading(key), kit::Note(key + "_unavailable")));
    return kit::Card(Column(kit::Heading().Bind(MakeField(offer.Label_Stage, "Label_" + name + "Stage")),
                            slots.Justify(0.5f), button.Bind(MakeField(offer.button, "Button_" + name))))
        .Add(unavailable.Cover().Bind(FIELD(offer.Unavailable)).Named(name + "Unavailable"))
        .Grow();
}

}  // namespace mirelo
