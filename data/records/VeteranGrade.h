#pragma once
// The weapon mastery grades: what a survivor's familiarity with a weapon kind
// has reached. The battle table's mastery rank rows carry one each; the
// server sends them by number and the profile records by name.
#include <cstdint>
#include <string>

#include "core/config/ModelEnums.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Json.h"

PF_ENUM(VeteranGrade, std::int32_t, (NONE, 0), (F, 1), (E, 2), (E_PLUS, 3), (D, 4), (D_PLUS, 5), (C, 6), (C_PLUS, 7),
        (B, 8), (B_PLUS, 9), (A, 10), (A_PLUS, 11), (S, 12), (SS, 13));

struct VeteranGradeExtension {
    // The name with "_PLUS" written as "+" (E_PLUS gives E+, NONE gives NONE;
    // a value outside the enumeration gives its number).
    static std::string GetName(VeteranGrade grade);
    // A grade's name as a text (a server record's "grd") with "_PLUS"
    // written as "+".
    static std::string ShowName(std::string name);
    // Six hexadecimal digits: B grades "b8886f", A grades "829fb6", S and SS
    // "d0a258", every other value "afaba4".
    static std::string GetColor(VeteranGrade grade);
    // "[colour]name[-]", the UI kit's inline colour markup.
    static std::string GetColorName(VeteranGrade grade);
    // The grade letter's sprite, a plus grade sharing its letter's (SS the
    // S sprite); empty for NONE and values outside the enumeration.
    static std::string GetMainRankSprName(VeteranGrade grade);
    // The plus mark for E+ to A+, the S sprite for SS; empty otherwise.
    static std::string GetSubRankSprName(VeteranGrade grade);
};

// The battle server's "veteranUpdated" notification: a survivor's mastery
// grade on a weapon kind changed.
struct VeteranNoti {
    Duskwarden::Model::ZuE_WEAPON_TYPE weaponType = Duskwarden::Model::ZuE_WEAPON_TYPE::NONE;
    VeteranGrade veteranGrade = VeteranGrade::NONE;
};
PF_JSON_FIELDS(VeteranNoti, weaponType, veteranGrade);
