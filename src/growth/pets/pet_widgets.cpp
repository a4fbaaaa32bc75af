/*
 * Builds the rows, cards and effects that several growth screens share, and fills in stat effects
 * and grades. EffectLine makes a row of icon and label, and ShowEffect later needs only that
 * label, because EffectIcon finds the picture through the label's parent. The builders return
 * widgets that the caller places, while the two other Show functions write to labels that already
 * exist.
 */
#include "growth/pets/pet_widgets.h"

#include "core/color_manager.h"
#include "engine/motion/particles.h"
#include "player/character_stats.h"
#include "shell/kit/kit.h"

namespace mirelo {

Widget EffectLine(Field<Label> effect) {
    return Row(kit::Icon(kit::kTinyIcon), kit::Line().Colored(kit::kGain).Bind(effect).TextAlign(0).Grow())
        .Gap(kit::kSmallGap);
}

void ShowEffect(Label& effect, Stat stat, float value, const char* prefixKey) {
    // The closure copies the pointer prefixKey and not its text, so the key must outlive the
    // closure, as a string literal does. A null key adds no prefix.
    effect.SetLocalized([=] {
        return (prefixKey ? Localize(prefixKey) : "") +
               Format(CharacterStats::StatsStringToEffectDescription(stat), value);
    });
    EffectIcon(effect).SetSprite(FindSprite(Format("Icon_stat_{0}", StatName(stat))));
}

Image& EffectIcon(const Label& effect) {
    // The label must sit in the same row as its icon, as EffectLine arranges it. An image placed
    // ahead of that icon in the row could be picked in its stead.
    return *effect.node().Parent()->GetInChildren<Image>();
}

void ShowGrade(Label& label, int grade) {
    label.SetLocalized([grade] { return ColorManager::SetGradeText(grade); });
    label.color = ColorManager::SetGradeColor(grade);
}

Widget Section(std::string_view headingKey, Widget content) {
    return kit::Well(Column(kit::Note(headingKey).TextAlign(0), std::move(content)).Gap(kit::kSmallGap).Justify(0));
}

Widget GrowthCard(Field<Label> level, Widget details, Widget button) {
    return kit::Card(Row(Column(kit::Heading().Bind(level).TextAlign(0), std::move(details)).Gap(0).Grow(),
                         button.Width(kit::kButtonWidth + kit::kSmallIcon)));
}

Widget BeforeAndAfter(Widget before, Widget after) {
    return Row(std::move(before), kit::Icon("Kit_arrow", kit::kSmallIcon), std::move(after)).Gap(kit::kLargeGap);
}

Widget Sparkles(Field<ParticleSystem> field) {
    const ParticleStyle style{.sprite = "Fx_star",
                              .count = 26,
                              .life = {0.5f, 0.9f},
                              .speed = {700, 1700},
                              .drag = 3.5f,
                              .size = {50, 100},
                              .growth = 0.3f,
                              .spin = 240,
                              .color = kit::kText,
                              .endColor = kit::kMain,
                              .clock = Clock::Real};
    // Nothing plays by itself; the owner of the field has to start each burst. The real-time clock
    // is set in the style above.
    return Embed(field, style, ParticleSystem::Trigger::ByHand).Cover();
}

}  // namespace mirelo
