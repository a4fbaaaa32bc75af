// The square cell in which everything that the player collects is shown, and what decorates it.
#pragma once

#include "shell/kit/basics.h"

namespace mirelo::kit {

struct CellFields {
    Field<Graphic> frame;  // the dark rim; all that is left of the cell while `grade` is hidden
    Field<Graphic> grade;  // give it the grade's colour
    Field<Image> icon;
    Field<Image> stars;  // give it a StarGrade; without the field the cell has none
};

// As wide as its grid column; anywhere else give it a Size.
Widget Cell(const CellFields& fields, Color color = kRaised);
Widget EmptyCell(std::string_view sprite);  // a slot with nothing in it: "Kit_plus" or "Kit_lock"

const Sprite* StarGrade(int count);  // a row of 0 to 7 stars

// Marks to Add to a cell.
Widget EquippedMark();
Widget LockedMark();
Widget CheckMark();

// A glint that sweeps over its node again and again while it is enabled.
class ShineEffect : public Visual {
public:
    void Play();  // enables it and begins a sweep now
    void Draw(Painter& painter) override;

private:
    Microseconds playedAt = 0;
};
Widget Shine(Field<ShineEffect> field);  // covers its parent; off until it is played

// Slowly turning rays, to stand behind something precious.
Widget Rays(float side, Color color = kMain);

}  // namespace mirelo::kit
