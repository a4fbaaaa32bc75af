// The four passes, and where each keeps its claims, its levels and its premium purchase.
#pragma once

#include <array>
#include <string_view>

namespace mirelo {

struct GradePass {
    std::string_view key;  // of its EventData, and the `passtype` of its rows
    int firstRow = 0;      // of PassTable; the others follow it
    int product = 0;
};

inline constexpr std::array<GradePass, 4> kGradePasses{{{"gradepass_01", 1401001, 9006001},
                                                        {"gradepass_02", 1402001, 9006002},
                                                        {"gradepass_03", 1403001, 9006003},
                                                        {"gradepass_04", 1404001, 9006004}}};

}  // namespace mirelo
