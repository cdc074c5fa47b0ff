#pragma once
// The skills page of the character detail screen (part L_Character_Detail_Ability_Skill): the selected character's skills and their tooltips.
//
// Least form: the page shows nothing of its own yet; it is a part of the
// detail screen that the tab bar can switch to.
#include "ui/ZuUIPart.h"

class ZuUIL_CharacterDetail_Part_Ability_Skill : public ZuUIPart {
public:
    void _ChangePart() override {}
    void _ClosePart() override {}
    bool _OnBack() override { return false; }
};
