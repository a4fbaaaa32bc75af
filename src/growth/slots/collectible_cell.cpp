/*
 * Holds the drawing that the cells of all collectibles share. Face builds the layers and binds
 * them to the fields, so it must run before Show fills them. Show resets the look and the red dot,
 * which means that callers apply SetLook, SetOwned or their own dot afterwards. SetRowPress and
 * RowCard serve the rows around the cells.
 */
#include "growth/slots/collectible_cell.h"

#include "shell/kit/kit.h"

namespace mirelo {
namespace {

constexpr float kFaded = 50 / 255.f;
constexpr int kLastPlainGrade = 3;

}  // namespace

Widget CollectibleCell::Face() {
    // The silhouette of what is not owned needs a lighter ground than the lists have.
    return kit::Pop(kit::Cell({FIELD(Image_Frame), FIELD(Image_Grade), FIELD(Image_Icon), FIELD(Image_StarGrade)})
                        .With<Box>(kit::kRaised, kit::kRadius)
                        .Add(kit::EquippedMark().Bind(FIELD(Image_Use)).Hidden(), kit::RedDot(FIELD(Noti))),
                    FIELD(ScaleAnimation));
}

void CollectibleCell::Show(const Sprite* icon, Color color, int stars, bool isEquipped) {
    Image_Icon->SetSprite(icon);
    Image_Grade->color = color;
    Image_StarGrade->SetSprite(kit::StarGrade(stars));
    Image_Use->SetActive(isEquipped);
    Noti->SetActive(false);
    SetLook(Look::Normal);
}

void CollectibleCell::SetLook(Look look) {
    const float alpha = look == Look::Normal ? 1 : kFaded;
    Image_Frame->color = kit::kInk.WithAlpha(alpha);
    // Tinting the icon black keeps only its shape, while white keeps its colours; both are faded
    // to 50/255, about a fifth.
    Image_Icon->color = (look == Look::NotOwned ? kBlack : kWhite).WithAlpha(alpha);
    Image_Grade->node().SetActive(look == Look::Normal);
}

void CollectibleCell::ShineIfRare(kit::ShineEffect& shine, int grade) {
    // Grades up to 3 stay plain and grade 4 is the first to shine.
    if (grade > kLastPlainGrade) {
        shine.Play();
    } else {
        shine.SetEnabled(false);
    }
}

void SetRowPress(Button& button, std::function<void()> press) {
    // Rows are filled again and again, so without this one press would also run the actions of
    // earlier fills.
    button.RemoveAllListeners();
    button.AddListener(std::move(press));
    button.interactable = true;
}

Widget RowCard(Widget cell, Widget below) {
    // Names may run a little wider than the cell.
    constexpr Insets kInset{kit::kSmallGap, 0, kit::kSmallGap, 0};
    return kit::Card(Column(cell.Margin(kInset), std::move(below)).Gap(kit::kSmallGap))
        .Pad(kit::kSmallGap, kit::kGap)
        .With<Button>();
}

}  // namespace mirelo
