#include "data/records/VeteranGrade.h"

#include <string_view>

std::string VeteranGradeExtension::GetName(VeteranGrade grade) { return ShowName(PfEnumTable(grade).ToString(grade)); }

std::string VeteranGradeExtension::ShowName(std::string name) {
    static constexpr std::string_view plus = "_PLUS";
    for (std::size_t at = name.find(plus); at != std::string::npos; at = name.find(plus, at + 1))
        name.replace(at, plus.size(), "+");
    return name;
}
