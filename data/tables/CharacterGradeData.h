#pragma once
#include <cstdint>

#include "data/records/Character.h"

class ZuXmlNode;

// One entry of the grade catalogue, "CharacterGradeData.xml": the promotion
// experience needed at a grade.
class CharacterGradeData {
public:
    CharacterGradeData() = default;
    // Reads "Code" and "MaxExp"; a missing one is logged with
    // "[DataLoad] CharacterGradeData - DataLoad Failed !!! -  " and its name
    // and stays 0. A malformed number raises as for the skins.
    explicit CharacterGradeData(const ZuXmlNode& node);

    std::int32_t p_code() const { return _code; }
    std::int32_t p_maxExp() const { return _maxExp; }
    // The code as a CharacterGrade when it is a defined grade, else NONE.
    Duskwarden::Model::CharacterGrade characterGrade() const;

private:
    std::int32_t _code = 0;
    std::int32_t _maxExp = 0;
};
