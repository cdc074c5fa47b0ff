#pragma once
// The weapon mastery grades: what a survivor's familiarity with a weapon kind
// has reached. The battle table's mastery rank rows carry one each; the
// server sends them by number and the profile records by name.
#include <cstdint>
#include <string>

#include "platform/lib/EnumTable.h"

PF_ENUM(VeteranGrade, std::int32_t, (NONE, 0), (F, 1), (E, 2), (E_PLUS, 3), (D, 4), (D_PLUS, 5), (C, 6), (C_PLUS, 7),
        (B, 8), (B_PLUS, 9), (A, 10), (A_PLUS, 11), (S, 12), (SS, 13));

struct VeteranGradeExtension {
    // The name with "_PLUS" written as "+" (E_PLUS gives E+, NONE gives NONE;
    // a value outside the enumeration gives its number).
    static std::string GetName(VeteranGrade grade);
    // A grade's name as a text (a server record's "grd") with "_PLUS"
    // written as "+".
    static std::string ShowName(std::string name);
};
