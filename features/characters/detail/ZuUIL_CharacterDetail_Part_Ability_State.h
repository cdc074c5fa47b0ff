#pragma once
// The stats page of the character detail screen (part
// L_Character_Detail_Ability_State). Unlike the other parts it does not read
// the selection when shown: the screen hands it the selection right after
// switching to it.
//
// Least form: it keeps what it was handed; the stats it draws from it are
// still to come.
#include "data/records/Character.h"
#include "ui/ZuUIPart.h"

class CharacterClassData;

class ZuUIL_CharacterDetail_Part_Ability_State : public ZuUIPart {
public:
    void SetSelectedCharacterClassData(const CharacterClassData* data, Duskwarden::Model::CharacterGrade grade) {
        _data = data;
        _grade = grade;
    }
    const CharacterClassData* p_selectedCharacterClassData() const { return _data; }
    Duskwarden::Model::CharacterGrade p_selectedCharacterGrade() const { return _grade; }

    void _ChangePart() override {}
    void _ClosePart() override {}
    bool _OnBack() override { return false; }

private:
    const CharacterClassData* _data = nullptr;
    Duskwarden::Model::CharacterGrade _grade = Duskwarden::Model::CharacterGrade::NONE;
};
