#pragma once
// The signature page of the character detail screen (part L_Character_Detail_Signature): the selected character's signature equipment.
//
// Least form: the page shows nothing of its own yet; it is a part of the
// detail screen that the tab bar can switch to.
#include "ui/ZuUIPart.h"

class ZuUIL_CharacterDetail_Part_Signature : public ZuUIPart {
public:
    void _ChangePart() override {}
    void _ClosePart() override {}
    bool _OnBack() override { return false; }
};
