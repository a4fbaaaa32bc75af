// The pieces that the screens of artifacts, marbles, spirits and seals have in common.
#pragma once

#include "data/stat.h"
#include "engine/ui/widget.h"
#include "shell/kit/widgets_fwd.h"

namespace mirelo {

// An effect after the picture of its stat. The other two take the label of such a line.
Widget EffectLine(Field<Label> effect);
void ShowEffect(Label& effect, Stat stat, float value, const char* prefixKey = nullptr);
Image& EffectIcon(const Label& effect);

// The name of a grade, in its colour.
void ShowGrade(Label& label, int grade);

// A sunken block under a small heading.
Widget Section(std::string_view headingKey, Widget content);

// One way to grow: where it stands and what the next step gives, beside the button that takes the step.
Widget GrowthCard(Field<Label> level, Widget details, Widget button);

// What something is and what it will become, with an arrow between them.
Widget BeforeAndAfter(Widget before, Widget after);

// A burst of stars from the middle of its parent, each time it is played.
Widget Sparkles(Field<ParticleSystem> field);

}  // namespace mirelo
