/*
 * Turns a grade or attribute number into a colour or a localized name, replacing numbers outside
 * the range before they reach the array or the text key.
 */
#include "core/color_manager.h"

#include "core/localization_manager.h"

namespace mirelo {

Color ColorManager::SetGradeColor(int grade) {
    static constexpr Color kColors[] = {Grade0, Grade1, Grade2, Grade3, Grade4, Grade5, Grade6, Grade7};
    return grade >= 0 && grade <= 7 ? kColors[grade] : Grade1;
}

std::string ColorManager::SetGradeText(int grade) {
    // Grade 0 has a colour of its own but shares the text of grade 1; 2 to 7 have their own keys.
    return LocalizationManager::Get(Format("grade{0}", grade >= 2 && grade <= 7 ? grade : 1));
}

std::string ColorManager::SetAttributeText(int grade) {
    return LocalizationManager::Get(Format("attribute{0}", grade >= 0 && grade <= 3 ? grade : 0));
}

}  // namespace mirelo
