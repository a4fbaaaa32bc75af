/*
 * Lays out a dialog about one stage and fills it from that stage's table row. Build creates the
 * widgets and binds them to the label and image fields, and Init writes through those pointers, so
 * Build has to come first. Init reads the last stage anew on each call and overwrites all the
 * bound fields.
 */
#include "battle/display/stage_info_popup.h"

#include "core/color_manager.h"
#include "core/resource_manager.h"
#include "data/data_table_manager.h"
#include "player/user_data_manager.h"
#include "shell/kit/kit.h"

namespace mirelo {
namespace {

std::string AttributeIcon(int attribute) {
    return "Icon_attribute_" + std::to_string(attribute);
}

Widget Fact(Widget icon, std::string_view key, Field<Label> value) {
    return kit::Card(Column(std::move(icon), kit::Note(key), kit::Heading().Bind(value)).Gap(kit::kSmallGap)).Grow();
}

// The heading and the attribute rows both go through here, so they share the same weights and
// their columns line up.
Widget TableRow(Widget name, Widget reduce, Widget penetration) {
    return Row(name.Grow(1.2f), reduce.Grow(), penetration.Grow());
}

}  // namespace

// The attribute indexes the label arrays as well as naming the row, so it must run from 0 to
// kAttributes - 1.
Widget StageInfoPopup::AttributeRow(int attribute) {
    const std::string number = std::to_string(attribute);
    return TableRow(
        Row(kit::Icon(AttributeIcon(attribute), kit::kSmallIcon), kit::Line("attribute" + number)).Justify(0),
        kit::Line().Bind(FIELD(Label_Reduce[attribute])).Named("Label_Reduce" + number),
        kit::Line().Bind(FIELD(Label_Penetration[attribute])).Named("Label_Penetration" + number));
}

void StageInfoPopup::Build() {
    kit::Dialog(
        node(), "stageinfo_header",
        Column(
            Row(kit::Heading("stageinfo_stage"), kit::Title().Colored(kit::kMain).Bind(FIELD(Label_Stage))),
            Row(Fact(kit::Icon(kit::kMediumIcon).Bind(FIELD(Image_Attribute)), "stageinfo_attribute",
                     FIELD(Label_Attribute)),
                Fact(kit::Icon("Icon_stat_dodge", kit::kMediumIcon), "stageinfo_dodge", FIELD(Label_Dodge)),
                Fact(kit::Icon("Icon_stat_accuracy", kit::kMediumIcon), "stageinfo_accuracy", FIELD(Label_Accuracy))),
            kit::Well(Column(TableRow(Widget(), kit::Note("stageinfo_reduce"), kit::Note("stageinfo_penetration")),
                             kit::Divider(), Repeat(kAttributes, [this](int i) { return AttributeRow(i); }))),
            kit::Note("stageinfo_description")));
}

// The labels and the image are null until Build has bound them.
void StageInfoPopup::Init() {
    const int number = UserDataManager::Instance().LastStage();
    const StageTableData& stage = DataTableManager::Instance().StageTableDic[number];
    const auto showShare = [](Label* label, float share) { label->SetText(Format("{0:p2}", share)); };
    Label_Stage->SetText(std::to_string(number));
    Label_Attribute->SetText(ColorManager::SetAttributeText(stage.attribute));
    Image_Attribute->SetSprite(ResourceManager::GetSprite(AttributeIcon(stage.attribute)));
    showShare(Label_Dodge, stage.dodgeadd);
    showShare(Label_Accuracy, stage.accuracyadd);
    // Both arrays of the table row need at least kAttributes entries; entry i goes to the labels
    // that AttributeRow(i) bound.
    for (int i = 0; i < kAttributes; ++i) {
        showShare(Label_Reduce[i], stage.attributereduce[i]);
        showShare(Label_Penetration[i], stage.attributepenetrate[i]);
    }
}

}  // namespace mirelo
