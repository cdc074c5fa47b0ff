/*
 * Turns a veteran grade into the texts and sprite names that show it. A grade's icon takes up to
 * two sprites, a letter and an extra mark, so GetMainRankSprName and GetSubRankSprName have to
 * stay in step. An empty sprite name means the grade has none.
 */
#include "data/records/VeteranGrade.h"

#include <string_view>

std::string VeteranGradeExtension::GetName(VeteranGrade grade) { return ShowName(PfEnumTable(grade).ToString(grade)); }

std::string VeteranGradeExtension::ShowName(std::string name) {
    static constexpr std::string_view plus = "_PLUS";
    // Each match shrinks to one character, so the search resumes just after the new plus sign:
    // B_PLUS becomes B+, while SS has no match and stays.
    for (std::size_t at = name.find(plus); at != std::string::npos; at = name.find(plus, at + 1))
        name.replace(at, plus.size(), "+");
    return name;
}

std::string VeteranGradeExtension::GetColor(VeteranGrade grade) {
    switch (grade) {
    case VeteranGrade::B:
    case VeteranGrade::B_PLUS: return "b8886f";
    case VeteranGrade::A:
    case VeteranGrade::A_PLUS: return "829fb6";
    case VeteranGrade::S:
    case VeteranGrade::SS: return "d0a258";
    // F to C_PLUS share this colour with numbers that name no grade.
    default: return "afaba4";
    }
}

std::string VeteranGradeExtension::GetColorName(VeteranGrade grade) {
    return "[" + GetColor(grade) + "]" + GetName(grade) + "[-]";
}

std::string VeteranGradeExtension::GetMainRankSprName(VeteranGrade grade) {
    const char* letter = nullptr;
    switch (grade) {
    case VeteranGrade::F: letter = "F"; break;
    case VeteranGrade::E:
    case VeteranGrade::E_PLUS: letter = "E"; break;
    case VeteranGrade::D:
    case VeteranGrade::D_PLUS: letter = "D"; break;
    case VeteranGrade::C:
    case VeteranGrade::C_PLUS: letter = "C"; break;
    case VeteranGrade::B:
    case VeteranGrade::B_PLUS: letter = "B"; break;
    case VeteranGrade::A:
    case VeteranGrade::A_PLUS: letter = "A"; break;
    case VeteranGrade::S:
    case VeteranGrade::SS: letter = "S"; break;
    // Returns before the join below, which a null letter must not reach.
    default: return {};
    }
    return std::string("Common_Battle_Icon_") + letter;
}

std::string VeteranGradeExtension::GetSubRankSprName(VeteranGrade grade) {
    switch (grade) {
    case VeteranGrade::E_PLUS:
    case VeteranGrade::D_PLUS:
    case VeteranGrade::C_PLUS:
    case VeteranGrade::B_PLUS:
    case VeteranGrade::A_PLUS: return "Common_Battle_Icon_plus";
    // SS is shown by two S sprites, the letter from GetMainRankSprName and this one.
    case VeteranGrade::SS: return "Common_Battle_Icon_S";
    default: return {};
    }
}
