// The colours and names of grades and attributes.
#pragma once

#include "core/scene_singleton.h"
#include "engine/base/color.h"

namespace mirelo {

class ColorManager : public SceneSingleton<ColorManager> {
public:
    static constexpr Color Grade0 = Color::Hex(0x6B6484), Grade1 = Color::Hex(0xA9B0C0), Grade2 = Color::Hex(0x62C96B),
                           Grade3 = Color::Hex(0x4AA3FF), Grade4 = Color::Hex(0xA96BFF), Grade5 = Color::Hex(0xFF9F3D),
                           Grade6 = Color::Hex(0xFF5470), Grade7 = Color::Hex(0x3DF0D8);

    // A grade out of range counts as 1, an attribute out of range as 0.
    static Color SetGradeColor(int grade);
    static std::string SetGradeText(int grade);
    static std::string SetAttributeText(int grade);
};

}  // namespace mirelo
